import QtQuick
import QtQuick.Layouts
import Zorvik.Shell
import Zorvik.Ui

SheetPage {
    id: root

    required property SignInScreens screens

    title: "Enter your code"
    iconName: "sms"
    back: screens.BackToLoginButton
    firstField: code

    Paragraph { control: root.screens.OTPSendText; muted: true }
    Item {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall
        implicitHeight: 60

        Row {
            id: boxes

            width: parent.width
            spacing: 9

            Repeater {
                model: 6

                Rectangle {
                    id: box

                    required property int index
                    readonly property bool next: code.activeFocus && index === code.length

                    width: (boxes.width - 5 * boxes.spacing) / 6
                    height: 60
                    radius: Theme.radius
                    color: digit.text ? Theme.goldWash : Theme.sunken
                    border.width: next ? 2 : 1
                    border.color: next ? Theme.gold : digit.text ? Theme.goldLine : Theme.line

                    ZLabel {
                        id: digit

                        anchors.centerIn: parent
                        control: root.screens["text" + (box.index + 1)]
                        size: Theme.headline
                        strong: true
                        color: Theme.goldLight
                    }
                }
            }
        }
        // One unseen field over the six boxes takes the keys and pasted codes.
        ZInput {
            id: code

            anchors.fill: parent
            control: root.screens.VerifyCode
            maximumLength: 6
            color: "transparent"
            selectionColor: "transparent"
            selectedTextColor: "transparent"
            background: null
            cursorDelegate: Item {}
            inputMethodHints: Qt.ImhDigitsOnly
            Accessible.name: "One-time password"
            onCursorPositionChanged: if (!selectedText) cursorPosition = length
        }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.touch

        ZLabel {
            anchors.centerIn: parent
            control: root.screens.timer
            text: control.text.replace("<color=White>", "<font color='white'>").replace("</color>", "</font>")
            textFormat: Text.StyledText
            muted: true
        }
        ZButton { anchors.centerIn: parent; control: root.screens.Resend; kind: "ghost"; iconName: "refresh"; text: "Resend OTP" }
    }
    WideButton { control: root.screens.ConfirmOtpButton; text: "Verify" }
}
