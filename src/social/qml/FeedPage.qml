import QtQuick
import Zorvik.Ui
import Zorvik.Social

// A tab that is one list of posts.
ZPage {
    id: root

    required property FeedScreen feed
    property alias emptyIcon: posts.emptyIcon
    property alias emptyText: posts.emptyText

    margin: 0
    actions: ZIconButton { control: root.feed.RefreshFeed; kind: "ghost"; iconName: "refresh" }

    PagedList {
        id: posts
        objectName: "posts"
        anchors.fill: parent
        list: root.feed.loader.ScrollView
        spacing: Theme.gap
        emptyTitle: "No posts yet"
        delegate: PostCard {}
    }
}
