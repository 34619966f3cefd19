import QtQuick
import QtQuick.Layouts
import Zorvik.Shell
import Zorvik.Ui

Item {
    id: root

    required property InitLauchScreen scene
    readonly property LaunchRegistration form: scene.registration

    component Field: ZInput { Layout.fillWidth: true }
    component PasswordField: Field { iconName: "lock"; echoMode: TextInput.Password }
    component MobileField: Field { prefix: "+91"; prefixColor: text ? Theme.gold : Theme.textMuted; placeholderText: "Mobile number" }
    component Choice: ZTab { Layout.fillWidth: true; Layout.preferredWidth: 1 }

    SheetPage {
        anchors.fill: parent

        RowLayout {
            Layout.topMargin: -8

            Choice { control: root.scene.LoginButton; text: "Login"; selected: root.scene.Panel_Login.active }
            Choice { control: root.scene.RegisterButton; text: "Register"; selected: root.scene.Panel_Register.active }
        }
        ColumnLayout {
            objectName: "Panel_Login"
            visible: root.scene.Panel_Login.active
            spacing: Theme.gap

            MobileField { control: root.scene.LInputMobile }
            PasswordField { control: root.scene.LInputPassword; placeholderText: "Password" }
            ColumnLayout {
                objectName: "Panel_Code"
                visible: root.scene.Panel_Code.active
                spacing: 8

                Paragraph { control: root.scene.CodePrompt; Layout.fillWidth: true }
                Field { control: root.scene.LInputCode; iconName: "lock"; placeholderText: "Code from the SMS"; inputMethodHints: Qt.ImhDigitsOnly }
                RowLayout {
                    WideButton { control: root.scene.ConfirmCodeButton; text: "Confirm"; Layout.fillWidth: true }
                    WideButton { control: root.scene.ResendCodeButton; text: "Send again"; Layout.fillWidth: true }
                }
            }
            Paragraph { control: root.scene.PasswordRefusal; visible: text !== ""; color: Theme.danger }
            WideButton { control: root.scene.SignInButton; text: "Sign In"; visible: !root.scene.Panel_Code.active }
        }
        ColumnLayout {
            objectName: "Panel_Register"
            visible: root.scene.Panel_Register.active
            spacing: 8

            Field { control: root.form.RInputName; iconName: "user"; placeholderText: "Name" }
            MobileField { control: root.form.RInputMobile }
            Field { control: root.form.RInputEmail; iconName: "mail"; placeholderText: "E-mail (optional)" }
            PasswordField { control: root.form.RInputPassword; placeholderText: "Password" }
            PasswordField { control: root.form.RInputConfirmPassword; placeholderText: "Confirm password" }
            RowLayout {
                Choice { control: root.form.MaleToggle; selected: root.form.Gender === text }
                Choice { control: root.form.FemaleToggle; selected: root.form.Gender === text }
            }
            Paragraph { control: root.form.SignUpRefusal; visible: text !== ""; color: Theme.danger }
            WideButton { control: root.form.SignUpButton; text: "Sign Up" }
        }
    }
    LoadingOverlay { control: root.scene.panelLoad }
    ZLazy {
        control: root.scene.Panel_UserIsBlocked

        sourceComponent: MessageWindow {
            title: "Account blocked"
            iconName: "lock"
            iconColor: Theme.danger
            message: "This account has been blocked. Please write to our support."
            dismiss: root.scene.CloseBlocked
        }
    }
}
