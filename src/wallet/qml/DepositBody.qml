import QtQuick
import QtQuick.Layouts
import Zorvik.Wallet
import Zorvik.Ui

// The amount and the coupon on the left, what they come to on the right.
Item {
    id: root

    required property AddCashPage page
    readonly property DepositForm form: page.form
    readonly property bool applied: form.AppliedBonusCode.active
    readonly property bool hasBonus: applied && form.MyBonusIndex >= 0 && form.AppliedBonusDetails.active

    ZCard {
        anchors.fill: parent
        anchors.rightMargin: summary.width + Theme.gap

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            spacing: Theme.gap

            ZLabel { text: "How much would you like to add?"; size: Theme.subtitle; strong: true }
            ZInput {
                Layout.fillWidth: true
                Layout.preferredHeight: 72
                control: root.form.amountInputField
                prefix: "₹"
                size: Theme.headline
                maximumLength: 12
                inputMethodHints: Qt.ImhDigitsOnly
                Accessible.name: "Amount"
            }
            RowLayout {
                spacing: 8

                Repeater {
                    model: 4

                    ZButton {
                        required property int index
                        readonly property bool chosen: root.form.InputBoxSelection === index
                            && text.replace(/\D/g, "") === root.form.amountInputField.text

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 60
                        // "Other amount" fits the narrowest window whole.
                        size: text.length > 9 ? Theme.body : Theme.subtitle
                        horizontalPadding: 8
                        control: root.form["_amountText_" + (index + 1)]
                        kind: "secondary"
                        ink: chosen ? Theme.goldLight : Theme.text

                        Rectangle {
                            anchors.fill: parent
                            visible: parent.chosen
                            radius: parent.radius
                            color: Theme.goldWash
                            border.color: Theme.gold
                        }
                    }
                }
            }
            ZLabel {
                readonly property LabelControl hint: root.page.txtAddCashLimit

                objectName: hint.objectName
                text: hint.active ? hint.text : "From ₹100 to ₹1,000,000"
                color: hint.active ? Theme.danger : Theme.textMuted
                strong: hint.active
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Rectangle { anchors.centerIn: parent; width: parent.width; height: 1; color: Theme.line }
            }
            ZLabel { text: "Have a coupon?"; size: Theme.subtitle; strong: true }
            RowLayout {
                spacing: 8

                ZInput {
                    Layout.fillWidth: true
                    control: root.form.bonusInputField
                    iconName: "tag"
                    placeholderText: "Coupon code"
                    maximumLength: 40
                }
                ZButton { control: root.form.PasteBonusCodeBtn; kind: "secondary"; visible: !root.applied }
                ZButton { control: root.form.ApplyBonusCodeBtn; kind: "success"; visible: !root.applied }
                ZBadge {
                    visible: root.applied
                    text: root.form.MyBonusIndex >= 0 ? "Applied" : "No such offer"
                    iconName: root.form.MyBonusIndex >= 0 ? "check" : "warning"
                    color: root.form.MyBonusIndex >= 0 ? Theme.successFill : Theme.dangerFill
                }
                ZButton { control: root.page.RemoveCouponButton; kind: "ghost"; visible: root.applied }
            }
        }
    }

    ZCard {
        id: summary

        anchors.right: parent.right
        width: 318
        height: parent.height
        accent: true

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            spacing: Theme.gapSmall

            ZLabel { text: "Wallet balance"; muted: true }
            ZLabel {
                Layout.fillWidth: true
                text: "₹" + root.page.addCashmoneyPlayer.text
                size: Theme.headline
                color: Theme.gold
                strong: true
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapSmall
                Layout.bottomMargin: Theme.gapSmall
                height: 1
                color: Theme.line
            }
            ColumnLayout {
                visible: root.hasBonus
                spacing: 10

                ZLabel { Layout.fillWidth: true; control: root.form.txt_ACP_deposit_amount; wrap: true }
                ZLabel {
                    Layout.fillWidth: true
                    control: root.form.txt_ACP_bonus_amount
                    wrap: true
                    color: Theme.success
                }
                ZLabel {
                    Layout.fillWidth: true
                    control: root.form.txt_ACP_total_amount
                    wrap: true
                    strong: true
                }
            }
            RowLayout {
                visible: !root.hasBonus
                spacing: Theme.gap

                ZIcon { name: "gift"; color: Theme.gold; size: 28 }
                ZLabel {
                    readonly property LabelControl note: root.form.bonusNote

                    Layout.fillWidth: true
                    objectName: note.objectName
                    text: note.text !== "" ? note.text
                                           : "A coupon adds a bonus to your deposit. The current ones are under Bonus in the lobby."
                    muted: true
                    wrap: true
                }
            }
            Item { Layout.fillHeight: true }
            ZLabel { Layout.fillWidth: true; control: root.page.TableNeed; size: Theme.caption; muted: true; wrap: true }
            ZButton {
                Layout.fillWidth: true
                control: root.page.DepositHelpButton
                kind: "ghost"
                iconName: "help"
            }
            ZButton { Layout.fillWidth: true; control: root.page.ConfirmDeposit; iconName: "lock" }
        }
    }
}
