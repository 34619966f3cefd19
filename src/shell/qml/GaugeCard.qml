import QtQuick
import QtQuick.Layouts
import Zorvik.Shell
import Zorvik.Ui

// One gauge of the demo as a globe and a bar, above its three buttons.
ZCard {
    id: root

    required property Gauge gauge
    property string title
    property color tint
    property list<ButtonControl> buttons

    Layout.fillWidth: true
    Layout.fillHeight: true

    GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapLarge
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        ZLabel { text: root.title; size: Theme.title; strong: true }
        ZLabel { Layout.alignment: Qt.AlignRight; text: root.gauge.text; size: Theme.title; color: Theme.gold; strong: true }
        ZProgress { Layout.columnSpan: 2; Layout.fillWidth: true; implicitHeight: 16; value: root.gauge.ratio; fill: root.tint }
        Rectangle {
            id: globe

            Layout.columnSpan: 2
            Layout.alignment: Qt.AlignCenter
            implicitWidth: 144
            implicitHeight: 144
            radius: 72
            color: Theme.sunken
            border.width: 3
            border.color: Theme.gold

            Item {
                x: 6
                y: globe.height - 6 - height
                width: 132
                height: width * root.gauge.ratio
                clip: true

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: 132
                    height: 132
                    radius: 66
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.lighter(root.tint, 1.3) }
                        GradientStop { position: 1; color: Qt.darker(root.tint, 1.7) }
                    }
                }
            }
            Rectangle { x: 30; y: 28; width: 36; height: 18; radius: 9; rotation: -38; color: "#44ffffff" }
        }
        Repeater {
            model: 3

            AnimatedButton {
                required property int index

                Layout.fillWidth: true
                Layout.preferredWidth: 200
                Layout.columnSpan: index === 2 ? 2 : 1
                control: root.buttons[index]
                kind: ["danger", "success", "secondary"][index]
            }
        }
    }
}
