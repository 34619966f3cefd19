/*
 * Builds the social network's stores, screens and calls and wires them to the rest of the client.
 * The game's sign-in and logout drive only the social user; that user's started and ended signals
 * then switch the tabs, calls and avatar on and off. The navigator gets one screen for each id,
 * and open and the home signals turn the device between upright and landscape.
 */
#include "social/Social.h"

#include "platform/device/Device.h"
#include "platform/device/Platform.h"
#include "platform/engine/Scenes.h"
#include "shell/AppManager.h"

namespace zorvik {

// Members are built in the order the header declares them, whatever the order here. services only
// binds references to stores that do not exist yet, so its own construction must not use them, and
// calls must stay declared before conversation, which takes it.
Social::Social(Platform& platform, AppManager& hub, const StaticValues& values, CloudClient& cloud,
               SceneManager& scenes)
    : services{{platform.scheduler, platform.random, platform.log, platform.http, platform.device, cloud,
                hub.APP_SETTINGS, hub.VIEW_CONTROLLER, hub.USER_PROFILE, hub.DEVICE_CONTROLLER},
               users,
               friends,
               presence,
               feed,
               chats,
               images,
               navigator},
      users(services), friends(services, users), presence(services), feed(services, users),
      chats(platform.scheduler, cloud, users, hub.VIEW_CONTROLLER, platform.log),
      images(platform.scheduler, platform.http, platform.log,
             DiskStorage(platform.device.persistentDataPath())),
      user(services, values, presence), gameAvatar(services, values, users), navigator(chats, this),
      tabs(services, this), calls(services, this), myProfile(services, ProfileType::My, this),
      anotherProfile(services, ProfileType::Another, this), worldNews(services, FeedDataType::World, this),
      friendsNews(services, FeedDataType::Friend, this), feedPreview(services, this),
      feedPopup(services, this), people(services, this), userFriends(services, this), inbox(services, this),
      conversation(services, calls, this), groups(services, this), settings(services, this) {
    navigator.attach(ScreenId::MyProfile, myProfile);
    navigator.attach(ScreenId::AnotherProfile, anotherProfile);
    navigator.attach(ScreenId::WorldNews, worldNews);
    navigator.attach(ScreenId::FriendsNews, friendsNews);
    navigator.attach(ScreenId::FeedPreview, feedPreview);
    navigator.attach(ScreenId::FeedPopup, feedPopup);
    navigator.attach(ScreenId::People, people);
    navigator.attach(ScreenId::UserFriends, userFriends);
    navigator.attach(ScreenId::Inbox, inbox);
    navigator.attach(ScreenId::Conversation, conversation);
    navigator.attach(ScreenId::GroupWindow, groups);
    navigator.attach(ScreenId::Settings, settings);

    connect(&groups, &AddNewChatController::OnNewMembersAdded, &conversation,
            &MessagesDataLoader::OnNewMembersAdded);
    connect(&scenes, &SceneManager::unloading, &navigator, &SocialNavigator::hideAll);
    // A message that the open conversation already shows needs no notification.
    connect(&cloud, &CloudClient::messageReceived, this, [this](const CloudMessage& message) {
        if (!conversation.alreadyShows(message))
            services.device.showNotification(message.Title, message.Body);
    });
    followSession(hub);
    followHome();
}

void Social::open() {
    // Being signed in to the game is not enough, as the social user starts separately and may not
    // have started.
    if (!user.isStarted())
        return services.device.showToast("Friends and chats cannot be reached right now");
    services.device.setOrientation(Orientation::Portrait);
    // CurrentTab is restored first because ShowLastTab is not told which tab to show.
    tabs.CurrentTab = lastTab_;
    tabs.ShowLastTab();
}

void Social::followSession(AppManager& hub) {
    connect(&hub, &AppManager::signedIn, &user, &SocialUser::signIn);
    connect(&hub, &AppManager::loggedOut, &user, &SocialUser::signOut);
    // The listeners wait for the social user's own start, not for the game's sign-in, and are
    // taken down in the reverse order when it ends.
    connect(&user, &SocialUser::started, this, [this] {
        tabs.AddListeners();
        calls.startListening();
        gameAvatar.follow();
    });
    connect(&user, &SocialUser::ended, this, [this] {
        gameAvatar.stop();
        calls.stopListening();
        tabs.RemoveListeners();
        // Still signed in to the game, the user lands in the lobby; after a logout the sign-in has the
        // screen.
        if (navigator.isOpen() && !services.view.LoginObject.active)
            tabs.ShowHomePage();
        navigator.hideAll();
        // The next session opens on the profile, not on the tab that this one left.
        lastTab_ = NavigationController::NavigationTab::Profile;
    });
}

void Social::followHome() {
    // The tab is remembered here so that open can return to it.
    connect(&tabs, &NavigationController::OnDeActivateHomeScreen, this,
            [this] { lastTab_ = tabs.CurrentTab; });
    // Undoes the upright orientation that open set.
    connect(&tabs, &NavigationController::OnActivateHomeScreen, this,
            [this] { services.device.setOrientation(Orientation::Landscape); });
}

} // namespace zorvik
