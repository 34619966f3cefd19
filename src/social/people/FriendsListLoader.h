#pragma once

#include "social/frame/SocialScreen.h"
#include "social/frame/SocialServices.h"
#include "social/list/PagedLoader.h"

namespace zorvik {

/// Pages one of a user's lists of people, the highest id first.
class FriendsListLoader : public PagedLoader {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr int poolSize = 18;

    FriendsListLoader(SocialServices& services, QObject* parent);

    void LoadUserFriends(const QString& userId, FriendsTabState list = FriendsTabState::Friend);

protected:
    void requestPage(const PageQuery& page) override;
    void OnFriendsLoaded(const QList<User>& users);

    SocialServices& services_;
    QString UserId;
    FriendsTabState list_ = FriendsTabState::Friend;
};

/// The friends of one user, opened from their profile.
class UserFriendsScreen : public SocialScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Label, UsernameLabel)
    ZORVIK_MEMBER(zorvik::FriendsListLoader, loader)

public:
    UserFriendsScreen(SocialServices& services, QObject* parent);

protected:
    void onEnable(const Route& route) override;
    void onDisable() override { loader.ResetLoader(); }

private:
    UserStore& users_;
};

} // namespace zorvik
