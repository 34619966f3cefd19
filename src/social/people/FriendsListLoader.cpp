/*
 * Shows a user's list of people in pooled rows: requestPage asks the friend store for a page, and
 * OnFriendsLoaded lays the answer out. The screen below puts that loader under the user's name.
 */
#include "social/people/FriendsListLoader.h"

#include "social/people/UserViewController.h"
#include "social/store/UserStore.h"

namespace zorvik {

FriendsListLoader::FriendsListLoader(SocialServices& services, QObject* parent)
    : PagedLoader(services.scheduler, parent), services_(services) {
    ScrollView.makePool<UserViewController>(poolSize, services);
}

void FriendsListLoader::LoadUserFriends(const QString& userId, FriendsTabState list) {
    // Both fields are set before the load starts, because requestPage reads them to know whose
    // list to fetch.
    UserId = userId;
    list_ = list;
    ResetLoader();
    AutoLoadContent(true);
}

void FriendsListLoader::requestPage(const PageQuery& page) {
    // Wrapped so that a slow answer for an earlier list is not shown in the present one.
    const auto show = forThisList([this](const UsersCallback& answer) { OnFriendsLoaded(answer.users); });
    services_.friends.GetFriendsAt({page, show, UserId, list_});
}

void FriendsListLoader::OnFriendsLoaded(const QList<User>& users) {
    showPage<UserViewController>(users, &User::UserID, &UserViewController::DisplayInfo);
}

UserFriendsScreen::UserFriendsScreen(SocialServices& services, QObject* parent)
    : SocialScreen(services.scheduler, parent), loader(services, this), users_(services.users) {}

void UserFriendsScreen::onEnable(const Route& route) {
    loader.LoadUserFriends(route.userId);
    // Blanks the last visit's name until the new one arrives.
    UsernameLabel.text = QString();
    users_.GetUserFullName(route.userId,
                           forThisVisit([this](const QString& name) { UsernameLabel.text = name; }));
}

} // namespace zorvik
