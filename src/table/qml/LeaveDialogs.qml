import QtQuick
import Zorvik.Ui

Item {
    id: root

    required property var leave

    anchors.fill: parent

    ZLazy {
        control: root.leave.PanelWithdrawMoney
        sourceComponent: LeaveDialog {
            title: "Withdraw your winnings?"
            iconName: "trophy"
            question: "You have won enough for your first withdrawal. To make it now, you leave this table."
            note: root.leave.WinningsText
            result: root.leave.PanelAfterGame
            yes: root.leave.WithdrawGameYes
            yesText: "Withdraw"
            no: root.leave.WithdrawGameNo
            noText: "Keep playing"
            dismiss: no
        }
    }
    ZLazy {
        control: root.leave.PanelLeaveGame
        sourceComponent: LeaveDialog {
            title: "Leave the table?"
            iconName: "home"
            question: root.leave.LeaveQuestion.text
            result: root.leave.PanelAfterGame
            yes: root.leave.LeaveGameYes
            yesText: "Leave"
            no: root.leave.LeaveGameNo
            noText: "Stay"
            dismiss: no
        }
    }
    ZLazy {
        control: root.leave.PanelOutOfLimit
        sourceComponent: LeaveDialog {
            title: "Balance too low"
            iconName: "wallet"
            question: root.leave.OutOfLimitQuestion.text
            result: root.leave.PanelAfterGame
            yes: root.leave.OutofLimitGameYes
            yesText: "Add cash"
            no: root.leave.OutofLimitGameNo
            noText: "Go to lobby"
        }
    }
}
