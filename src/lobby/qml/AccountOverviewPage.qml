import QtQuick
import QtQuick.Layouts
import Zorvik.Lobby
import Zorvik.Ui

ColumnLayout {
    id: root

    required property AccountOverview overview
    required property AccountPages pages
    required property MoneyBar money

    component Amount: Rectangle {
        property alias caption: name.text
        property alias control: value.control

        Layout.fillWidth: true
        implicitHeight: 64
        radius: Theme.radius
        color: Theme.sunken

        Column {
            anchors.verticalCenter: parent.verticalCenter
            x: 14
            width: parent.width - 28
            spacing: 2
            ZLabel { id: name; size: Theme.caption; muted: true }
            ZLabel { id: value; width: parent.width; text: "₹" + control.text; size: Theme.title; color: Theme.goldLight; strong: true }
        }
    }

    component Step: AccountRow {
        id: step

        property int tab
        property bool done

        Layout.fillWidth: true
        onClicked: root.pages.AccountNonSelectedIcons[tab].click()

        ZBadge {
            text: step.done ? "Done" : "To do"
            iconName: step.done ? "check" : ""
            color: step.done ? Theme.successFill : Theme.line
        }
    }

    spacing: 8

    RowLayout {
        Layout.bottomMargin: 4
        spacing: 16

        ZAvatar { control: root.money.PlayerPicture; size: 76; ring: Theme.gold; ringWidth: 2 }
        ColumnLayout {
            spacing: 2
            ZLabel { Layout.fillWidth: true; control: root.overview.OverviewName; size: Theme.headline; strong: true }
            ZLabel { Layout.fillWidth: true; control: root.overview.OverviewHandle; muted: true }
        }
    }

    RowLayout {
        Layout.bottomMargin: 4
        spacing: 8
        Amount { caption: "Deposits"; control: root.money.depositText }
        Amount { caption: "Winnings"; control: root.money.withdrawText }
        Amount { caption: "Bonus"; control: root.money.promoText }
    }

    Step {
        tab: 0
        iconName: "user"
        text: "Complete your profile"
        detail: "Name, date of birth and address"
        done: root.overview.profileDone
    }
    Step {
        tab: 1
        iconName: "id-card"
        text: "Send your documents"
        detail: "PAN card and a proof of address"
        done: root.overview.documentsSent
    }
    Step {
        tab: 2
        iconName: "bank"
        text: "Say where winnings go"
        detail: "A bank account or a UPI ID"
        done: root.overview.payoutSaved
    }
    Item { Layout.fillHeight: true }
}
