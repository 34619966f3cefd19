/*
 * Runs the betting controls and the card display of an Andar Bahar table. Cards that arrive become
 * picture names, appended to one of two piles, and a press on a side or on Skip becomes one
 * betPlaced signal with a side and an amount. The chosen step outlives a round, and each opening
 * of the controls passes it through choose() again, so that the amount fits the balance of that
 * moment.
 */
#include "table/view/AndarBaharBoard.h"

#include "table/protocol/ManagerInfo.h"
#include "table/protocol/PlayerData.h"
#include "table/view/CardSlot.h"
#include "table/view/LocalPlayer.h"
#include "table/view/TableSounds.h"

namespace zorvik {

namespace {

constexpr std::array amounts{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};
constexpr int firstStep = 3;

QStringList picturesOf(const QList<CardData>& cards) {
    QStringList pictures;
    std::ranges::transform(cards, std::back_inserter(pictures), cardPicture);
    return pictures;
}

} // namespace

AndarBaharBoard::AndarBaharBoard(const LocalPlayer& player, TableSounds& sounds)
    : player_(player), sounds_(sounds), step_(firstStep) {
    AndarButton.onClick([this] { bet(1); });
    BaharButton.onClick([this] { bet(-1); });
    SkipButton.onClick([this] { bet(0); });
    MoreButton.onClick([this] {
        sounds_.OnPlusSound();
        choose(step_ + 1);
    });
    LessButton.onClick([this] {
        sounds_.OnMinusSound();
        choose(step_ - 1);
    });
    AB_ActivateAllButtons(false);
}

void AndarBaharBoard::newRound() {
    AB_ActivateAllButtons(false);
    winner = 0;
    joker = "";
    andar = QStringList();
    bahar = QStringList();
}

void AndarBaharBoard::SetJoker(const CardData& card) {
    joker = cardPicture(card);
}

void AndarBaharBoard::SetAndar(const CardData& card) {
    deal(andar, card);
}

void AndarBaharBoard::SetBahar(const CardData& card) {
    deal(bahar, card);
}

// Replaces the piles instead of adding to them, so a repeated call shows no card twice, and it
// plays no card sounds.
void AndarBaharBoard::catchUp(const ManagerInfo& round) {
    joker = isEmptyCard(round.JokerCard) ? "" : cardPicture(round.JokerCard);
    andar = picturesOf(round.AndarCards);
    bahar = picturesOf(round.BaharCards);
}

void AndarBaharBoard::deal(Observable<QStringList>& pile, const CardData& card) {
    pile = pile() + QStringList{cardPicture(card)};
    sounds_.OnCardSound();
}

void AndarBaharBoard::AB_ActivateAllButtons(bool open) {
    // Without an attached seat a call to open ends as a call to close.
    open = open && player_.seat();
    BetBar.SetActive(open);
    for (Button* button : {&AndarButton, &BaharButton, &SkipButton, &MoreButton, &LessButton})
        button->interactable = open;
    if (!open)
        return;
    // Must follow the loop above, which enables all five buttons; choose() then disables those
    // that the balance rules out.
    choose(step_);
    sounds_.OnYourTurnSound();
}

void AndarBaharBoard::showResult(int result) {
    AB_ActivateAllButtons(false);
    winner = std::clamp(result, -1, 1);
}

void AndarBaharBoard::choose(int step) {
    const double money = player_.seat() ? player_.seat()->data().Money : 0;
    // The amounts ascend, so the count of affordable ones is also the index just past the highest.
    // With 60 the count is 6, and the highest step is 5, which is 50.
    const int affordable = int(std::ranges::count_if(amounts, [money](int each) { return each <= money; }));
    // If nothing is affordable the step is lifted from -1 to 0, and both side buttons go off below
    // while Skip stays as it was.
    step_ = std::max(0, std::min(step, affordable - 1));
    amount = amounts[step_];
    AndarButton.interactable = affordable > 0;
    BaharButton.interactable = affordable > 0;
    LessButton.interactable = step_ > 0;
    MoreButton.interactable = step_ + 1 < affordable;
}

void AndarBaharBoard::bet(int side) {
    // Closes before the signal goes out, so a slot that opens the controls again is not overruled.
    // Closing leaves the amount as it was.
    AB_ActivateAllButtons(false);
    if (side == 0)
        sounds_.ClickSound();
    else
        sounds_.OnChaalSound();
    emit betPlaced(side, side == 0 ? 0 : amount());
}

} // namespace zorvik
