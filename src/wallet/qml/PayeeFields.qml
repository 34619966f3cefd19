import QtQuick
import QtQuick.Layouts
import Zorvik.Wallet
import Zorvik.Ui

// One form of the bank tab under a heading. Its children follow the submit button.
ColumnLayout {
    id: root

    required property PayeeForm form
    property string heading
    property string submitText
    // The status is "<color=#RRGGBB>lead</color> state". The state is the backend's, and so is never markup.
    readonly property var status: /^<color=(#\w+)>(.*?)<\/color> ([\s\S]*)$/.exec(form.status.text)

    Layout.alignment: Qt.AlignTop
    Layout.preferredWidth: 1
    spacing: 8

    ZLabel { text: root.heading; size: Theme.caption; color: Theme.gold; strong: true }
    ZInput {
        Layout.fillWidth: true
        control: root.form.number
        label: root.form.isBank ? "Account number" : "UPI ID"
        placeholderText: root.form.isBank ? "" : "name@bank"
        maximumLength: 60
    }
    ZInput {
        Layout.fillWidth: true
        visible: root.form.isBank
        control: root.form.numberAgain
        label: "Account number again"
        maximumLength: 60
    }
    ZInput {
        Layout.fillWidth: true
        visible: root.form.isBank
        control: root.form.ifsc
        label: "IFSC code"
        placeholderText: "e.g. TEST0001234"
        maximumLength: 20
    }

    ColumnLayout {
        objectName: root.form.status.objectName
        visible: root.status !== null
        spacing: 2

        ZLabel {
            Layout.fillWidth: true
            text: root.status ? root.status[2] : ""
            color: root.status ? root.status[1] : Theme.text
            size: Theme.caption
            wrap: true
        }
        ZLabel { Layout.fillWidth: true; text: root.status ? root.status[3] : ""; color: Theme.gold; strong: true }
    }
    ZButton {
        Layout.fillWidth: true
        // While a change is being reviewed, its status stands in the button's place.
        visible: root.form.submit.active && root.form.submit.interactable
        control: root.form.submit
        text: root.submitText
    }
}
