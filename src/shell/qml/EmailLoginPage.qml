import QtQuick
import QtQuick.Layouts
import Zorvik.Shell
import Zorvik.Ui

SheetPage {
    id: root

    required property LoginController form

    title: "Sign in by e-mail"
    firstField: email

    ZInput { id: email; Layout.fillWidth: true; control: root.form.EmailInput; label: "E-mail" }
    ZInput { Layout.fillWidth: true; control: root.form.PasswordInput; label: "Password"; echoMode: TextInput.Password }
    WideButton { control: root.form.SendLogIn; text: "Sign in" }
    RowLayout {
        WideButton { control: root.form.OnRegistration; kind: "ghost"; text: "Register" }
        WideButton { control: root.form.SocialAccount; kind: "ghost"; text: "Social account" }
    }
}
