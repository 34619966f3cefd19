import QtQuick
import QtQuick.Layouts
import Zorvik.Ui

// Good news: a medal above the children, and one button.
ZDialog {
    id: root

    default property alias lines: column.data
    property string medal: "gift"

    closeButton: false

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 84
        implicitHeight: 84
        radius: 42
        color: Theme.goldWash
        border.width: 2
        border.color: Theme.gold

        ZIcon { anchors.centerIn: parent; name: root.medal; color: Theme.goldLight; size: 46 }
    }
    ColumnLayout { id: column; spacing: Theme.gapSmall }
    ZButton { Layout.fillWidth: true; control: root.dismiss }
}
