#pragma once

#include "social/model/Epoch.h"
#include "social/store/SocialStore.h"

namespace zorvik {

class PresenceStore;
class StaticValues;

/// Makes the game's player a user of the social network: signs in to the cloud, keeps the names in the user's
/// record up to date, and runs the heartbeat.
class SocialUser : public SocialStore {
    Q_OBJECT

public:
    SocialUser(const SocialHost& host, const StaticValues& values, PresenceStore& presence);
    ~SocialUser() override;

    /// After the game's sign-in. It keeps trying while the cloud cannot be reached.
    void signIn();
    void signOut();
    bool isStarted() const { return started_; }

signals:
    /// The user is signed in and has a record.
    void started();
    void ended();

private:
    void attempt();
    void createRecord();
    void begin();
    void end();
    void retry(const CloudResult& failure);
    void updateNames();
    CloudChanges names() const;

    const StaticValues& values_;
    QString userId_; ///< Who is, or is about to be, signed in.
    QString writtenName_;
    bool started_ = false;
    Epoch signIn_;
};

} // namespace zorvik
