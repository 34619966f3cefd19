/*
 * Shows one message at a time in one of six windows under a common root. The Show methods only
 * choose the window and its label; open stores the message's action, fills the label and switches
 * the windows. The close and continue buttons go through close, which runs the stored action,
 * while cancel only hides the root.
 */
#include "shell/PopupController.h"

namespace zorvik {
namespace {
constexpr char logoutTitle[] = "Logout";
}

PopupController::PopupController(QObject* owner) : Panel(owner, "PopupObject", Shown::No) {
    CloseWindow.onClick([this] { close(); });
    WithdrawContinueWindow.onClick([this] { close(); });
    WithdrawCancelWindow.onClick([this] { active = false; });
    YesWindow.onClick([this] {
        // The title set by ShowMessage tells which question is being answered, so this button has
        // an effect only under "Logout".
        if (TitleLabel.text() == logoutTitle)
            emit logoutConfirmed();
    });
}

void PopupController::ShowMessage(const PopupMessage& message) {
    // Only this overload writes the titles; the other windows leave the previous ones in place.
    TitleLabel.text = TitleLabel_1.text = message.Title;
    MessageLabel_1.text = message.Message;
    open(message, message.Title == logoutTitle ? &ConfirmationWindow : &ErrorWindow, &MessageLabel);
}

void PopupController::ShowMessage(const PopupMessage& message, int) {
    open(message, &DErrorWindow, &DMessageLabel);
}

void PopupController::ShowBankMessage(const PopupMessage& message, int kind) {
    if (message.Message.isEmpty())
        open(message, nullptr, nullptr);
    else if (kind == 0)
        open(message, &BankWindow, &BankMessageLabel);
    else
        ShowMessage(message, kind);
}

void PopupController::ShowWithdrawMessage(const PopupMessage& message, int kind) {
    // Kinds outside 0 to 2 are treated like an empty text: no window is chosen.
    if (message.Message.isEmpty() || kind < 0 || kind > 2)
        open(message, nullptr, nullptr);
    else if (kind == 0)
        open(message, &WithdrawWindow, &WithdrawMessageLabel);
    else if (kind == 2)
        open(message, &WithdrawContinuePopUpWindow, &WithdrawContinueMessageLabel);
    else
        ShowMessage(message, kind);
}

void PopupController::open(const PopupMessage& message, Panel* window, Label* label) {
    Callback = message.Callback;
    shownLabel_ = label;
    if (label)
        label->text = message.Message;
    // A null window matches none of the six, so all of them go off while the root still turns on.
    for (Panel* each : {&ErrorWindow, &ConfirmationWindow, &DErrorWindow, &BankWindow, &WithdrawWindow,
                        &WithdrawContinuePopUpWindow})
        each->active = each == window;
    active = true;
}

void PopupController::close() {
    // A second click on a window that is fading out must not confirm a withdrawal twice.
    if (!active)
        return;
    // A copy, because the action may show another message and so replace the stored one.
    if (const auto action = Callback)
        action();
    active = false;
}

} // namespace zorvik
