#pragma once

#include "social/calls/CallController.h"
#include "social/chat/AddNewChatController.h"
#include "social/chat/ChatStore.h"
#include "social/chat/MessageListLoader.h"
#include "social/chat/MessagesDataLoader.h"
#include "social/feed/FeedScreens.h"
#include "social/frame/NavigationController.h"
#include "social/frame/SocialNavigator.h"
#include "social/frame/SocialSettingsScreen.h"
#include "social/images/ImageService.h"
#include "social/people/FriendsUIController.h"
#include "social/people/UserProfileLoader.h"
#include "social/store/FeedStore.h"
#include "social/store/FriendStore.h"
#include "social/store/GameAvatar.h"
#include "social/store/PresenceStore.h"
#include "social/store/SocialUser.h"
#include "social/store/UserStore.h"

namespace zorvik {

class AppManager;
class SceneManager;
struct Platform;

/// The social network: its stores, screens and calls. It lives as long as the client, and its screens lie
/// over the scene that they were opened from.
class Social : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    Social(Platform& platform, AppManager& hub, const StaticValues& values, CloudClient& cloud,
           SceneManager& scenes);

    /// Turns the screen upright and shows the tab that was left last.
    Q_INVOKABLE void open();

    // Only references, so it can come first and be handed to everything below.
    SocialServices services;

    UserStore users;
    FriendStore friends;
    PresenceStore presence;
    FeedStore feed;
    ChatStore chats;
    ImageService images;
    SocialUser user;
    GameAvatar gameAvatar;

    ZORVIK_MEMBER(zorvik::SocialNavigator, navigator)
    ZORVIK_MEMBER(zorvik::NavigationController, tabs)
    ZORVIK_MEMBER(zorvik::CallController, calls)

    ZORVIK_MEMBER(zorvik::UserProfileLoader, myProfile)
    ZORVIK_MEMBER(zorvik::UserProfileLoader, anotherProfile)
    ZORVIK_MEMBER(zorvik::FeedScreen, worldNews)
    ZORVIK_MEMBER(zorvik::FeedScreen, friendsNews)
    ZORVIK_MEMBER(zorvik::FeedPreviewController, feedPreview)
    ZORVIK_MEMBER(zorvik::FeedPopupViewController, feedPopup)
    ZORVIK_MEMBER(zorvik::FriendsUIController, people)
    ZORVIK_MEMBER(zorvik::UserFriendsScreen, userFriends)
    ZORVIK_MEMBER(zorvik::InboxScreen, inbox)
    ZORVIK_MEMBER(zorvik::MessagesDataLoader, conversation)
    ZORVIK_MEMBER(zorvik::AddNewChatController, groups)
    ZORVIK_MEMBER(zorvik::SocialSettingsScreen, settings)

private:
    void followSession(AppManager& hub);
    void followHome();

    NavigationController::NavigationTab lastTab_ = NavigationController::NavigationTab::Profile;
};

} // namespace zorvik
