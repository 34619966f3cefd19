import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zorvik.Device
import Zorvik.Ui

// A month's page; its heading opens the list of years.
ZDialog {
    id: root

    required property DatePicker picker
    property bool choosingYear: false
    readonly property real cell: 44

    cardWidth: 7 * cell + 2 * Theme.gapLarge
    dismiss: picker.cancelDate
    closeButton: false

    RowLayout {
        spacing: 0

        ZIconButton { control: root.picker.previousMonth; kind: "ghost"; iconName: "chevron-left"; text: "Previous month" }
        ZButton {
            Layout.fillWidth: true
            objectName: "chooseYear"
            kind: "ghost"
            iconName: root.choosingYear ? "chevron-up" : "chevron-down"
            text: root.picker.heading
            onClicked: {
                root.choosingYear = !root.choosingYear
                years.positionViewAtIndex(root.picker.latestYear - root.picker.year, GridView.Center)
            }
        }
        ZIconButton { control: root.picker.nextMonth; kind: "ghost"; iconName: "chevron-right"; text: "Next month" }
    }
    Item {
        implicitWidth: 7 * root.cell
        implicitHeight: 6 * root.cell + 20

        Item {
            visible: !root.choosingYear

            Repeater {
                model: ["Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"]

                ZLabel {
                    required property int index
                    required property string modelData

                    x: index * root.cell
                    width: root.cell
                    text: modelData
                    size: Theme.caption
                    muted: true
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Repeater {
                model: root.picker.daysInMonth

                ZTab {
                    required property int index
                    readonly property int place: index + root.picker.blankDays

                    objectName: "day " + text
                    x: place % 7 * root.cell
                    y: 20 + Math.floor(place / 7) * root.cell
                    width: root.cell
                    height: root.cell
                    horizontalPadding: 0
                    text: index + 1
                    enabled: index < root.picker.lastChoice
                    selected: index + 1 === root.picker.day
                    onClicked: root.picker.selectDay(index + 1)
                }
            }
        }
        GridView {
            id: years

            anchors.fill: parent
            visible: root.choosingYear
            cellWidth: width / 4
            cellHeight: Theme.touch
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.picker.latestYear - root.picker.earliestYear + 1
            T.ScrollBar.vertical: ZScrollBar {}

            delegate: ZTab {
                required property int index
                readonly property int year: root.picker.latestYear - index

                objectName: "year " + year
                width: years.cellWidth - 2
                horizontalPadding: 0
                text: year
                selected: year === root.picker.year
                onClicked: {
                    root.picker.selectYear(year)
                    root.choosingYear = false
                }
            }
        }
    }
    RowLayout {
        spacing: Theme.gap

        ZButton { Layout.fillWidth: true; Layout.preferredWidth: 1; control: root.picker.cancelDate; kind: "secondary"; text: "Cancel" }
        ZButton { Layout.fillWidth: true; Layout.preferredWidth: 1; control: root.picker.confirmDate; text: "OK" }
    }
}
