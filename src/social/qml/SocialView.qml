import QtQuick
import Zorvik.Ui
import Zorvik.Social

// Every social screen, and the tab bar under them.
Item {
    id: root

    required property Social social
    readonly property SocialNavigator navigator: social.navigator

    ZBackdrop {}
    ZBack { onTriggered: if (!root.navigator.back()) root.social.tabs.ShowHomePage() }

    Item {
        anchors { fill: parent; bottomMargin: tabBar.height }

        SocialPage {
            screen: root.social.myProfile
            SocialProfilePage { profile: root.social.myProfile; navigator: root.navigator }
        }
        SocialPage {
            screen: root.social.anotherProfile
            SocialProfilePage { profile: root.social.anotherProfile; navigator: root.navigator }
        }
        SocialPage {
            screen: root.social.worldNews
            FeedPage {
                feed: root.social.worldNews
                title: "All posts"
                emptyIcon: "globe"
                emptyText: "Be the first: post from your profile."
            }
        }
        SocialPage {
            screen: root.social.friendsNews
            FeedPage {
                feed: root.social.friendsNews
                title: "Friends' posts"
                emptyIcon: "feed"
                emptyText: "What your friends post appears here."
            }
        }
        SocialPage { screen: root.social.people; PeoplePage { people: root.social.people } }
        SocialPage {
            screen: root.social.userFriends
            UserFriendsPage { friends: root.social.userFriends; navigator: root.navigator }
        }
        SocialPage { screen: root.social.inbox; InboxPage { inbox: root.social.inbox; navigator: root.navigator } }
        SocialPage { screen: root.social.settings; SocialSettingsPage { settings: root.social.settings } }
    }

    SocialTabBar {
        id: tabBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: root.navigator.navigationPanel
        tabs: root.social.tabs
    }

    // These cover the tab bar.
    SocialPage { screen: root.social.feedPreview; FeedPreviewPage { preview: root.social.feedPreview } }
    SocialPage { screen: root.social.feedPopup; PostMenu { menu: root.social.feedPopup } }
    SocialPage { screen: root.social.conversation; ConversationPage { chat: root.social.conversation; navigator: root.navigator } }
    SocialPage { screen: root.social.groups; GroupPage { groups: root.social.groups } }
}
