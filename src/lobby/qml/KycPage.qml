import QtQuick
import QtQuick.Layouts
import Zorvik.Lobby
import Zorvik.Ui

ColumnLayout {
    id: root

    required property KycTab kyc

    component Review: Row {
        id: review

        property ReviewMarkers markers

        ZBadge { objectName: review.markers.NotVerified.objectName; visible: review.markers.NotVerified.active; text: "Not verified" }
        ZBadge {
            objectName: review.markers.StatusPending.objectName
            visible: review.markers.StatusPending.active
            text: "Pending"
            iconName: "clock"
            color: Theme.gold
            ink: Theme.textOnGold
        }
        ZBadge {
            objectName: review.markers.Verified.objectName
            visible: review.markers.Verified.active
            text: "Verified"
            iconName: "check"
            color: Theme.successFill
        }
    }

    spacing: 8

    ZLabel { Layout.bottomMargin: 6; text: "KYC documents"; size: Theme.subtitle; strong: true }

    AccountRow {
        Layout.fillWidth: true
        control: root.kyc.pan.chooser
        selected: root.kyc.pan.selection.active
        iconName: "id-card"
        text: root.kyc.pan.title
        detail: "Its number and a picture"
        Review { markers: root.kyc.panReview }
    }
    AccountRow {
        Layout.fillWidth: true
        control: root.kyc.AddressBaseButton
        selected: root.kyc.AddressBaseSelected.active
        expanded: root.kyc.AddressDownwardArrow.active
        iconName: "home"
        text: "Proof of address"
        detail: "Any one of four documents"
        Review { markers: root.kyc.addressReview }
    }

    GridLayout {
        visible: root.kyc.KYCDropDownBase.active
        columns: 2
        rowSpacing: 8
        columnSpacing: 8

        Repeater {
            model: root.kyc.addressProofs

            ZButton {
                required property KycDocument modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                control: modelData.chooser
                text: modelData.title
                kind: "secondary"
                size: Theme.body
                iconName: modelData.selection.active ? "check" : "document"
                ink: modelData.selection.active ? Theme.gold : Theme.text
            }
        }
    }

    Item { Layout.fillHeight: true }

    RowLayout {
        spacing: 8
        ZIcon { name: "info"; color: Theme.textMuted; size: 20 }
        ZLabel {
            Layout.fillWidth: true
            text: "Saving a document sends it for review."
            size: Theme.caption
            muted: true
        }
    }
}
