import QtQuick
import Zorvik.Ui
import Zorvik.Social

// Seven tabs, with the way back to the lobby in the middle.
Rectangle {
    id: root

    required property NavigationController tabs

    component Tab: ZPressable {
        id: tab

        required property int position
        property string iconName
        property LabelControl badge
        property bool raised: false
        readonly property bool selected: root.tabs.highlight === position
        readonly property color ink: selected ? Theme.gold : hovered || raised ? Theme.text : Theme.textMuted

        objectName: "tab" + text
        width: root.width / 7
        height: root.height
        Accessible.role: Accessible.PageTab
        Accessible.checked: selected

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 7
            width: 46
            height: 30
            radius: 15
            color: tab.raised ? Theme.felt : tab.selected ? Theme.goldWash : "transparent"

            ZIcon { anchors.centerIn: parent; name: tab.iconName; color: tab.ink }
        }
        ZLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 40; text: tab.text; size: 12; color: tab.ink; strong: tab.selected }
        Loader {
            x: parent.width / 2 + 4
            y: 1
            active: tab.badge !== null
            sourceComponent: CountBadge { control: tab.badge; scale: 0.86; transformOrigin: Item.Left }
        }
    }

    height: 62
    color: Theme.night

    Rectangle { width: parent.width; height: 1; color: Theme.line }

    Row {
        Tab { position: 0; text: "Profile"; iconName: "user"; onClicked: root.tabs.ShowUserProfile() }
        Tab { position: 1; text: "World"; iconName: "globe"; onClicked: root.tabs.ShowAllNews() }
        Tab { position: 2; text: "Feed"; iconName: "feed"; badge: root.tabs.FriendFeedCountLabel; onClicked: root.tabs.ShowFriendsNews() }
        Tab { position: 3; text: "Lobby"; iconName: "home"; raised: true; onClicked: root.tabs.ShowHomePage() }
        Tab { position: 4; text: "Friends"; iconName: "users"; badge: root.tabs.FriendCountLabel; onClicked: root.tabs.ShowFriends() }
        Tab { position: 5; text: "Chats"; iconName: "chat"; badge: root.tabs.UnreadCountLabel; onClicked: root.tabs.ShowMessanging() }
        Tab { position: 6; text: "Settings"; iconName: "settings"; onClicked: root.tabs.ShowSetting() }
    }
}
