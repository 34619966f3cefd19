import QtQuick
import QtQuick.Layouts
import Zorvik.Wallet
import Zorvik.Ui

TabbedPage {
    id: root

    required property ReferPanel panel

    title: "Refer a friend"
    tabs: panel.Panel_ReferAFriend
    overviewTitle: "Invite"
    overviewIcon: "user-add"
    statementTitle: "My friends"
    statement: panel.ReferListLoader
    columns: ["Joined", "Name", "User name", "Your bonus (₹)", "Days left"]

    overview: Item {
        ZCard {
            anchors.fill: parent
            anchors.rightMargin: sharing.width + Theme.gap

            ColumnLayout {
                id: story

                anchors.fill: parent
                anchors.margins: Theme.gapLarge
                spacing: Theme.gap

                ZPicture {
                    Layout.fillWidth: true
                    Layout.preferredHeight: story.width * 3 / 8
                    control: root.panel.ReferBanner
                    visible: !empty
                    radius: Theme.radius
                }
                Repeater {
                    model: ["Send your code to a friend.", "Your friend enters it when signing up.",
                            "Your bonus arrives with their first deposit."]

                    RowLayout {
                        id: step

                        required property int index
                        required property string modelData

                        Layout.fillHeight: true
                        Layout.maximumHeight: 1000
                        spacing: Theme.gap

                        ZBadge {
                            implicitHeight: 30
                            text: step.index + 1
                            color: Theme.goldWash
                            ink: Theme.gold
                        }
                        ZLabel { Layout.fillWidth: true; text: step.modelData; size: Theme.subtitle }
                    }
                }
            }
        }
        ZCard {
            id: sharing

            anchors.right: parent.right
            width: 318
            height: parent.height
            accent: true

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.gapLarge
                spacing: Theme.gap

                ZLabel { text: "Your referral code"; muted: true }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 68
                    radius: Theme.radius
                    color: Theme.sunken
                    border.color: Theme.goldLine

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 16
                        anchors.rightMargin: 8

                        ZLabel {
                            Layout.fillWidth: true
                            control: root.panel.ReferralCode
                            size: Theme.headline
                            fontSizeMode: Text.HorizontalFit
                            color: Theme.gold
                            strong: true
                        }
                        ZIconButton { control: root.panel.CopyReferralCode; kind: "ghost"; iconName: "copy" }
                    }
                }
                Item { Layout.fillHeight: true }
                ZButton {
                    Layout.fillWidth: true
                    control: root.panel.ReferBySms
                    kind: "secondary"
                    iconName: "sms"
                }
                ZButton {
                    Layout.fillWidth: true
                    control: root.panel.ReferByChat
                    kind: "secondary"
                    iconName: "chat"
                }
                ZButton { Layout.fillWidth: true; control: root.panel.shareButton; iconName: "share" }
            }
        }
    }
}
