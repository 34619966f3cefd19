#pragma once

#include "platform/ui/Controls.h"
#include "shell/PopupMessage.h"

namespace zorvik {

/// The popup's root and its six windows, of which at most one is on.
class PopupController : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Panel, ErrorWindow, Shown::No)
    ZORVIK_CONTROL(Panel, ConfirmationWindow, Shown::No)
    ZORVIK_CONTROL(Panel, DErrorWindow, Shown::No)
    ZORVIK_CONTROL(Panel, BankWindow, Shown::No)
    ZORVIK_CONTROL(Panel, WithdrawWindow, Shown::No)
    ZORVIK_CONTROL(Panel, WithdrawContinuePopUpWindow, Shown::No)
    ZORVIK_CONTROL(Label, TitleLabel)
    ZORVIK_CONTROL(Label, MessageLabel)
    ZORVIK_CONTROL(Label, TitleLabel_1)
    ZORVIK_CONTROL(Label, MessageLabel_1)
    ZORVIK_CONTROL(Label, DMessageLabel)
    ZORVIK_CONTROL(Label, BankMessageLabel)
    ZORVIK_CONTROL(Label, WithdrawMessageLabel)
    ZORVIK_CONTROL(Label, WithdrawContinueMessageLabel)
    ZORVIK_CONTROL(Button, CloseWindow)
    ZORVIK_CONTROL(Button, YesWindow)
    ZORVIK_CONTROL(Button, WithdrawContinueWindow)
    ZORVIK_CONTROL(Button, WithdrawCancelWindow)
public:
    explicit PopupController(QObject* owner);

    /// The error window, or the confirmation for the title "Logout".
    void ShowMessage(const PopupMessage& message);
    /// The plain window, which has no title.
    void ShowMessage(const PopupMessage& message, int);
    /// 0 is the bank window, anything else the plain one.
    void ShowBankMessage(const PopupMessage& message, int kind);
    /// 0 is the withdraw window, 1 the plain one, 2 asks to continue or cancel.
    void ShowWithdrawMessage(const PopupMessage& message, int kind);

    /// The text on screen; empty when the popup is closed.
    QString shownMessage() const { return active && shownLabel_ ? shownLabel_->text() : QString(); }

signals:
    void logoutConfirmed();

private:
    void open(const PopupMessage& message, Panel* window, Label* label);
    void close();

    std::function<void()> Callback;
    const Label* shownLabel_ = nullptr;
};

} // namespace zorvik
