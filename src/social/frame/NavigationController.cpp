/*
 * Switches between the tabs and keeps the badges on their counters. Every tab button ends in
 * `choose`, which looks up the tab's row in a table, has the navigator open the screen, moves the
 * highlight and emits the matching signal. The badges follow counters of the signed-in user
 * between `AddListeners` and `RemoveListeners`.
 */
#include "social/frame/NavigationController.h"

#include "shell/DeviceController.h"
#include "shell/ViewController.h"
#include "social/chat/ChatStore.h"
#include "social/frame/SocialNavigator.h"
#include "social/store/FeedStore.h"
#include "social/store/FriendStore.h"

namespace zorvik {

namespace {

// What one tab does: the navigator call that opens it, its place on the bar and the signal sent
// afterwards. The place differs from the table index: `Home` is entry 6 but sits at position 3.
struct Tab {
    void (SocialNavigator::*request)();
    int position;
    void (NavigationController::*event)();
};

// In the order of NavigationTab.
constexpr Tab Tabs[] = {
    {&SocialNavigator::ShowUserProfile, 0, &NavigationController::OnDeActivateHomeScreen},
    {&SocialNavigator::ShowWorldNews, 1, &NavigationController::OnDeActivateHomeScreen},
    {&SocialNavigator::ShowFriendsNews, 2, &NavigationController::OnDeActivateHomeScreen},
    {&SocialNavigator::ShowFriendsList, 4, &NavigationController::OnDeActivateHomeScreen},
    {&SocialNavigator::ShowMessageList, 5, &NavigationController::OnDeActivateHomeScreen},
    {&SocialNavigator::ShowSettings, 6, &NavigationController::OnActivateSettingsScreen},
    {&SocialNavigator::hideAll, 3, &NavigationController::OnActivateHomeScreen},
};

} // namespace

NavigationController::NavigationController(SocialServices& services, QObject* parent)
    : QObject(parent), services_(services) {}

void NavigationController::choose(NavigationTab tab) {
    // The enum value is the index, so a new tab needs its row at the same place in the table.
    const Tab& chosen = Tabs[int(tab)];
    CurrentTab = tab;
    services_.deviceController.UnloadAssets();
    services_.view.HideNavigationGroup();
    (services_.navigator.*chosen.request)();
    highlight = chosen.position;
    if (tab == NavigationTab::FriendsNews)
        services_.feed.ClearUnreadFriendsFeed();
    emit(this->*chosen.event)();
}

void NavigationController::AddListeners() {
    CloudClient& cloud = services_.cloud;
    // The flag is set only once a user is signed in, so a call made too early does not block a
    // later one. Repeated calls change nothing.
    if (!cloud.currentUser() || std::exchange(enableListener, true))
        return;
    friendRequests_.follow(cloud, FriendStore::GetRequestFriendCountReferece(cloud.userId()));
    friendFeeds_.follow(cloud, FeedStore::GetFriendFeedCountReferece(cloud.userId()));
    unread_.follow(cloud, services_.chats.GetAllUnreadCountReferece(cloud.userId()));
}

void NavigationController::RemoveListeners() {
    // Lets the next `AddListeners` follow the counters again, with the id of whoever is signed in
    // then.
    enableListener = false;
    for (Badge* badge : {&friendRequests_, &friendFeeds_, &unread_})
        badge->stop();
}

} // namespace zorvik
