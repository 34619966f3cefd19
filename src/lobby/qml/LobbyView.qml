import QtQuick
import QtQuick.Layouts
import Zorvik.Lobby
import Zorvik.Ui

// The bare lobby. Its pages and LobbyDialogs are laid over it by the scene.
Item {
    id: root

    required property MatchMaking matchMaking
    required property MainMenuUI menu

    readonly property var chipColors: ["#2b6fd6", "#1493a8", "#1d9a55", "#6f9a1c", "#c99a17", "#dd7418",
                                       "#cf2a3b", "#c62f7d", "#8a3fc9", "#5149cf", "#56636e", "#22262c"]

    anchors.fill: parent

    ZBackdrop {}

    LobbyHeader {
        id: header

        width: parent.width
        menu: root.menu
        settings: root.matchMaking.settings
        forChips: root.matchMaking.selector.FreeTab.selected
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: dock.top }
        anchors { leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: 8; bottomMargin: 8 }

        LobbyRail {
            id: rail

            width: Math.round(parent.width * 0.205)
            height: parent.height
            matchMaking: root.matchMaking
            menu: root.menu
        }

        Grid {
            id: grid

            anchors.fill: parent
            anchors.leftMargin: rail.width + 10
            columns: 3
            spacing: Theme.gapSmall

            Repeater {
                model: root.matchMaking.selector.tiers

                TierCard {
                    required property int index
                    required property var modelData

                    width: Math.floor((grid.width - 2 * grid.spacing) / 3)
                    height: Math.floor((grid.height - 3 * grid.spacing) / 4)
                    tier: modelData
                    chipColor: root.chipColors[index]
                }
            }
        }
    }

    Rectangle {
        id: dock

        anchors.bottom: parent.bottom
        width: parent.width
        height: 52
        color: header.color

        Rectangle { width: parent.width; height: 1; color: Theme.line }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gapSmall
            anchors.rightMargin: Theme.gapSmall
            spacing: 0

            DockButton { control: root.menu.myAccountBtn; iconName: "user" }
            DockButton { control: root.menu.WithdrawButton; iconName: "bank" }
            DockButton { control: root.menu.BonusButton; iconName: "tag" }
            DockButton { control: root.menu.ReferButton; iconName: "user-add" }
            DockButton {
                control: root.matchMaking.dailyReward.DailyRewardButton
                iconName: marked ? "gift" : "check"
                marked: root.matchMaking.dailyReward.due
            }
            DockButton { control: root.menu.SocialButton; iconName: "users" }
        }
    }
}
