import QtQuick
import QtQuick.Layouts
import Zorvik.Shell
import Zorvik.Ui

SheetPage {
    id: root

    required property AppManager hub
    readonly property SignInScreens screens: hub.VIEW_CONTROLLER.signIn

    title: "Take your seat"
    firstField: number
    corner: SoundControls { sound: root.hub.sound }

    Paragraph { text: "Sign in with your mobile number. We will send you a one-time password."; muted: true }
    ZInput {
        id: number

        Layout.fillWidth: true
        implicitHeight: 56
        control: root.screens._EnterMobile
        prefix: "+91"
        placeholderText: "Mobile number"
        size: Theme.subtitle + 2
        inputMethodHints: Qt.ImhDigitsOnly
    }
    ZToggle {
        Layout.topMargin: -8
        Layout.bottomMargin: -8
        control: root.screens.HaveReferralCode
        box: true
        text: "I have a referral code"
    }
    WideButton { control: root.screens.ContinueButton; text: "Continue" }
    // The device's number hint covers this last row, and nothing above it.
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: -10
        spacing: 0

        ZLabel { text: "For players of 18 and over. Need help?"; size: Theme.caption; muted: true }
        ZButton { control: root.hub.contactLink; kind: "ghost"; text: "Write to us"; size: Theme.caption; horizontalPadding: 6 }
    }
}
