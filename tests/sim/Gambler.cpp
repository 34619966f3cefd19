#include "tests/sim/Gambler.h"

#include "table/protocol/Amounts.h"

namespace zorvik::sim {

Gambler::Gambler(test::World& world, const test::Account& account, TableChoice choice)
    : TableClient(world, account), funds(account.wallet.total()), world_(world), choice_(std::move(choice)),
      whim_(world.random), daring_(whim_.Range(0.3, 0.9)), life_(world.scheduler) {
    keepLog = http.recording = session.messages.debug = false;
    chipsGranted = session.save.GetCurrentMoney();
    session.save.SaveNewChips(chipsGranted);
    life_.start(live());
}

Routine Gambler::live() {
    for (;;) {
        // Now and then it dozes through a whole turn, or wakes just as the ring runs out.
        co_await seconds(whim_.chance(0.004) ? whim_.Range(14.0, 28.0) : whim_.Range(0.05, 1.5));
        if (table) {
            act();
            continue;
        }
        // Long enough for its last posts to have arrived.
        co_await seconds(whim_.Range(5.0, 12.0));
        if (table)
            continue;
        topUp();
        session.wallet.RefreshCoins();
        co_await seconds(whim_.Range(0.5, 2.0));
        if (!table)
            goToTable(choice_);
    }
}

void Gambler::topUp() {
    const double enough = std::max({choice_.potLimit, 8 * choice_.bootAmount, 20.0});
    if (standin::inRupees(world_.backend.balances(id).total()) < enough) {
        funds += std::llround(enough * 100);
        world_.backend.fund(id, {.deposit = std::llround(enough * 100)});
    }
    if (const double chips = session.save.GetCurrentChips(); chips < enough) {
        chipsGranted += enough;
        session.save.SaveNewChips(wholePaise(chips + enough));
    }
}

bool Gambler::cannotPlayOn() const {
    const PlayerData& own = seat()->playerData;
    if (choice_.currentTable == eTable::AndarBahar)
        return own.Money + own.AndarBet + own.BaharBet == 0;
    return own.playerType == ePlayerType::PlayerOutOfLimit ||
           (!table->managerInfo.isStartedGame && seat()->balance() <= table->tableInfo.startBoot);
}

void Gambler::act() {
    if (!seat())
        return;
    if (cannotPlayOn() || (!stays && whim_.chance(0.002)))
        return leave();
    if (whim_.chance(0.08))
        see();
    if (whim_.chance(0.01))
        controls().chat.SendMessageEvent("Good luck; you need it");
    // The button is on offer out of turn too, where it must do nothing.
    if (whim_.chance(0.02))
        controls().ShowButton.click();
    if (controls().PanelAcceptSideShow.active && whim_.chance(0.4))
        (whim_.chance(0.6) ? controls().AcceptSide : controls().DeclineSide).click();
    else if (controls().ChaalButton.interactable)
        playTurn();
    else if (table->view.andarBahar.SkipButton.interactable)
        bet();
}

void Gambler::playTurn() {
    LocalPlayer& bar = controls();
    if (whim_.chance(0.3))
        bar.IncreaseBet.click();
    if (whim_.chance(0.05))
        bar.DecreaseBet.click();
    if (whim_.chance(daring_))
        bar.ChaalButton.click();
    else if (bar.ShowButton.interactable && whim_.chance(0.7))
        bar.ShowButton.click();
    else if (whim_.chance(0.5))
        see();
    else
        bar.PackButton.click();
}

void Gambler::bet() {
    AndarBaharBoard& board = table->view.andarBahar;
    const std::array buttons{&board.MoreButton, &board.LessButton, &board.AndarButton, &board.BaharButton,
                             &board.SkipButton};
    buttons[whim_.Range(0, int(buttons.size()))]->click();
}

} // namespace zorvik::sim
