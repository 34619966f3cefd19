import QtQuick
import QtQuick.Layouts
import Zorvik.Ui
import Zorvik.Social

// Friends, requests received, requests sent, and the search for people.
ZPage {
    id: root

    required property FriendsUIController people
    readonly property InputControl search: people.UserLoader.SearchInput
    // Icon, title and text of each tab's empty list.
    readonly property var nothing: [
        ["users", "No friends yet", "Search for people by name or phone number."],
        ["bell", "No requests", "Friend requests sent to you wait here."],
        ["clock", "Nothing pending", "Requests you send wait here for an answer."],
        search.text.trim() ? ["search", "Nobody found", "Try the start of a name or a phone number."]
                           : ["search", "Find people", "Type a name or a phone number."]
    ][people.CurrentTabState]

    title: "People"
    margin: 0

    component CountedTab: ZTab {
        required property string title
        required property LabelControl count

        objectName: title
        Layout.fillWidth: true
        horizontalPadding: Theme.gapSmall
        text: Number(count.text) > 0 ? title + " " + count.text : title
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ZCard {
            Layout.fillWidth: true
            Layout.margins: Theme.gap
            Layout.bottomMargin: 0
            implicitHeight: Theme.touch + 8
            radius: Theme.radius + 4

            RowLayout {
                anchors.fill: parent
                anchors.margins: 4
                spacing: 0

                CountedTab {
                    title: "Friends"
                    count: root.people.FriendsCountLabel
                    selected: root.people.CurrentTabState === 0
                    onClicked: root.people.OnFriends()
                }
                CountedTab {
                    title: "Requests"
                    count: root.people.RequestCountLabel
                    selected: root.people.CurrentTabState === 1
                    onClicked: root.people.OnRequest()
                }
                CountedTab {
                    title: "Pending"
                    count: root.people.PendingCountLabel
                    selected: root.people.CurrentTabState === 2
                    onClicked: root.people.OnPending()
                }
                ZTab {
                    objectName: "Search"
                    text: "Search"
                    iconName: "search"
                    iconOnly: true
                    selected: root.people.SearchPanel.active
                    onClicked: {
                        root.people.OnSearch()
                        field.forceActiveFocus()
                    }
                }
            }
        }

        ZInput {
            id: field
            Layout.fillWidth: true
            Layout.margins: Theme.gap
            Layout.bottomMargin: 0
            visible: root.people.SearchPanel.active
            control: root.search
            iconName: "search"
            placeholderText: "Name or phone number"
            maximumLength: 60
        }

        PagedList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            list: root.people.UserLoader.ScrollView
            emptyIcon: root.nothing[0]
            emptyTitle: root.nothing[1]
            emptyText: root.nothing[2]
            delegate: UserTile {}
        }
    }
}
