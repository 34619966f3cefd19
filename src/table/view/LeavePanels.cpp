/*
 * Asks the player before leaving a table and reports the decision. Three panels share one exit,
 * leaveBy(), which closes the panel and emits the leaving signal the first time only. Whatever
 * opens a panel also runs refresh(), which keeps the question, its Yes button and the result line
 * in step with the home button and the balance.
 */
#include "table/view/LeavePanels.h"

#include "platform/device/Platform.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/storage/Preferences.h"
#include "session/PlayerSave.h"
#include "table/protocol/Amounts.h"
#include "table/view/TableSounds.h"

namespace zorvik {

namespace {

constexpr auto promptShownKey = "PermanentPopUpClose";

// The change is the present balance less the one saved before the game, in money or chips by the
// kind of table: 100 before and 130 now is a win of 30.
QString resultText(const LocalSave& save, eTable kind) {
    const bool cash = isCashTable(kind);
    const double change = cash ? save.GetCurrentMoney() - save.GetMoneyBeforeGame()
                               : save.GetCurrentChips() - save.GetChipsBeforeGame();
    // Sums of stakes leave rounding dust, which is no win.
    return QString(change >= 0.005 ? "Win " : "Lose ") + (cash ? "money " : "chips ") + f2(change);
}

} // namespace

LeavePanels::LeavePanels(Platform& platform, PlayerSave& session, TableSounds& sounds, QObject* owner)
    : QObject(owner), log_(platform.log), preferences_(platform.preferences), session_(session),
      sounds_(sounds) {
    LeaveGameYes.onClick([this] { OnHomeButton(); });
    LeaveGameNo.onClick([this] {
        sounds_.ClickCloseSound();
        PanelLeaveGame.SetActive(false);
    });
    // The flags are set before leaveBy(), so they already stand when a slot of the leaving signal
    // runs.
    WithdrawGameYes.onClick([this] {
        session_.values.FirstTimeDepositPromptClose = true;
        session_.values.FirstTimeDepositPrompt = true;
        leaveBy(PanelWithdrawMoney);
    });
    WithdrawGameNo.onClick([this] { OnCloseWithdrawGamePanel(); });
    OutofLimitGameYes.onClick([this] {
        session_.values.OutOfLimitPopUp = true;
        leaveBy(PanelOutOfLimit);
    });
    // Both answers leave the table; only Yes also raises OutOfLimitPopUp.
    OutofLimitGameNo.onClick([this] { leaveBy(PanelOutOfLimit); });
    connect(&homeButton, &Button::interactableChanged, this, &LeavePanels::refresh);
    connect(&session.save, &LocalSave::changed, this, &LeavePanels::refresh);
    // Fills in the question and the Yes button before the first change arrives. No holdsCards
    // function is set yet at this point.
    refresh();
}

void LeavePanels::OnOpenLeaveGamePanel() {
    open(PanelLeaveGame);
}

void LeavePanels::OnHomeButton() {
    // Tested here as well as on the Yes button, since the method is public and can be called
    // without a press.
    if (homeButton.interactable)
        leaveBy(PanelLeaveGame);
}

void LeavePanels::OnOpenWithdrawGamePanel() {
    StaticValues& values = session_.values;
    const int shownBefore = preferences_.GetInt(promptShownKey);
    log_.info(QString("Withdraw prompt due: %1, shown before: %2")
                  .arg(values.FirstTimeDepositPromptOpen)
                  .arg(shownBefore));
    // Two conditions must meet: the stored mark is still 0, and the session has flagged the prompt
    // as due.
    if (shownBefore != 0 || !values.FirstTimeDepositPromptOpen)
        return;
    // The flag and the stored mark change before the panel opens, so a second call returns above.
    values.FirstTimeDepositPromptOpen = false;
    values.FirstTimeDepositPromptClose = true;
    preferences_.SetInt(promptShownKey, 1);
    WinningsText.text = "Your winnings: ₹" + values.WithdrawEarningCount +
                        ". They count each pot you won whole, your own stakes in it too.";
    open(PanelWithdrawMoney);
}

void LeavePanels::OnCloseWithdrawGamePanel() {
    // A call while the panel is closed must not mark the prompt as closed.
    if (!PanelWithdrawMoney.active)
        return;
    session_.values.FirstTimeDepositPromptClose = true;
    PanelWithdrawMoney.SetActive(false);
}

void LeavePanels::OnOpenOutOfLimitPanel(double leastBalance) {
    const QString sign = isCashTable(session_.choice.currentTable) ? "₹" : "";
    OutOfLimitQuestion.text = "This table plays with a balance of at least " + sign + f2(leastBalance) +
                              ": its boot, and half its pot limit. Yours is " + sign +
                              f2(session_.save.GetCurrentMoney()) + ". Add cash, or pick a smaller table.";
    open(PanelOutOfLimit);
}

void LeavePanels::open(Panel& panel) {
    // The panel has to be active before refresh(), which writes the result line only while one of
    // the three is.
    panel.SetActive(true);
    refresh();
}

// The leave button is of use only while the home button is, and the question says so.
void LeavePanels::refresh() {
    LeaveGameYes.interactable = homeButton.interactable;
    // The home button decides first. holdsCards is tested before it is called, because calling an
    // empty std::function throws.
    LeaveQuestion.text = !homeButton.interactable
                             ? "A hand is about to begin. You can leave once the cards are dealt."
                         : holdsCards && holdsCards()
                             ? "You pack your hand and leave. What you have put into the pot stays there."
                             : "You hold no cards in this hand. You leave the table now.";
    if (PanelLeaveGame.active || PanelWithdrawMoney.active || PanelOutOfLimit.active)
        PanelAfterGame.text = resultText(session_.save, session_.choice.currentTable);
}

void LeavePanels::leaveBy(Panel& panel) {
    sounds_.ClickSound();
    panel.SetActive(false);
    // The exchange returns the old value, so only the first call finds false and emits; the flag
    // is not reset here.
    if (!std::exchange(isButtonDown_, true))
        emit leaving();
}

} // namespace zorvik
