import QtQuick
import QtQuick.Templates as T
import Zorvik.Wallet
import Zorvik.Ui

// A money list on recycled rows, with its spinner and its message. Reaching the end pulls for more.
ListView {
    id: root

    required property MoneyList list
    property string emptyIcon: "history"
    // The loaders give heights on a finer scale than the stage's.
    readonly property real rowHeight: list.rowHeight * 0.52

    function pullAtEnd() {
        if (atYEnd && count > 0)
            list.OnPullItem()
    }

    objectName: "moneyList"
    model: list
    reuseItems: true
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    activeFocusOnTab: count > 0
    T.ScrollBar.vertical: ZScrollBar {}
    onAtYEndChanged: Qt.callLater(pullAtEnd)
    onCountChanged: Qt.callLater(pullAtEnd)

    footer: Item {
        width: root.width
        height: visible ? 56 : 0
        visible: root.list.BottomLoading.active

        ZSpinner { anchors.centerIn: parent; size: 26; visible: root.list.waiting }
        ZButton {
            objectName: "showMore"
            anchors.centerIn: parent
            visible: !root.list.waiting
            kind: "ghost"
            text: "Show more"
            onClicked: root.list.OnPullItem()
        }
    }

    Connections {
        target: root.list

        function onPageArrived() { root.pullAtEnd() }
    }
    ZSpinner { anchors.centerIn: parent; visible: root.list.waiting && root.count === 0 }
    ZEmptyState {
        objectName: root.list.MessageLabel.objectName
        anchors.centerIn: parent
        width: Math.min(560, root.width - 40)
        visible: root.list.MessageLabel.active
        iconName: root.emptyIcon
        title: "Nothing to show"
        text: root.list.MessageLabel.text
    }
}
