import QtQuick
import QtQuick.Layouts
import Zorvik.Ui
import Zorvik.Social

// Creates a group, adds members to one, or lists them.
ZPage {
    id: root

    required property AddNewChatController groups
    readonly property SelectFromFriendsLoader picker: groups.picker
    readonly property bool creating: picker.InputObject.active
    readonly property int picked: picker.SelectedUsersIDs.length

    title: picker.WindowTitle.text
    margin: 0
    hasBack: true
    onBacked: groups.CloseAddWindow()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ZInput {
            Layout.fillWidth: true
            Layout.margins: Theme.gap
            Layout.bottomMargin: 0
            visible: root.creating
            control: root.groups.ChatNameInput
            label: "Group name"
            maximumLength: 60
        }

        PagedList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            list: root.picker.ScrollView
            emptyIcon: "users"
            emptyTitle: root.picker.ApplyBtn.active ? "Nobody to add" : "No members to show"
            emptyText: root.picker.ApplyBtn.active ? "Friends who are not in the group appear here." : ""

            delegate: PersonTile {
                id: tile

                required property SelectUserViewController row

                person: row
                onClicked: row.SelectToggle.active ? row.SelectToggle.click() : row.ShowUserProfile()

                ZToggle {
                    Layout.rightMargin: -Theme.gap
                    control: tile.row.SelectToggle
                    box: true
                    Accessible.name: tile.text
                }
            }
        }

        ZButton {
            Layout.fillWidth: true
            Layout.margins: Theme.gap
            control: root.picker.ApplyBtn
            text: (root.creating ? "Create group" : "Add to group") + (root.picked > 0 ? " (" + root.picked + ")" : "")
        }
    }
}
