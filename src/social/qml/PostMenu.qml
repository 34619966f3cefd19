import QtQuick
import Zorvik.Social

BottomSheet {
    id: root

    required property FeedPopupViewController menu

    title: "Post"
    onDismissed: menu.HideWindows()

    SheetAction { objectName: "deletePost"; iconName: "trash"; danger: true; text: "Delete post"; onClicked: root.menu.OnDeletePost() }
}
