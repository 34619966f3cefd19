import QtQuick
import QtQuick.Layouts
import Zorvik.Shell
import Zorvik.Lobby
import Zorvik.Ui

// Everything that pops up over the lobby, lowest first.
Item {
    id: root

    required property MatchMaking matchMaking
    required property MainMenuUI menu
    required property SoundOptions sound

    readonly property RoomFinder finder: matchMaking.finder
    readonly property UserNameClaim claim: matchMaking.nameClaim
    readonly property TableSelector selector: matchMaking.selector
    readonly property bool anyOpen: Array.from(children).some(child => child instanceof ZLazy && child.active)

    component Paragraph: ZLabel {
        Layout.fillWidth: true
        maximumLineCount: 5
        wrap: true
    }
    component Centred: Paragraph {
        horizontalAlignment: Text.AlignHCenter
    }

    anchors.fill: parent

    ZBadge {
        readonly property bool notice: true

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 42
        visible: root.matchMaking.Panel_ForChangeOrientationOnly.active && root.menu.bare && root.height > root.width
        text: "Turn your phone sideways to play"
        iconName: "mobile"
        color: Theme.felt
        border.color: Theme.goldLine
    }

    ZLazy {
        control: root.matchMaking.settings.PanelSettings
        sourceComponent: SettingsDialog { settings: root.matchMaking.settings; sound: root.sound }
    }

    ZLazy {
        control: root.finder.PanelEnterCode
        sourceComponent: ZDialog {
            title: "Join a private table"
            iconName: "key"
            dismiss: root.finder.CancelCodeButton

            Paragraph { text: "Ask the host for the table's eight-digit code."; muted: true }
            ZInput {
                Layout.fillWidth: true
                control: root.finder.JoinRoomCode
                placeholderText: "Table code"
                horizontalAlignment: TextInput.AlignHCenter
                inputMethodHints: Qt.ImhDigitsOnly
                maximumLength: 24
                size: Theme.title
                focus: true
            }
            ZButton { Layout.fillWidth: true; control: root.finder.JoinCodeButton }
        }
    }

    ZLazy {
        control: root.selector.Panel_DontHaveMoney
        sourceComponent: PrizeDialog {
            medal: "chip"
            dismiss: root.selector.CloseDontHaveMoney

            Centred { control: root.selector.TitleText_DontHaveMoney; size: Theme.title; strong: true }
            Centred { control: root.selector.Text_DontHaveMoney; muted: true }
        }
    }

    ZLazy {
        control: root.matchMaking.dailyReward.PanelDailyReward
        sourceComponent: PrizeDialog {
            dismiss: root.matchMaking.dailyReward.CloseDailyReward

            Centred { text: "Daily Reward"; size: Theme.title; strong: true }
            Centred { control: root.matchMaking.dailyReward.TextReward; size: 44; color: Theme.goldLight; strong: true }
            Centred { text: "Reward coins stay on this device. They are not money and never join your balance."; muted: true }
            Centred { control: root.matchMaking.dailyReward.RewardCoins; strong: true }
            Centred { text: "Come back tomorrow for more."; muted: true }
        }
    }

    ZLazy {
        control: root.menu.offer.Panel_BonusPopUp
        // A new player reads the welcome first.
        visible: active && !root.claim.PanelPopUpBonus.active
        sourceComponent: ZDialog {
            id: offer

            readonly property size picture: root.menu.offer.OfferPopUp.size
            readonly property real fit: Math.min(1, 520 / picture.width, (root.height - 160) / picture.height)

            cardWidth: Math.max(320, picture.width * fit + 2 * Theme.gapLarge)
            dismiss: root.menu.offer.CloseOffer
            closeButton: false

            ZPicture {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: offer.picture.width * offer.fit
                Layout.preferredHeight: offer.picture.height * offer.fit
                control: root.menu.offer.OfferPopUp
                radius: Theme.radius
            }
            RowLayout {
                spacing: Theme.gap

                ZButton { Layout.fillWidth: true; control: root.menu.offer.CloseOffer; kind: "secondary" }
                ZButton { Layout.fillWidth: true; control: root.menu.offer.TakeOffer }
            }
        }
    }

    ZLazy {
        control: root.menu.heldStakes.PanelHeldStakes

        sourceComponent: MessageWindow {
            title: root.menu.heldStakes.HeldStakesTitle.text
            iconName: "wallet"
            label: root.menu.heldStakes.HeldStakesText
            dismiss: root.menu.heldStakes.CloseHeldStakes
        }
    }

    ZLazy {
        control: root.claim.PanelUserName
        sourceComponent: ZDialog {
            title: "Choose your user name"
            iconName: "crown"
            cardWidth: 420
            dismiss: root.claim.UserNameLater

            Paragraph { text: "It is your name at the tables, and the referral code that you give to friends."; muted: true }
            ZInput { Layout.fillWidth: true; control: root.claim._userNameInputField; label: "User name"; maximumLength: 24; focus: true }
            Paragraph { text: "4 to 12 letters or digits, starting with a letter."; size: Theme.caption; muted: true }
            ZButton { Layout.fillWidth: true; control: root.claim.UserNameSubmit }
        }
    }

    ZLazy {
        control: root.claim.PanelPopUpBonus
        sourceComponent: PrizeDialog {
            medal: "trophy"
            dismiss: root.claim.CloseWelcomeBonus

            Centred { control: root.claim.BonusTitle; size: Theme.title; maximumLineCount: 2; strong: true }
            Centred { control: root.claim.BonusDescription; muted: true }
        }
    }

    ZLazy {
        control: root.finder.panelLoad
        sourceComponent: Rectangle {
            color: Theme.scrim

            ZBlocker {}
            ZSpinner { anchors.centerIn: parent; size: 56 }
        }
    }
}
