import QtQuick
import Zorvik.Ui
import Zorvik.Social

// The friends of one user.
ZPage {
    id: root

    required property UserFriendsScreen friends
    required property SocialNavigator navigator

    title: friends.UsernameLabel.text ? "Friends of " + friends.UsernameLabel.text : "Friends"
    margin: 0
    hasBack: true
    onBacked: navigator.back()

    PagedList {
        anchors.fill: parent
        list: root.friends.loader.ScrollView
        emptyIcon: "users"
        emptyTitle: "No friends yet"
        delegate: UserTile {}
    }
}
