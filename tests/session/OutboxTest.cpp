#include "platform/engine/Json.h"
#include "platform/storage/Journal.h"
#include "tests/support/Player.h"

#include <gmock/gmock.h>

namespace zorvik::test {
namespace {

using testing::ElementsAre;

/// A signed-in session whose next bets can outlive it: the journal stays with the phone.
struct Outbox : testing::Test {
    Outbox() { signIn(world, *session, account); }

    void post(const QString& bidType, double amount, const QString& sign) {
        session->table.CallUpdateAmount2(amount, "room7", sign, bidType, "P", "1", "round1");
    }
    /// A start of the application on the same storage.
    void restart() {
        session.reset();
        session.emplace(phone.platform);
    }
    QStringList eventsSent() const {
        QStringList events;
        for (const HttpRequest& request : phone.http.sentTo("nextbit"))
            events << json::read<NextBit>(request.body)->EventID;
        return events;
    }
    QStringList booked() {
        QStringList found;
        for (const standin::Bet& bet : world.backend.bets())
            found << bet.type;
        return found;
    }
    Journal& journal() { return phone.journals.open("next-bets.journal"); }

    World world;
    Phone phone{world};
    Account account;
    std::optional<PlayerSave> session{phone.platform};
};

TEST_F(Outbox, ABetIsKeptFromBeforeItLeavesUntilItIsAnsweredAcrossARestartAndInOrder) {
    session->choice.currentTable = eTable::Standard;
    phone.http.fail("nextbit");
    post("Boot", 1, "-");
    ASSERT_THAT(eventsSent(), ElementsAre("round1/9876543210/Boot"));
    EXPECT_TRUE(journal().lines().join().contains("round1/9876543210/Boot"));
    post("Winner", 2, "+");
    world.advance(0.1);
    EXPECT_EQ(eventsSent().size(), 1);

    // Each failure waits longer before the same event goes again; a connection that is back ends the wait.
    world.advance(1 + 2 + 4 - 0.2);
    EXPECT_EQ(eventsSent().size(), 3);
    session->nextBets.retryNow();
    EXPECT_EQ(eventsSent().size(), 4);
    EXPECT_EQ(eventsSent().count(eventsSent().first()), 4);
    EXPECT_THAT(booked(), ElementsAre());

    // The process ends with both unanswered; the next start sends them, in order, once each.
    restart();
    session->values.UserId = account.mobile;
    phone.http.restore();
    world.settle();
    EXPECT_THAT(booked(), ElementsAre("Boot", "Winner"));
    EXPECT_EQ(session->nextBets.waiting(), 0);
    EXPECT_TRUE(journal().lines().isEmpty());
    // The round held the boot alone, so the win of 2 brought back that 1 and no more.
    EXPECT_EQ(session->values.TotalEarningAmount, 1000);
    restart();
    world.settle();
    EXPECT_EQ(eventsSent().size(), 6);
}

TEST_F(Outbox, OnlyARequestThatMayGoThroughAnotherTimeIsRepeated) {
    const struct {
        HttpResponse response;
        int sends;
    } cases[] = {
        {{.networkError = "Connection refused"}, 4},
        {{.status = 503, .body = R"({"status":"200"})"}, 4},
        {{.status = 429}, 4},
        {{.status = 400, .body = "Missing or invalid: EventID"}, 1},
        {{.status = 200, .body = R"({"status":"409","message":"no stake in this round"})"}, 1},
        {{.status = 200, .body = R"({"status":"200"})"}, 1},
        {{.status = 200, .body = "<html>"}, 1},
    };
    int round = 0;
    for (const auto& [response, sends] : cases) {
        phone.http.answer("nextbit", response);
        const size_t before = phone.http.sentTo("nextbit").size();
        session->table.CallUpdateAmount2(1, "room7", "-", "Boot", "P", "1", QString::number(++round));
        world.advance(7.5);
        EXPECT_EQ(phone.http.sentTo("nextbit").size() - before, size_t(sends)) << response.body.toStdString();
        phone.http.restore();
        world.advance(30);
        EXPECT_EQ(session->nextBets.waiting(), 0);
    }
}

TEST_F(Outbox, ABetAnsweredAfterALogoutLeavesTheOutboxAndTheNextOneGoes) {
    session->choice.currentTable = eTable::Standard;
    phone.http.delay = [] { return 1.0; };
    post("Boot", 1, "-");
    session->values.resetForLogout();
    world.advance(2.5);
    EXPECT_EQ(session->nextBets.waiting(), 0) << "an answer of the last session still ends its bet";
    session->values.UserId = account.mobile; // signed in again
    post("Chaal", 1, "-");
    world.advance(2.5);
    EXPECT_THAT(booked(), ElementsAre("Boot", "Chaal"));
}

TEST_F(Outbox, BetsKeptForOthersAreThoseOfTheLastRoundsLessWhatWasPostedAndTheNextStartPostsThem) {
    const auto stake = [&](const QString& round, const QString& mobile) {
        return session->table.makeNextBit(mobile, 1, "room7", "-", "Boot", "P", "1", round,
                                          TableApi::eventId(round, mobile, "S0"));
    };
    session->choice.currentTable = eTable::Standard;
    phone.http.fail("nextbit");
    post("Boot", 1, "-");
    for (const char* round : {"r1", "r2", "r3", "r4"})
        session->keptBets.keep(stake(round, "9000000001"));
    session->keptBets.keep(stake("r4", "9000000002"));
    session->keptBets.post({stake("r3", "9000000001")});
    world.advance(0.5);

    // The app dies with its own boot and that post unanswered; the next start sends each once, its own first.
    const qsizetype before = eventsSent().size();
    restart();
    phone.http.restore();
    world.settle();
    EXPECT_THAT(eventsSent().mid(before),
                ElementsAre("round1/9876543210/Boot", "r3/9000000001/S0", "r2/9000000001/S0",
                            "r4/9000000001/S0", "r4/9000000002/S0"));
    EXPECT_THAT(phone.journals.open("bets-on-behalf.journal").lines(), ElementsAre());
    restart();
    world.settle();
    EXPECT_EQ(eventsSent().size(), before + 5);
}

// The backend answers a repeated event as it answered it first. A master booked these two stakes for a seat
// that had gone; the user's own outbox sends them later, so the first answer tells a wallet from before the
// second stake. The session takes no wallet from an answer while a later movement of the user still waits.
TEST_F(Outbox, AnAnswerThatNobodyWaitsForTellsTheWalletOnlyWhenNoLaterMovementOfTheUserWaits) {
    session->choice.currentTable = eTable::Standard;
    Player master{world, {"9000000002", "bob"}};
    master.session.choice.currentTable = eTable::Standard;
    for (const auto& [bidType, amount] : {std::pair{"Boot", 1.0}, {"Chaal", 2.0}})
        master.session.table.CallUpdateAmountForDestroyCallByMaster(account.mobile, amount, "room7", "-",
                                                                    bidType, "P", "1", "round1");
    world.settle();
    session->wallet.RefreshCoins();
    world.settle();
    const double truth = standin::inRupees(world.backend.balances(account.mobile).total());
    ASSERT_EQ(session->values.TotalEarningAmount, truth);

    phone.http.delay = [] { return 0.5; };
    post("Boot", 1, "-");
    post("Chaal", 2, "-");
    for (int step = 0; step < 8; ++step) {
        world.advance(0.3);
        EXPECT_EQ(session->values.TotalEarningAmount, truth) << "at " << world.scheduler.now();
    }
    EXPECT_EQ(session->nextBets.waiting(), 0);
    EXPECT_THAT(booked(), ElementsAre("Boot", "Chaal"));
}

// A stake taken at the table may still wait for the backend when its player asks for winnings: say the app
// was killed with it unsent and started again. Were the withdrawal taken first, the wallet could no longer
// cover the stake, and the backend would pay the win in full for a pot that lacks it.
TEST_F(Outbox, AWithdrawalGoesOnlyOnceTheStakesOfItsWalletBeforeItAreAnswered) {
    Player winner{world, {"9000000005", "dan", {.winnings = standin::rupees(50)}}};
    PlayerSave& app = winner.session;
    app.choice.currentTable = eTable::Standard;
    winner.http.fail("nextbit");
    app.table.CallUpdateAmount2(40, "room7", "-", "Chaal", "P", "1", "round1");

    WithdrawRefundDetails withdrawal{.mobile = winner.session.values.UserId,
                                     .amount = "30",
                                     .AccountNumber = "123456789012",
                                     .ifsc_code = "TEST0001234",
                                     .Tran_type = "Bankaccount"};
    // As the withdraw page does: a "201" asks for a confirmation, which goes next.
    QStringList answers;
    std::function<void(const WithdrawRefundDetailsResponse&)> heard = [&](const auto& reply) {
        answers << reply.status;
        withdrawal.Tran_Continue = 1;
        if (reply.status == "201")
            app.wallet.GameWithdrawDetailsAPICall(withdrawal, heard);
    };
    app.wallet.GameWithdrawDetailsAPICall(withdrawal, heard);
    world.advance(10);
    EXPECT_THAT(answers, ElementsAre()) << "the stake is still on its way";

    winner.http.restore();
    app.nextBets.retryNow();
    world.settle();
    // The stake came first, so the winnings left are too few.
    EXPECT_THAT(answers, ElementsAre("420"));
    EXPECT_THAT(booked(), ElementsAre("Chaal"));
    EXPECT_TRUE(world.backend.bets().back().accepted);
    EXPECT_EQ(world.backend.balances(withdrawal.mobile).total(), standin::rupees(10));
}

} // namespace
} // namespace zorvik::test
