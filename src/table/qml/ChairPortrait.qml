import QtQuick
import Zorvik.Ui

// Who sits in a chair: avatar, timer, name, balance and badges, all round this item's origin.
Item {
    id: root

    required property var chair
    required property string currency
    // 1 when the middle of the table is to the right, -1 when it is to the left.
    required property int inward

    WinnerRays { visible: root.chair.isWinner }
    TimerDial { id: dial; anchors.centerIn: parent; width: 82; height: 82; ring: root.chair.ring }

    ZAvatar {
        anchors.centerIn: parent
        size: root.chair.GameActive ? 66 : 50
        control: root.chair.avatar
        builtIn: root.chair.avatarIndex
        ring: !root.chair.GameActive || root.chair.isPacked ? Theme.line : Theme.gold
        ringWidth: 2

        ZIcon {
            objectName: "brokenPicture"
            anchors.centerIn: parent
            visible: root.chair.avatar.broken
            name: "image-off"
            color: Theme.line
            size: 26
            Accessible.name: "Picture not shown: it is kept elsewhere"
        }
        Rectangle { anchors.fill: parent; visible: root.chair.isPacked; radius: width / 2; color: "#b0101414" }
        TapHandler { enabled: root.chair.GameActive; onTapped: root.chair.AvatarButton.click() }
    }

    Rectangle {
        x: -width / 2
        y: 28
        width: 112
        height: 39
        visible: root.chair.GameActive
        radius: 10
        color: Theme.panel
        border.width: dial.visible || root.chair.isWinner ? 2 : 1
        border.color: dial.visible ? dial.ink : root.chair.isWinner ? Theme.gold : Theme.goldLine

        ZLabel {
            objectName: "playerName"
            x: 6
            y: 3
            width: parent.width - 12
            height: 16
            clip: true
            horizontalAlignment: Text.AlignHCenter
            text: root.chair.playerName
            size: Theme.caption
            muted: root.chair.isPacked
        }
        ZLabel {
            objectName: "balance"
            x: 6
            y: 18
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            text: root.currency + root.chair.balance
            size: Theme.body - 1
            strong: true
            color: Theme.gold
        }
    }

    ZBadge {
        objectName: "computerBadge"
        x: -width / 2
        y: -52
        implicitHeight: 20
        visible: root.chair.isComputer
        text: "Computer"
        iconName: "computer"
        color: "#22508f"
        border.color: Theme.info
    }
    ZBadge {
        x: -root.inward * 42 - width / 2
        y: -30
        width: 28
        implicitHeight: 28
        visible: dial.visible
        text: Math.ceil(dial.secondsLeft)
        color: dial.ink
        ink: Theme.night
    }
    ZBadge {
        x: -root.inward * 46 - width / 2
        y: 2
        width: 22
        visible: root.chair.isDealer
        text: "D"
        color: Theme.text
        ink: Theme.night
        border.width: 2
        border.color: Theme.goldDark
        Accessible.name: "Dealer"
    }
}
