#pragma once

#include "social/model/Epoch.h"
#include "social/store/SocialStore.h"

namespace zorvik {

class StaticValues;

/// Copies the avatar that the player chose in the game to their avatar in the cloud, so that everybody sees
/// it in the social screens too. The address of the copied picture stays in the user's record, so that each
/// picture is copied once; a picture uploaded in the social screens stays until another one is chosen in the
/// game.
class GameAvatar : public SocialStore {
    Q_OBJECT

public:
    GameAvatar(const SocialHost& host, const StaticValues& values, UserStore& users);

    /// After the social sign-in, and whenever the game's avatar may have changed.
    void follow();
    void stop();

signals:
    /// The cloud holds a new picture of the user.
    void copied();

private:
    void copy(const QString& address);

    const StaticValues& values_;
    UserStore& users_;
    bool following_ = false;
    QString copied_;  ///< The address of the game's picture that the cloud holds
    QString copying_; ///< and of the one on its way there.
    Epoch copy_;
};

} // namespace zorvik
