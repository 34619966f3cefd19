import QtQuick
import Zorvik.Shell
import Zorvik.Ui

// The popup's six windows. Each dims the screen itself, so a root without a window blocks nothing.
Item {
    id: root

    required property PopupController popup

    ZLazy {
        control: root.popup.ErrorWindow

        sourceComponent: MessageWindow {
            title: root.popup.TitleLabel.text
            iconName: title === "Success" ? "success" : title === "Error" ? "warning" : "info"
            iconColor: title === "Success" ? Theme.success : title === "Error" ? Theme.danger : Theme.gold
            label: root.popup.MessageLabel
            dismiss: root.popup.CloseWindow
        }
    }
    ZLazy {
        control: root.popup.ConfirmationWindow

        sourceComponent: MessageWindow {
            title: root.popup.TitleLabel_1.text
            iconName: "logout"
            label: root.popup.MessageLabel_1
            dismiss: root.popup.CloseWindow
            accept: root.popup.YesWindow
        }
    }
    ZLazy {
        control: root.popup.DErrorWindow
        sourceComponent: MessageWindow { label: root.popup.DMessageLabel; dismiss: root.popup.CloseWindow }
    }
    ZLazy {
        control: root.popup.BankWindow

        sourceComponent: MessageWindow {
            title: "Payout details"
            iconName: "bank"
            label: root.popup.BankMessageLabel
            dismiss: root.popup.CloseWindow
        }
    }
    ZLazy {
        control: root.popup.WithdrawWindow

        sourceComponent: MessageWindow {
            title: "Withdrawal"
            iconName: "wallet"
            label: root.popup.WithdrawMessageLabel
            dismiss: root.popup.CloseWindow
        }
    }
    ZLazy {
        control: root.popup.WithdrawContinuePopUpWindow

        sourceComponent: MessageWindow {
            title: "Confirm withdrawal"
            iconName: "wallet"
            label: root.popup.WithdrawContinueMessageLabel
            dismiss: root.popup.WithdrawCancelWindow
            dismissText: "Cancel"
            accept: root.popup.WithdrawContinueWindow
            acceptText: "Continue"
        }
    }
}
