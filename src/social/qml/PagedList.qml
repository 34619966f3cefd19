import QtQuick
import Zorvik.Ui
import Zorvik.Social

// Draws a recycling list. The delegate declares `required property SomeRow row` and sets its own height.
Item {
    id: root

    required property ScrollViewController list
    property Component delegate
    // Scrolls with the rows, above the first.
    property alias header: heading.sourceComponent
    property real spacing: 8
    property real padding: Theme.gap
    property alias emptyIcon: nothing.iconName
    property alias emptyTitle: nothing.title
    property alias emptyText: nothing.text
    readonly property alias flickable: view

    onSpacingChanged: list.setSpacing(spacing)
    Component.onCompleted: {
        list.setSpacing(spacing)
        view.contentY = -view.topMargin
        view.report()
    }

    Flickable {
        id: view

        // Holds the end in sight while rows are still finding their height.
        property bool pinned: false
        property real headerRoom: 0
        readonly property real end: Math.max(-topMargin, contentHeight + bottomMargin - height)

        function report() {
            root.list.setViewport(contentY + root.padding, height - 2 * root.padding)
        }

        function goToEnd(animated) {
            glide.stop()
            glide.to = end
            if (animated)
                glide.start()
            else
                contentY = end
        }

        function rewind() {
            pinned = false
            glide.stop()
            cancelFlick()
            contentY = -topMargin
            report()
        }

        anchors.fill: parent
        clip: true
        flickableDirection: Flickable.VerticalFlick
        // The rows lie wherever recycling has taken them; the margins carry the bounds along.
        contentHeight: root.list.contentHeight
        topMargin: root.padding + headerRoom - root.list.contentTop
        bottomMargin: root.padding - root.spacing + root.list.contentTop

        onEndChanged: if (pinned) goToEnd(glide.running)
        onHeightChanged: report()
        onHeaderRoomChanged: if (!moving && contentY <= root.list.contentTop) Qt.callLater(rewind)
        onContentYChanged: {
            report()
            if (moving)
                Qt.callLater(root.list.OnScroll)
        }
        onMovementStarted: {
            pinned = false
            glide.stop()
            root.list.OnBeginDrag()
        }
        onDragEnded: root.list.OnEndDrag()
        onMovementEnded: root.list.OnEndDrag()

        Connections {
            target: root.list

            function onTopRequested() { view.rewind() }
            function onBottomRequested(animated) {
                if (view.dragging)
                    return
                view.pinned = true
                view.goToEnd(animated)
            }
        }

        NumberAnimation { id: glide; target: view; property: "contentY"; duration: Theme.quick }

        Loader {
            id: heading
            x: root.padding
            y: root.list.contentTop - view.headerRoom
            width: view.width - 2 * root.padding
            onHeightChanged: view.headerRoom = height > 0 ? height + root.spacing : 0
        }

        Repeater {
            model: root.list.pool

            Item {
                id: slot

                required property ScrollViewItem modelData
                readonly property bool shown: modelData.active
                property Item content

                function build() {
                    if (shown && !content)
                        content = root.delegate.createObject(slot, {row: modelData, width: Qt.binding(() => slot.width)})
                }

                x: root.padding
                y: modelData.top
                width: view.width - 2 * root.padding
                height: content ? content.height : 0
                visible: shown
                onShownChanged: build()
                onHeightChanged: modelData.setHeight(height)
                Component.onCompleted: build()
            }
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: view.headerRoom
        visible: root.list.shownCount === 0

        ZSpinner { anchors.centerIn: parent; visible: root.list.blocked }
        ZEmptyState { id: nothing; objectName: "emptyList"; anchors.centerIn: parent; visible: !root.list.blocked }
    }
}
