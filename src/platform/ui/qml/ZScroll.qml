import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A column (its children use Layout.*) that scrolls when it is too tall and follows the keyboard focus.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property Item focused: Window.activeFocusItem

    function holds(item) {
        return item !== null && (item === column || holds(item.parent))
    }

    implicitHeight: column.implicitHeight
    contentHeight: column.implicitHeight
    clip: true
    interactive: contentHeight > height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ZScrollBar {}

    onFocusedChanged: {
        if (!interactive || !holds(focused))
            return
        const top = focused.mapToItem(column, 0, 0).y
        contentY = Math.max(Math.min(contentY, top), top + focused.height - height)
    }

    data: ColumnLayout {
        id: column

        parent: root.contentItem
        width: root.width - 10
        spacing: Theme.gap
    }
}
