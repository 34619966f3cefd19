#include "platform/engine/Json.h"
#include "platform/storage/Journal.h"
#include "tests/support/Player.h"

#include <QElapsedTimer>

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
    NextBit bet(const QString& bidType, const QString& room = "room7", const QString& mobile = "9876543210") {
        return session->table.makeNextBit(mobile, 1, room, "-", bidType, "P", "1", "round1",
                                          TableApi::eventId("round1", mobile, bidType));
    }
    /// Of the requests sent since the `first`, the addresses of those of the round.
    QStringList addressesOfRound(size_t first) const {
        QStringList addresses;
        for (size_t i = first; i < phone.http.sent.size(); ++i) {
            if (phone.http.sent[i].body.contains("round1/"))
                addresses << phone.http.sent[i].address;
        }
        return addresses;
    }
    qsizetype toastsWith(const QString& words) const { return phone.device.toasts.filter(words).size(); }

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
    EXPECT_FALSE(journal().lines().join().contains("127.0.0.1"))
        << "a line names its endpoint, not the address";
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

// Since these were written, the services moved to another port. Older runs wrote the whole address.
TEST_F(Outbox, ABetLeftByAnEarlierRunGoesToTheAddressSetTodayAndALineOfAnyOtherEndpointIsLeftOut) {
    session->choice.currentTable = eTable::Standard;
    phone.http.fail("nextbit");
    post("Boot", 1, "-");
    world.settle();
    const auto wholeAddress = [&](const QString& address, const NextBit& bet) {
        journal().append('+' + address.toUtf8() + ' ' + json::write(bet));
    };
    wholeAddress("http://127.0.0.1:27600/api/nextbit", bet("Chaal"));
    wholeAddress("https://127.0.0.1:27600/zorvik//api/nextbit", bet("Blind"));
    wholeAddress("https://elsewhere.example/api/withdraw", bet("Winner"));

    ASSERT_EQ(phone.settings.set("backend/base_address", "http://127.0.0.1:27700/"), "");
    const size_t before = phone.http.sent.size();
    restart();
    phone.http.restore();
    world.settle();
    EXPECT_THAT(addressesOfRound(before),
                ElementsAre("http://127.0.0.1:27700//api/nextbit", "http://127.0.0.1:27700/api/nextbit",
                            "http://127.0.0.1:27700//api/nextbit"));
    EXPECT_THAT(booked(), ElementsAre("Boot", "Chaal", "Blind"));
    EXPECT_THAT(journal().lines(), ElementsAre());
}

// The backend fails these the same way every time. It takes no bet of a round quiet for a day, so a bet that
// has failed for a day is given up, and the player hears of it once a run.
TEST_F(Outbox, ABetThatFailsForADayIsGivenUpAndHoldsUpNoneBehindIt) {
    session->choice.currentTable = eTable::Standard;
    phone.http.answer("nextbit", {.status = 500, .body = R"({"status":"500","message":"Internal error"})"});
    post("Boot", 1, "-");
    world.advance(60);
    post("Chaal", 1, "-");
    bool withdrawalWent = false;
    session->nextBets.afterBetsOf(account.mobile, [&] { withdrawalWent = true; });
    world.advance(NextBetOutbox::longestWait - 61);
    EXPECT_EQ(session->nextBets.waiting(), 2);
    world.advance(2);
    EXPECT_EQ(session->nextBets.waiting(), 1) << "the first has failed for a day";
    EXPECT_FALSE(withdrawalWent);
    world.advance(60);
    EXPECT_EQ(session->nextBets.waiting(), 0) << "the second has waited no longer than a day";
    EXPECT_TRUE(withdrawalWent);
    EXPECT_EQ(toastsWith("given up"), 1);
    EXPECT_THAT(journal().lines(), ElementsAre());

    // One left by a run that ended a day ago fails once, and is given up at once.
    post("Blind", 1, "-");
    session.reset();
    world.advance(NextBetOutbox::longestWait);
    session.emplace(phone.platform);
    session->values.UserId = account.mobile;
    world.advance(0.5);
    EXPECT_EQ(session->nextBets.waiting(), 0);
    EXPECT_EQ(toastsWith("given up"), 2);
    phone.http.restore();
    post("Pack", 0, "-");
    world.settle();
    EXPECT_THAT(booked(), ElementsAre("Pack"));
}

// The backend is slow to hear a bet. An attempt that has heard nothing for a minute has failed; the answer
// that comes at last belongs to it, and ends no bet that waits then.
TEST_F(Outbox, AnAttemptThatHearsNothingForAMinuteHasFailedAndItsLateAnswerEndsNoOtherBet) {
    session->choice.currentTable = eTable::Standard;
    bool slow = true;
    phone.http.delay = [&] { return slow ? 100.0 : 0.02; };
    post("Boot", 1, "-");
    world.advance(30);
    slow = false;
    world.advance(32);
    EXPECT_EQ(eventsSent().size(), 2);
    EXPECT_EQ(session->nextBets.waiting(), 0);

    phone.http.intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (!request.body.contains("Blind"))
            return std::nullopt;
        return HttpResponse{.status = 503};
    };
    post("Blind", 1, "-");
    world.advance(40);
    EXPECT_EQ(session->nextBets.waiting(), 1) << "the answer to the boot's first attempt has come";
    phone.http.intercept = {};
    session->nextBets.retryNow();
    world.settle();
    EXPECT_EQ(session->nextBets.waiting(), 0);
    EXPECT_THAT(booked(), ElementsAre("Boot", "Blind"));
}

TEST_F(Outbox, AJournalOfManyBetsLoadsInTimeThatGrowsWithItsLengthAlone) {
    phone.http.fail("nextbit");
    // Of `posted` bets every other one is answered. Gives the milliseconds to the next start.
    const auto startWith = [&](int posted) {
        QList<QByteArray> lines;
        for (int i = 0; i < posted; ++i) {
            NextBit each = bet("Boot");
            each.EventID += QString::number(i);
            lines << "+host:/api/nextbit " + QByteArray::number(world.scheduler.unixMillis()) + ' ' +
                         json::write(each);
            if (i % 2 == 1)
                lines << '-' + each.EventID.toUtf8();
        }
        journal().rewrite(lines);
        QElapsedTimer timer;
        timer.start();
        restart();
        EXPECT_EQ(session->nextBets.waiting(), posted / 2);
        return double(timer.elapsed());
    };
    const double small = startWith(5'000), large = startWith(40'000);
    // Eight times the lines, each looked at once, take eight times as long; looked through, 64 times.
    EXPECT_LT(large / small, 20) << small << " ms against " << large << " ms";
    world.advance(0.1);
    EXPECT_THAT(eventsSent(), ElementsAre("round1/9876543210/Boot0"));
}

// The outbox's disk is full. Its bets are sent all the same, since that is their only chance, and the
// player is told once that they are not safe. A bet kept for another seat stays in its own journal until
// the outbox has it on the disk.
TEST_F(Outbox, ABetThatCannotBeKeptIsSaidToBeSoAndStaysWhereItWasKept) {
    Player other{world, {"9000000002", "bob"}};
    session->choice.currentTable = eTable::Standard;
    journal().full = true;
    post("Boot", 1, "-");
    post("Chaal", 1, "-");
    const NextBit seen = bet("Blind", "room7", "9000000002");
    session->keptBets.keep(seen);
    session->keptBets.postAll();
    world.settle();
    EXPECT_THAT(booked(), ElementsAre("Boot", "Chaal", "Blind"));
    EXPECT_EQ(toastsWith("could not be saved"), 1);
    Journal& keptForOthers = phone.journals.open("bets-on-behalf.journal");
    EXPECT_THAT(keptForOthers.lines(), ElementsAre(json::write(seen)));

    journal().full = false;
    restart();
    world.settle();
    EXPECT_EQ(std::ranges::count(eventsSent(), seen.EventID), 2);
    EXPECT_THAT(keptForOthers.lines(), ElementsAre());
    EXPECT_THAT(booked(), ElementsAre("Boot", "Chaal", "Blind"));
}

TEST_F(Outbox, ABetThatTheDiskHadNoRoomForIsWrittenWithTheNextAndOutlivesTheRun) {
    session->choice.currentTable = eTable::Standard;
    phone.http.fail("nextbit");
    journal().full = true;
    post("Boot", 1, "-");
    journal().full = false;
    post("Chaal", 1, "-");
    const QByteArray lines = journal().lines().join('\n');
    EXPECT_TRUE(lines.contains("round1/9876543210/Boot") && lines.contains("round1/9876543210/Chaal"))
        << lines.toStdString();

    restart();
    phone.http.restore();
    world.settle();
    EXPECT_THAT(booked(), ElementsAre("Boot", "Chaal"));
}

TEST_F(Outbox, BetsKeptForOthersThatTheDiskHadNoRoomForAreWrittenOnceItHas) {
    Journal& keptForOthers = phone.journals.open("bets-on-behalf.journal");
    keptForOthers.full = true;
    session->keptBets.keep(bet("Boot", "room7", "9000000002"));
    keptForOthers.full = false;
    session->keptBets.keep(bet("Chaal", "room7", "9000000002"));
    EXPECT_THAT(keptForOthers.lines(), ElementsAre(json::write(bet("Boot", "room7", "9000000002")),
                                                   json::write(bet("Chaal", "room7", "9000000002"))));
}

TEST_F(Outbox, ABetThatNamesNoRoomIsRefusedHereAndItsPosterHearsSo) {
    std::optional<Outcome<NextBitResponse>> heard;
    std::optional<bool> kept;
    session->table.postSeatBet(
        bet("Boot", ""), [&](const auto& outcome) { heard = outcome; }, [&](bool done) { kept = done; });
    EXPECT_FALSE(heard) << "heard within the call";
    world.settle();
    ASSERT_TRUE(heard);
    EXPECT_FALSE(heard->succeeded);
    EXPECT_EQ(heard->fault, RequestFault::None);
    EXPECT_EQ(kept, true) << "nothing to keep";
    EXPECT_THAT(eventsSent(), ElementsAre());
    EXPECT_EQ(session->nextBets.waiting(), 0);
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
