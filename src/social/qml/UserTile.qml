import QtQuick
import Zorvik.Ui
import Zorvik.Social

// A person in a list, with their friend buttons.
PersonTile {
    id: root

    required property UserViewController row

    person: row
    subtitle: row.RelationLabel.text
    onClicked: row.ShowUserProfile()

    ZButton { control: root.row.AddToFriendBtn; iconName: "user-add"; horizontalPadding: 14 }
    ZIconButton { control: root.row.AcceptFriendBtn; kind: "success"; iconName: "check" }
    ZButton {
        control: root.row.DeclineFriendBtn
        kind: "secondary"
        iconOnly: root.row.AcceptFriendBtn.active
        iconName: iconOnly ? "close" : ""
        radius: iconOnly ? height / 2 : Theme.radius
    }
    ZIconButton { control: root.row.RemoveFriendBtn; kind: "ghost"; iconName: "user-remove"; ink: Theme.textMuted }
}
