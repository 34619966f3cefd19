import QtQuick
import QtQuick.Layouts
import Zorvik.Wallet
import Zorvik.Ui

// The withdraw panel's new request: how much on the left, where to on the right.
RowLayout {
    id: root

    required property WithdrawPanel withdraw

    component Pane: ZCard {
        default property alias content: column.data

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1

        ColumnLayout { id: column; anchors.fill: parent; anchors.margins: 16; spacing: 10 }
    }

    component Field: ZInput {
        Layout.fillWidth: true
        maximumLength: 60
    }

    component Change: ZButton {
        Layout.fillWidth: true
        text: "Change details"
        iconName: "edit"
        kind: "secondary"
    }

    spacing: Theme.gap

    Pane {
        ZLabel { text: "Withdraw to"; size: Theme.subtitle; strong: true }
        MethodTabs { Layout.fillWidth: true; methods: root.withdraw.methods }
        Field { control: root.withdraw.withdrawalAccountHolderName; label: "Account holder" }

        ColumnLayout {
            visible: root.withdraw.WithdrawBankObject.active
            spacing: 10

            Field { control: root.withdraw.withdrawalAccountHolderAccountNumber; label: "Account number" }
            Field {
                control: root.withdraw.withdrawalAccountHolderIfscCode
                label: "IFSC code"
                placeholderText: "e.g. TEST0001234"
            }
            Change { control: root.withdraw.ChangeBankButton }
        }
        ColumnLayout {
            visible: root.withdraw.WithdrawUPIObject.active
            spacing: 10

            Field { control: root.withdraw.withdrawalUPIId; label: "UPI ID"; placeholderText: "name@bank" }
            Change { control: root.withdraw.ChangeUPIBankButton }
        }
        Item { Layout.fillHeight: true }
    }

    Pane {
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 104
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.felt }
                GradientStop { position: 1; color: Theme.feltDark }
            }

            ZIcon { id: trophy; x: 18; anchors.verticalCenter: parent.verticalCenter; name: "trophy"; color: Theme.gold; size: 44 }
            Column {
                anchors.left: trophy.right
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter

                ZLabel { text: "Winnings you can withdraw" }
                ZLabel {
                    control: root.withdraw.withdrawalTotalWinningAmount
                    text: "₹" + control.text
                    size: 34
                    color: Theme.goldLight
                    strong: true
                }
            }
        }
        Field {
            control: root.withdraw.withdrawalAmount
            label: "Amount"
            prefix: "₹"
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,7}(\.[0-9]{0,2})?/ }
        }
        ZLabel { Layout.fillWidth: true; control: root.withdraw.txtWidtCashLimit; color: Theme.danger }

        RowLayout {
            objectName: root.withdraw.objWidthdrawalError.objectName
            visible: root.withdraw.objWidthdrawalError.active && root.withdraw.WithdrawBankObject.active
            spacing: 10

            ZIcon { name: "warning"; color: Theme.gold }
            ZLabel {
                Layout.fillWidth: true
                text: "A withdrawal to a bank account needs more than ₹1 of deposited cash in your wallet. "
                      + "Add cash, or use UPI."
                muted: true
                wrap: true
            }
        }
        Item { Layout.fillHeight: true }
        ZButton { Layout.fillWidth: true; control: root.withdraw.SubmitWithdrawal; text: "Withdraw" }
    }
}
