import QtQuick
import QtQuick.Layouts
import Zorvik.Ui

// A title and `sections`, each a heading with its paragraph.
ZScroll {
    id: root

    property string title
    property var sections: []

    spacing: 14

    ZLabel { text: root.title; size: Theme.subtitle; strong: true }

    Repeater {
        model: root.sections.length

        ColumnLayout {
            required property int index
            spacing: 4
            ZLabel { text: root.sections[index][0]; color: Theme.gold; strong: true }
            ZLabel { Layout.fillWidth: true; text: root.sections[index][1]; muted: true; wrap: true; lineHeight: 1.1 }
        }
    }
}
