import QtQuick
import QtQuick.Layouts
import Zorvik.Shell
import Zorvik.Ui

SheetPage {
    id: root

    required property SignInScreens screens

    title: "Invited by a friend?"
    iconName: "gift"
    back: screens.BackToLoginButton
    firstField: code

    Paragraph { text: "Enter the referral code from your friend's invitation."; muted: true }
    ZInput {
        id: code

        Layout.fillWidth: true
        implicitHeight: 56
        control: root.screens._EnterReferralCode
        iconName: "tag"
        placeholderText: "Referral code"
        size: Theme.subtitle + 2
    }
    WideButton { control: root.screens.SubmitReferralButton; text: "Submit" }
    WideButton { control: root.screens.SkipReferralButton; kind: "ghost"; text: "Skip" }
}
