import QtQuick
import Zorvik.Ui
import Zorvik.Social

// The user's chats, the most recently active first.
ZPage {
    id: root

    required property InboxScreen inbox
    required property SocialNavigator navigator

    title: "Chats"
    margin: 0
    actions: ZButton {
        objectName: "newGroup"
        kind: "ghost"
        iconName: "plus"
        text: "New group"
        onClicked: root.navigator.ShowAddNewChat()
    }

    PagedList {
        anchors.fill: parent
        list: root.inbox.loader.ScrollView
        emptyIcon: "chat"
        emptyTitle: "No chats yet"
        emptyText: "Message a friend from their profile, or start a group."

        delegate: PersonTile {
            id: tile

            required property MessageListViewController row

            person: row
            subtitle: row.LastMessageLabel.text
            onClicked: row.NavigateToMessaning()

            CountBadge { control: tile.row.UnreadLabel }
        }
    }
}
