#include "tests/sim/Gambler.h"

#include "table/protocol/Amounts.h"

namespace zorvik::sim {
namespace {

/// Only winnings can be taken out, and no less than this.
constexpr qint64 smallestWithdrawal = 10'00;

} // namespace

Gambler::Gambler(test::World& world, Cashier& cashier, const test::Account& account, TableChoice choice)
    : id(account.mobile), funds(account.wallet.total()), world_(world), cashier_(cashier),
      choice_(std::move(choice)), name_(account.userName), whim_(world.random),
      daring_(whim_.Range(0.3, 0.9)), app_(std::make_unique<test::TableClient>(world, account)),
      disk_(app_->disk), verificationId_(app_->session.values.mobileVerificationId), life_(world.scheduler) {
    cashier_.funded(id, account.wallet);
    start();
    chipsGranted = app_->session.save.GetCurrentMoney();
    app_->session.save.SaveNewChips(chipsGranted);
    life_.start(live());
}

void Gambler::start() {
    ++runs_;
    app_->keepLog = app_->http.recording = app_->session.messages.debug = false;
    setLinks(links_);
}

void Gambler::setLinks(Links links) {
    links_ = std::move(links);
    if (!app_)
        return;
    app_->dialer.delay = links_.dialDelay;
    app_->http.delay = links_.httpDelay;
    app_->http.intercept = [this](const HttpRequest& request) {
        if (links_.intercept) {
            if (auto instead = links_.intercept(request))
                return instead;
        }
        return cashier_.handle(request);
    };
}

void Gambler::kill(double downSeconds) {
    if (!app_)
        return;
    wasKilled = true;
    // Whatever it had asked of the backend has arrived by now or never will; nobody waits for the answers.
    withdrawing_ = 0;
    // The system closes its connections; whatever it was about to send or hear is lost.
    app_->dialer.cut();
    const double chips = app_->session.save.GetCurrentChips();
    app_.reset();
    life_.after(downSeconds, [this, chips] {
        app_ =
            std::make_unique<test::TableClient>(world_, test::Account{id, name_, {}}, disk_, verificationId_);
        // The app does not read its saved chips back at a start: it begins with a new stack.
        chipsGranted += app_->session.save.GetCurrentChips() - chips;
        start();
    });
}

void Gambler::retire() {
    retired_ = true;
    if (table())
        app_->leave();
}

Routine Gambler::live() {
    for (;;) {
        // Now and then it dozes through a whole turn, or wakes just as the ring runs out.
        co_await seconds(whim_.chance(0.004) ? whim_.Range(14.0, 28.0) : whim_.Range(0.05, 1.5));
        if (retired_ || !app_)
            continue;
        if (table()) {
            act();
            continue;
        }
        // Long enough for its last posts to have arrived.
        co_await seconds(whim_.Range(5.0, 12.0));
        if (!app_ || table() || retired_)
            continue;
        // A start whose sign-in failed ends on the sign-in screen: no table until the player signs in.
        if (app_->session.save.GetUserId().isEmpty()) {
            app_->session.signIn.ZorvikGetUserDetails(id, verificationId_, {});
            continue;
        }
        topUp();
        if (whim_.chance(0.3))
            withdraw();
        while (withdrawing_ > 0)
            co_await seconds(0.5);
        if (!app_ || retired_)
            continue;
        app_->session.wallet.RefreshCoins();
        co_await seconds(whim_.Range(0.5, 2.0));
        if (app_ && !table() && !retired_)
            app_->goToTable(choice_);
    }
}

void Gambler::topUp() {
    const double enough = std::max({choice_.potLimit, 8 * choice_.bootAmount, 20.0});
    if (standin::inRupees(world_.backend.balances(id).total()) < enough) {
        const qint64 more = std::llround(enough * 100);
        // Now and then with a bonus on top of the deposit, as an offer gives it.
        const standin::Balances added{.deposit = more, .bonus = whim_.chance(0.3) ? more / 4 : 0};
        funds += added.total();
        world_.backend.fund(id, added);
        cashier_.funded(id, added);
    }
    if (const double chips = app_->session.save.GetCurrentChips(); chips < enough) {
        chipsGranted += enough;
        app_->session.save.SaveNewChips(wholePaise(chips + enough));
    }
}

/// Asks for some of its winnings, or sometimes for more than those, confirms the question, and sometimes
/// sends the confirmation again.
void Gambler::withdraw() {
    const qint64 winnings = world_.backend.balances(id).winnings;
    const bool greedy = whim_.chance(0.25);
    if (winnings < smallestWithdrawal && !greedy)
        return;
    const qint64 rupees = greedy ? winnings / 100 + whim_.rangeInclusive(1, 100)
                                 : whim_.rangeInclusive(int(smallestWithdrawal / 100), int(winnings / 100));
    WithdrawRefundDetails request{id, QString::number(rupees), "Test Bank", "123456789012", "TEST0001234",
                                  id, "player@example.com",    name_,       "Bankaccount",  0};
    askWithdrawal(request, [this, request](const auto& reply) mutable {
        if (reply.status != "201")
            return;
        request.Tran_Continue = 1;
        confirm(request, whim_.chance(0.3) ? whim_.rangeInclusive(1, 2) : 0);
    });
}

void Gambler::confirm(WithdrawRefundDetails request, int replaysLeft) {
    const qint64 amount = request.amount.toLongLong() * 100;
    // Only the backend's own answer tells: a failed request is answered here with a status of our own, and
    // an app killed on the way never hears at all.
    mayHaveWithdrawn.push_back(amount);
    askWithdrawal(request, [this, request, replaysLeft, amount](const auto& reply) {
        if (reply.status == "200" || reply.status == "420")
            mayHaveWithdrawn.erase(std::ranges::find(mayHaveWithdrawn, amount));
        if (reply.status == "200")
            withdrawn.push_back(amount);
        if (replaysLeft > 0 && app_) {
            ++replays;
            // A replay must be refused: it does not count as a withdrawal of its own.
            askWithdrawal(request, [this, request, replaysLeft](const auto&) {
                if (replaysLeft > 1 && app_) {
                    ++replays;
                    askWithdrawal(request, {});
                }
            });
        }
    });
}

// The withdraw page waits under its spinner, which takes every press, until the answer comes: nobody goes
// to a table with a withdrawal on its way.
void Gambler::askWithdrawal(const WithdrawRefundDetails& request,
                            std::function<void(const WithdrawRefundDetailsResponse&)> then) {
    ++withdrawing_;
    app_->session.wallet.GameWithdrawDetailsAPICall(request, [this, then](const auto& reply) {
        --withdrawing_;
        if (then)
            then(reply);
    });
}

bool Gambler::cannotPlayOn() const {
    const PlayerData& own = seat()->playerData;
    if (choice_.currentTable == eTable::AndarBahar)
        return own.Money + own.AndarBet + own.BaharBet == 0;
    return own.playerType == ePlayerType::PlayerOutOfLimit ||
           (!table()->managerInfo.isStartedGame && seat()->balance() <= table()->tableInfo.startBoot);
}

void Gambler::act() {
    if (!seat())
        return;
    if (cannotPlayOn() || (!stays && whim_.chance(0.002)))
        return app_->leave();
    if (whim_.chance(0.08))
        app_->see();
    LocalPlayer& bar = app_->controls();
    if (whim_.chance(0.01))
        bar.chat.SendMessageEvent("Good luck; you need it");
    // The button is on offer out of turn too, where it must do nothing.
    if (whim_.chance(0.02))
        bar.ShowButton.click();
    if (bar.PanelAcceptSideShow.active && whim_.chance(0.4))
        (whim_.chance(0.6) ? bar.AcceptSide : bar.DeclineSide).click();
    else if (bar.ChaalButton.interactable)
        playTurn();
    else if (table()->view.andarBahar.SkipButton.interactable)
        bet();
}

void Gambler::playTurn() {
    LocalPlayer& bar = app_->controls();
    if (whim_.chance(0.3))
        bar.IncreaseBet.click();
    if (whim_.chance(0.05))
        bar.DecreaseBet.click();
    if (whim_.chance(daring_))
        bar.ChaalButton.click();
    else if (bar.ShowButton.interactable && whim_.chance(0.7))
        bar.ShowButton.click();
    else if (whim_.chance(0.5))
        app_->see();
    else
        bar.PackButton.click();
}

void Gambler::bet() {
    AndarBaharBoard& board = table()->view.andarBahar;
    const std::array buttons{&board.MoreButton, &board.LessButton, &board.AndarButton, &board.BaharButton,
                             &board.SkipButton};
    buttons[whim_.Range(0, int(buttons.size()))]->click();
}

} // namespace zorvik::sim
