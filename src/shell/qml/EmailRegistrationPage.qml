import QtQuick
import QtQuick.Layouts
import Zorvik.Shell
import Zorvik.Ui

SheetPage {
    id: root

    required property RegistrationController form

    component Field: ZInput {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    title: "Register by e-mail"
    back: form.CloseWindow
    firstField: email

    Field { id: email; control: root.form.EmailInput; label: "E-mail" }
    RowLayout {
        spacing: Theme.gap

        Field { control: root.form.FirstNameInput; label: "First name" }
        Field { control: root.form.LastNameInput; label: "Last name" }
    }
    Field { control: root.form.PasswordInput; label: "Password"; echoMode: TextInput.Password }
    Field { control: root.form.ConfirmPasswordInput; label: "Confirm password"; echoMode: TextInput.Password }
    WideButton { control: root.form.SendRegistration; text: "Register" }
}
