import QtQuick
import QtQuick.Layouts
import Zorvik.Lobby
import Zorvik.Ui

Item {
    id: root

    required property PersonalDetails form
    readonly property bool locked: !form.PDSaveButton.interactable

    component Field: ZInput {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        maximumLength: 100
    }

    // Looks like a field, but opens a chooser.
    component Chooser: ZPressable {
        id: chooser

        property LabelControl value
        property string iconName
        property string placeholder

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 54

        background: Rectangle {
            radius: chooser.radius
            color: chooser.enabled ? Theme.sunken : Theme.panel
            border.width: 1
            border.color: chooser.hovered ? Theme.goldLine : Theme.line
        }
        ZLabel { x: 14; y: 6; text: chooser.text; size: Theme.caption; muted: true }
        ZLabel { x: 14; y: 26; control: chooser.value; size: Theme.body + 1; muted: !chooser.enabled }
        ZLabel {
            x: 14
            y: 26
            visible: chooser.value.text === ""
            text: chooser.placeholder
            size: Theme.body + 1
            muted: true
        }
        ZIcon {
            x: parent.width - 34
            anchors.verticalCenter: parent.verticalCenter
            visible: chooser.enabled
            name: chooser.iconName
            color: Theme.gold
            size: 20
        }
    }

    GridLayout {
        id: grid
        width: parent.width
        columns: 3
        rowSpacing: 10
        columnSpacing: 10

        ZLabel { Layout.columnSpan: 3; Layout.bottomMargin: 4; text: "Personal details"; size: Theme.subtitle; strong: true }

        Field { control: root.form.PDEnterFirstName; label: "First name" }
        Field { control: root.form.PDEnterLastName; label: "Last name" }
        Chooser {
            id: gender
            control: root.form.PDGender
            value: root.form.dropDownOutput
            text: "Gender"
            placeholder: "Choose"
            iconName: "chevron-down"
            onClicked: genderList.visible = true
        }

        Field {
            control: root.form.PDEnterMobileNo
            label: "Mobile number"
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,15}/ }
        }
        Field { control: root.form.PDEnterEmail; label: "E-mail"; maximumLength: 200 }
        Chooser {
            control: root.form.PDEnterDOBBtn
            value: root.form.PDEnterDob
            text: "Date of birth"
            placeholder: "18 or older"
            iconName: "calendar"
        }

        Field { control: root.form.PDEnterStreetNo_1; label: "Street, line 1" }
        Field { control: root.form.PDEnterStreetNo_2; label: "Street, line 2" }
        Field { control: root.form.PDEnterCity; label: "City" }

        Field { control: root.form.PDEnterState; label: "State" }
        Field {
            control: root.form.PDEnterPinCode
            label: "PIN code"
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,10}/ }
        }
    }

    RowLayout {
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 8

        ZIcon { name: root.locked ? "lock" : "info"; color: root.locked ? Theme.success : Theme.textMuted; size: 20 }
        ZLabel {
            Layout.fillWidth: true
            text: root.locked ? "Your profile is complete and locked."
                              : "Check carefully: once saved, these details are locked."
            size: Theme.caption
            muted: true
            wrap: true
        }
        ZButton { Layout.preferredWidth: gender.width; control: root.form.PDSaveButton; text: "Save" }
    }

    MouseArea {
        id: genderList
        anchors.fill: parent
        visible: false
        onClicked: visible = false

        ZBack { onTriggered: genderList.visible = false }
        ZCard {
            x: gender.x
            y: gender.y + gender.height + 4
            width: gender.width
            height: entries.height + 12
            radius: Theme.radius
            color: Theme.raised
            accent: true

            Column {
                id: entries
                x: 6
                y: 6
                width: parent.width - 12

                Repeater {
                    model: root.form.genders

                    ZTab {
                        required property int index
                        required property string modelData
                        width: parent.width
                        text: modelData
                        selected: text === root.form.dropDownOutput.text
                        onVisibleChanged: if (visible && selected) forceActiveFocus()
                        onClicked: {
                            root.form.HandleInputData(index)
                            genderList.visible = false
                            gender.forceActiveFocus()
                        }
                    }
                }
            }
        }
    }
}
