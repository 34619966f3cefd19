/*
 * Turns the own turn into an action bar, and presses into signals that others carry out.
 * ActivateAllButtons() opens a turn from the seat's stake, limit and seen state, and
 * DeactivateAllButtons() ends it. Without a seat stake() gives 0 and hasSeen() gives false, so the
 * labels can be written before attach(). The buttons hold state too: the text of ShowButton and
 * the enabled state of DecreaseBet are read back by other methods.
 */
#include "table/view/LocalPlayer.h"

#include "platform/device/Platform.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "session/PlayerSave.h"
#include "table/protocol/Amounts.h"
#include "table/protocol/PlayerData.h"
#include "table/protocol/TableEvents.h"
#include "table/view/TableSounds.h"

namespace zorvik {

namespace {

constexpr auto showText = "Show";
constexpr auto sideShowText = "Side Show";

} // namespace

LocalPlayer::LocalPlayer(Platform& platform, PlayerSave& session, TableSounds& sounds)
    : Component(platform.scheduler), leave(platform, session, sounds, this), chat(platform.log, this),
      log_(platform.log), sounds_(sounds), kind_(session.choice.currentTable) {
    ShowButton.onClick([this] { OnSeenCard(); });
    ChaalButton.onClick([this] { OnChaal(); });
    IncreaseBet.onClick([this] { OnIncreaseBet(); });
    DecreaseBet.onClick([this] { OnDecreaseBet(); });
    PackButton.onClick([this] { OnPack(); });
    AcceptSide.onClick([this] { OnAcceptSideShow(); });
    DeclineSide.onClick([this] { OnDeclineSideShow(); });
    connect(&leave, &LeavePanels::leaving, this, &LocalPlayer::leaveRequested);
    leave.holdsCards = [this] { return seat() && seat_->data().isInHand() && seat_->data().hasHand(); };
    // Chat needs a seat, whose id is joined to the text; without one the message is dropped.
    connect(&chat, &TableChat::said, this, [this](int eventCode, const QString& text) {
        if (seat())
            emit chatSent(eventCode, SignedText{text, seat_->data()._DeviceID}.join());
    });
    DeactivateAllButtons();
}

// Keeps the seat twice: the QPointer turns null when the object is destroyed, and the plain
// pointer gives access to its methods. Go through seat() before using seat_, which is not reset.
void LocalPlayer::attach(Sitter& seat) {
    seat_ = &seat;
    seatObject_ = &seat.object();
}

void LocalPlayer::ActivateAllButtons(bool changeToShowButton) {
    ActionBar.SetActive(true);
    ShowButton.interactable = false;
    ChaalButton.interactable = true;
    if (!seat())
        return;
    const double limit = seat_->GetChallLimit();
    // A limit of 0 puts no bound on raising here; otherwise the stake must still be below it.
    IncreaseBet.interactable = limit == 0 || stake() < limit;
    DecreaseBet.interactable = false;
    PackButton.interactable = true;
    // Compares with Money on a cash table and with Chips on others. A stake equal to the balance
    // still plays; 20 against 15 packs.
    if (movesBalances(kind_) && stake() > (isCashTable(kind_) ? seat_->data().Money : seat_->data().Chips))
        OnPack();

    if (!hasSeen())
        TextShowButtonToSeen();
    // The text comes before SeenCardText(), because offerShow() reads it to tell a show from a
    // side show.
    ShowButton.text = changeToShowButton ? showText : sideShowText;
    if (changeToShowButton)
        ShowButton.interactable = true;
    else
        SeenCardText();
    sounds_.OnYourTurnSound();
}

void LocalPlayer::DeactivateAllButtons() {
    // Disabling DecreaseBet also ends a doubling, so the label written below shows the plain stake
    // again.
    for (Button* button : {&ShowButton, &ChaalButton, &IncreaseBet, &DecreaseBet, &PackButton})
        button->interactable = false;
    ActionBar.SetActive(false);
    if (seat() && seat_->data().isInGame() && (hasSeen() || movesBalances(kind_)))
        TextCurrebyBoot(stake());
}

// Pass the plain stake, not a doubled one: while the minus button is enabled, 10 goes to capped()
// as 20.
void LocalPlayer::TextCurrebyBoot(double stake) {
    // The minus button is enabled for just as long as a doubling stands, also when the stake changes under
    // it.
    if (DecreaseBet.interactable && seat())
        stake = capped(2 * stake, seat_->GetChallLimit());
    ChaalButton.text = (hasSeen() ? "Chaal\n" : "Blind\n") + f2(stake);
}

void LocalPlayer::TextShowButtonToSeen() {
    ChaalButton.text = "Blind\n" + f2(stake());
}

void LocalPlayer::SeenCardText() {
    if (hasSeen())
        offerShow();
    // A blind player's label is left alone while PackButton is enabled, that is, during the own
    // turn.
    if (hasSeen() || !PackButton.interactable)
        TextCurrebyBoot(stake());
}

// 1 stands for a show and any other value for a side show; the text is set first because
// offerShow() reads it.
void LocalPlayer::ReplaceSidewithShow(int value) {
    ShowButton.text = value == 1 ? showText : sideShowText;
    if (seat())
        offerShow();
}

// Needs an attached seat unless the text is "Show", since only a side show asks the seat for
// permission.
void LocalPlayer::offerShow() {
    ShowButton.interactable = ShowButton.text() == showText || seat_->sideShowAllowed();
}

void LocalPlayer::OnChaal() {
    // The bar closes before the signal, so a turn that a slot opens in response stays open.
    DeactivateAllButtons();
    emit chaalRequested();
    if (hasSeen())
        sounds_.OnChaalSound();
    else
        sounds_.OnBlindSound();
}

void LocalPlayer::OnPack() {
    DeactivateAllButtons();
    emit packRequested();
    sounds_.OnPackSound();
}

void LocalPlayer::OnIncreaseBet() {
    // Raising is one step: plus goes off either way, and minus comes on only if the seat allows
    // it.
    const bool allowed = seat() && seat_->CanIncreaseBoot();
    IncreaseBet.interactable = false;
    DecreaseBet.interactable = allowed;
    if (!allowed)
        return;
    // Minus is already enabled here, which makes this label show the doubled stake.
    TextCurrebyBoot(stake());
    sounds_.OnPlusSound();
    emit increaseRequested();
}

void LocalPlayer::OnDecreaseBet() {
    IncreaseBet.interactable = true;
    // Disabled before the label is written, so that the text returns to the plain stake.
    DecreaseBet.interactable = false;
    TextCurrebyBoot(stake());
    sounds_.OnMinusSound();
    emit decreaseRequested();
}

void LocalPlayer::OnSeenCard() {
    emit showRequested();
    sounds_.OnSeenSound();
}

void LocalPlayer::StarSideShow() {
    log_.info("StarSideShow  ");
    SetLocalInfoText("start side show");
    PanelAcceptSideShow.SetActive(true);
    sounds_.OnSideShowSound();
}

void LocalPlayer::WaitForSixSecond() {
    // Once an answer has closed the panel, a late call does nothing and no second answer goes out.
    if (PanelAcceptSideShow.active)
        OnDeclineSideShow();
}

void LocalPlayer::answerSideShow(bool accepted) {
    // Closes the panel before the answer is emitted, so WaitForSixSecond() called from a slot
    // finds it closed.
    PanelAcceptOff();
    emit sideShowAnswered(accepted);
    if (!accepted)
        sounds_.OnSideShowRefuseSound();
}

void LocalPlayer::SetLocalInfoText(const QString& text) {
    textLocalInfo.text = text;
    textLocalInfo.SetActive(true);
    after(1.5, [this] { textLocalInfo.SetActive(false); });
}

double LocalPlayer::stake() const {
    return seat() ? seat_->data().currentBootPlayer : 0;
}

bool LocalPlayer::hasSeen() const {
    return seat() && seat_->data().IsSeenCard;
}

} // namespace zorvik
