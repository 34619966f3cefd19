import QtQuick
import QtQuick.Layouts
import Zorvik.Wallet
import Zorvik.Ui

// My Account's bank tab: the details on file on the left, a change request on the right.
ColumnLayout {
    id: root

    required property PayoutDetails payout

    component Section: RowLayout {
        id: part

        property PayeeSection section
        readonly property bool saved: section.NewRequestButton.active

        objectName: section.shown.objectName
        visible: section.shown.active
        Layout.fillHeight: false
        spacing: 16

        PayeeFields {
            form: part.section.first
            heading: part.saved ? "Saved" : form.isBank ? "Your bank account" : "Your UPI ID"
            submitText: "Save"

            ZButton {
                Layout.fillWidth: true
                control: part.section.NewRequestButton
                text: "Request a change"
                iconName: "edit"
                kind: "secondary"
            }
        }
        PayeeFields {
            visible: part.section.NewRequestOptions.active
            form: part.section.change
            heading: "Change to"
            submitText: "Send request"
        }
        ColumnLayout {
            Layout.preferredWidth: 1
            visible: !part.section.NewRequestOptions.active
            spacing: Theme.gap

            ZIcon {
                Layout.alignment: Qt.AlignHCenter
                name: part.saved ? "success" : "wallet"
                color: part.saved ? Theme.success : Theme.gold
                size: 44
            }
            ZLabel {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.gapLarge
                Layout.rightMargin: Theme.gapLarge
                text: part.saved ? "Your winnings go here. A change is reviewed before it takes effect."
                                 : "Say where your winnings should go. Once saved, the details change only by request."
                horizontalAlignment: Text.AlignHCenter
                muted: true
                wrap: true
            }
        }
    }

    spacing: Theme.gap

    RowLayout {
        ZLabel { Layout.fillWidth: true; text: "Bank details"; size: Theme.subtitle; strong: true }
        MethodTabs { Layout.preferredWidth: (root.width - 16) / 2; methods: root.payout.methods }
    }
    Section { section: root.payout.bank }
    Section { section: root.payout.upi }
    Item { Layout.fillHeight: true }
}
