#include "standins/backend/Context.h"
#include "tests/standins/backend/BackendFixture.h"

namespace zorvik::test {
namespace {

using standin::Balances;
using standin::Paise;
using standin::rupees;
using State = standin::RoundBooks::State;

struct BackendBooks : BackendFixture {
    BackendBooks() {
        backend.createPlayer(bala, "bala");
        backend.createPlayer(chet, "chet");
        for (const QString& mobile : players)
            backend.fund(mobile, {.deposit = rupees(100)});
    }

    const QJsonObject bet(const QString& mobile, const QString& type, const QString& amount,
                          const QString& round = "r1", const QString& event = {}) {
        QJsonObject body = with(betBody(mobile, type, amount), {{"NewGeneratedId", round}});
        if (!event.isEmpty())
            body["EventID"] = event;
        return post("/api/nextbit", body);
    }
    QString stake(const QString& mobile, const QString& amount, const QString& round = "r1") {
        return status(bet(mobile, "Chaal", amount, round));
    }
    QString win(const QString& mobile, const QString& amount, const QString& round = "r1") {
        return status(bet(mobile, "Winner", amount, round));
    }
    Paise wallet(const QString& mobile) { return backend.balances(mobile).total(); }
    // Of the wallets and the house: what rounds hold is missing until they are won, lost or given back.
    Paise money() {
        Paise sum = backend.houseTotal();
        for (const QString& mobile : players)
            sum += wallet(mobile);
        return sum;
    }
    standin::RoundBooks books(const QString& round = "r1") {
        for (const standin::RoundBooks& each : backend.rounds())
            if (each.id == round)
                return each;
        return {};
    }

    const QString chet = "9000000003";
    const QStringList players{asha, bala, chet};
};

TEST_F(BackendBooks, AWinIsRefusedWhenItsRoundCannotOweIt) {
    stake(asha, "10", "staked");
    stake(bala, "10", "lost");
    bet(asha, "Worst_10", "0", "lost");
    const struct {
        const char* what;
        QString winner;
        QJsonObject reply;
    } cases[] = {
        {"a round nobody staked in", asha, bet(asha, "Winner", "500", "never")},
        {"a room that never held the round", asha,
         post("/api/nextbit", with(betBody(asha, "Winner", "10"),
                                   {{"NewGeneratedId", "staked"}, {"game_room", "elsewhere"}}))},
        {"a winner who did not stake", bala, bet(bala, "Winner", "10", "staked")},
        {"a claim of nothing", asha, bet(asha, "Winner", "0", "staked")},
        {"a round lost to the house", bala, bet(bala, "Winner", "10", "lost")},
    };
    for (const auto& [what, winner, reply] : cases) {
        EXPECT_EQ(status(reply), "409") << what;
        EXPECT_FALSE(reply["message"].toString().isEmpty()) << what;
        // The app takes the wallet from the refusal.
        EXPECT_EQ(reply["data"]["mobile"], winner) << what;
    }
    EXPECT_EQ(wallet(asha), rupees(90));
    EXPECT_EQ(wallet(bala), rupees(90));
    EXPECT_EQ(books("staked").state, State::Open);
}

TEST_F(BackendBooks, TwoStakesPayOneWinOfTheirSum) {
    stake(asha, "10");
    stake(bala, "10");
    EXPECT_EQ(win(asha, "20"), "200");
    EXPECT_EQ(win(asha, "20"), "409");
    EXPECT_EQ(win(bala, "20"), "409");
    EXPECT_EQ(wallet(asha), rupees(110));
    EXPECT_EQ(wallet(bala), rupees(90));
    const auto round = books();
    EXPECT_EQ(round.state, State::Won);
    EXPECT_EQ(round.winner, asha);
    EXPECT_EQ(std::tuple(round.taken, round.paid, round.owed), std::tuple(rupees(20), rupees(20), 0));
}

TEST_F(BackendBooks, AWinAheadOfAStakeIsPaidAsTheStakeArrives) {
    stake(asha, "10");
    EXPECT_EQ(win(asha, "20"), "200");
    EXPECT_EQ(wallet(asha), rupees(100));
    EXPECT_EQ(books().owed, rupees(10));
    EXPECT_EQ(stake(bala, "10"), "200");
    EXPECT_EQ(wallet(asha), rupees(110));
    EXPECT_EQ(books().owed, 0);
    // The pot is complete: a stake more would be money that nobody can win.
    EXPECT_EQ(stake(chet, "10"), "409");
    EXPECT_EQ(wallet(chet), rupees(100));
}

TEST_F(BackendBooks, AnEventIsAppliedOnceAndARepeatGetsTheFirstAnswer) {
    const QJsonObject body = with(betBody(asha, "Chaal", "10"), {{"EventID", "r1/asha/S0"}});
    const QByteArray first = raw("POST", "/api/nextbit", QJsonDocument(body).toJson()).body;
    stake(asha, "5");
    const QByteArray again = raw("POST", "/api/nextbit", QJsonDocument(body).toJson()).body;
    EXPECT_EQ(again, first);
    EXPECT_EQ(QJsonDocument::fromJson(first)["data"]["Deposit_Cash"], 90);
    EXPECT_EQ(wallet(asha), rupees(85));

    // The master may post for a seat whose owner has gone, under the same id.
    EXPECT_EQ(status(bet(asha, "Winner", "10", "round", "round/asha/Winner")), "200");
    EXPECT_EQ(status(bet(asha, "Winner", "10", "round", "round/asha/Winner")), "200");
    EXPECT_EQ(wallet(asha), rupees(95));

    const QJsonObject changed = post("/api/nextbit", with(body, {{"amount", "20"}}));
    EXPECT_EQ(status(changed), "409");
    EXPECT_FALSE(changed["message"].toString().isEmpty());
    for (const QJsonValue& bad : {QJsonValue(""), QJsonValue(QString(201, 'x')), QJsonValue(7)})
        EXPECT_EQ(raw("POST", "/api/nextbit", QJsonDocument(with(body, {{"EventID", bad}})).toJson()).status,
                  400);
    EXPECT_EQ(
        status(post("/api/nextbit", with(body, {{"EventID", QString(200, 'x')}, {"NewGeneratedId", "r2"}}))),
        "200");
    EXPECT_EQ(wallet(asha), rupees(85));
    EXPECT_EQ(backend.bets().size(), 4u);
    EXPECT_EQ(backend.bets().front().eventId, "r1/asha/S0");
}

// A new master posts a computer player's win that it saw, while the boot that it came too late to see waits
// in the old master's outbox. The refusal depends on the order alone, so it is not the event's last word.
TEST_F(BackendBooks, AWinAheadOfItsWinnersStakeIsJudgedAnewWhenItComesAgain) {
    stake(bala, "10");
    const auto winBeforeStake = [&] { return bet(asha, "Winner", "20", "r1", "r1/asha/Winner"); };
    const QJsonObject refused = winBeforeStake();
    EXPECT_EQ(status(refused), "409");
    EXPECT_EQ(refused["data"]["mobile"], asha);
    EXPECT_EQ(status(winBeforeStake()), "409");

    stake(asha, "10");
    EXPECT_EQ(status(winBeforeStake()), "200");
    EXPECT_EQ(status(winBeforeStake()), "200");
    EXPECT_EQ(wallet(asha), rupees(110));
    EXPECT_EQ(books().state, State::Won);
    // Only what moved money, or could not, is in the books: a refusal on the order alone is not.
    QStringList logged;
    for (const standin::Bet& each : backend.bets())
        logged << each.type + (each.accepted ? " taken" : " refused");
    EXPECT_EQ(logged, QStringList({"Chaal taken", "Chaal taken", "Winner taken"}));
}

// The new master that posted the win took the refusal as its answer, and the old master never saw the win:
// the stake that comes last, from the old master's outbox, must bring the win with it.
TEST_F(BackendBooks, AWinAheadOfItsWinnersStakeIsBookedWhenThatStakeComesThoughNobodyPostsItAgain) {
    stake(bala, "10");
    EXPECT_EQ(status(bet(asha, "Winner", "20", "r1", "r1/asha/Winner")), "409");
    // Neither another round's stake nor another player's brings it.
    stake(asha, "10", "r2");
    stake(chet, "10");
    EXPECT_EQ(books().state, State::Open);
    EXPECT_EQ(wallet(asha), rupees(90));

    const QJsonObject staked = bet(asha, "Chaal", "10");
    EXPECT_EQ(books().state, State::Won);
    EXPECT_EQ(wallet(asha), rupees(80 + 20));
    // The stake's answer tells the wallet with the win, since the app takes it.
    EXPECT_EQ(staked["data"]["Deposit_Cash"].toDouble() + staked["data"]["Wining_Cash"].toDouble(), 100);
    // A repeat gets the answer of the win as it was booked, and moves nothing.
    EXPECT_EQ(status(bet(asha, "Winner", "20", "r1", "r1/asha/Winner")), "200");
    EXPECT_EQ(wallet(asha), rupees(100));
    EXPECT_EQ(std::ranges::count(backend.bets(), "Winner", &standin::Bet::type), 1);
}

// Both boots of a two-seat hand may still wait in the old master's outbox when the new master posts the win.
TEST_F(BackendBooks, AWinAheadOfEveryStakeOfItsRoundIsBookedAsTheStakesCome) {
    EXPECT_EQ(status(bet(asha, "Winner", "20", "r1", "r1/asha/Winner")), "409");
    EXPECT_EQ(stake(asha, "10"), "200");
    EXPECT_EQ(books().state, State::Won);
    EXPECT_EQ(wallet(asha), rupees(100));
    EXPECT_EQ(stake(bala, "10"), "200");
    EXPECT_EQ(wallet(asha), rupees(110));
    EXPECT_EQ(std::tuple(books().taken, books().paid, books().owed), std::tuple(rupees(20), rupees(20), 0));
}

TEST_F(BackendBooks, ALostPotGoesToTheHouseWithEveryLaterStake) {
    stake(asha, "10");
    stake(bala, "10");
    EXPECT_EQ(status(bet(chet, "Worst_20", "0")), "200");
    EXPECT_EQ(stake(chet, "5"), "200");
    EXPECT_EQ(win(asha, "25"), "409");
    EXPECT_EQ(backend.houseTotal(), rupees(25));
    const auto round = books();
    EXPECT_EQ(round.state, State::Lost);
    EXPECT_EQ(std::tuple(round.taken, round.house, round.paid), std::tuple(rupees(25), rupees(25), 0));
    // A round that nobody has staked in yet can be lost too: its stakes are still on their way.
    EXPECT_EQ(status(bet(chet, "Worst_10", "0", "r2")), "200");
    stake(asha, "10", "r2");
    EXPECT_EQ(backend.houseTotal(), rupees(35));
    EXPECT_EQ(money(), rupees(300));
}

TEST_F(BackendBooks, AQuietRoundIsGivenBackIntoThePartsItCameFrom) {
    backend.fund(asha, {.winnings = rupees(10), .bonus = rupees(5)});
    stake(asha, "12");
    stake(asha, "100");
    stake(bala, "10");
    stake(chet, "10", "won");
    win(chet, "20", "won");
    stake(bala, "15", "won"); // 10 for the win, 5 over
    world.advance(standin::Context::day - 3600);
    stake(chet, "10", "late");
    EXPECT_EQ(books().state, State::Open);

    // The backend's hourly round does it.
    world.advance(3600);
    EXPECT_EQ(books().state, State::Returned);
    EXPECT_EQ(backend.balances(asha),
              (Balances{.deposit = rupees(100), .winnings = rupees(10), .bonus = rupees(5)}));
    EXPECT_EQ(wallet(bala), rupees(90));
    EXPECT_EQ(wallet(chet), rupees(100));
    EXPECT_EQ(books().returned, rupees(122));
    EXPECT_EQ(books("won").returned, rupees(5));
    EXPECT_EQ(books("late").state, State::Open);
    EXPECT_EQ(win(asha, "122"), "409");
    EXPECT_EQ(stake(bala, "1"), "409");
    EXPECT_EQ(money() + books("late").held(), rupees(315));
}

TEST_F(BackendBooks, TellsAStakerWhatBecameOfTheStakesOfAHandCutOff) {
    const auto heldFor = [&](const QString& mobile) { return get("/api/openrounds?mobile=" + mobile); };
    bet(asha, "Boot", "1");
    stake(asha, "2");
    stake(bala, "1");
    stake(asha, "5", "won");
    stake(bala, "1", "won");
    win(bala, "6", "won");
    const qint64 lastBet = world.backend.rounds().front().lastActivity;

    const QJsonArray open = heldFor(asha)["data"].toArray();
    ASSERT_EQ(open.size(), 1) << "a won round holds nothing of its losers";
    EXPECT_EQ(open[0].toObject(), (QJsonObject{{"game_room", "room"},
                                               {"NewGeneratedId", "r1"},
                                               {"bootamount", 1.0},
                                               {"staked", 3.0},
                                               {"returned", 0.0},
                                               {"state", "open"},
                                               {"last_bet", lastBet},
                                               {"returns_by", lastBet + standin::Context::day + 3600}}));
    EXPECT_EQ(heldFor(chet)["data"].toArray(), QJsonArray());
    EXPECT_EQ(status(heldFor("9000000009")), "404");

    world.advance(standin::Context::day + 3600);
    const QJsonObject back = heldFor(asha)["data"][0].toObject();
    EXPECT_EQ(back["state"], "returned");
    EXPECT_EQ(back["returned"].toDouble(), 3);
    EXPECT_EQ(back["returns_by"], back["last_bet"]);
    EXPECT_EQ(heldFor(bala)["data"][0]["returned"].toDouble(), 1);
    world.advance(2 * standin::Context::day);
    EXPECT_EQ(heldFor(asha)["data"].toArray(), QJsonArray()) << "long given back";
}

TEST_F(BackendBooks, ARoundQuietForADayTakesNoBetAndItsEventsAreForgotten) {
    const QJsonObject body = with(betBody(asha, "Chaal", "10"), {{"NewGeneratedId", "r1"}});
    const QByteArray first = raw("POST", "/api/nextbit", QJsonDocument(body).toJson()).body;
    stake(bala, "10", "short");
    win(bala, "30", "short"); // 20 are still to come
    EXPECT_EQ(stake(chet, "0", "short"), "409");

    world.advance(standin::Context::day);
    EXPECT_EQ(books("r1").state, State::Returned);
    EXPECT_EQ(wallet(asha), rupees(100));
    // Remembered a while longer: a repeat is answered as before and moves nothing.
    EXPECT_EQ(raw("POST", "/api/nextbit", QJsonDocument(body).toJson()).body, first);
    EXPECT_EQ(stake(chet, "10", "short"), "409");

    world.advance(standin::Context::day + 3600);
    const QJsonObject late = post("/api/nextbit", body);
    EXPECT_EQ(status(late), "409");
    EXPECT_EQ(late["data"]["mobile"], asha);
    EXPECT_EQ(wallet(asha), rupees(100));
    EXPECT_EQ(wallet(chet), rupees(100));
    EXPECT_EQ(books("short").owed, rupees(20));
    EXPECT_EQ(stake(asha, "10", "r2"), "200");
    EXPECT_EQ(money() + books("r2").held(), rupees(300));
}

// Stakes, wins and losses of a few rounds in any order, repeated and out of time: the money of the
// wallets and the house stays the same, and no round ever pays more than it took.
TEST_F(BackendBooks, MoneyIsNeitherMadeNorLost) {
    const auto pick = [&](int count) { return world.random.Range(0, count); };
    const Paise start = money();
    std::vector<QJsonObject> sent;
    for (int step = 0; step < 400; ++step) {
        const QString mobile = players[int(pick(3))];
        const QString round = "r" + QString::number(step / 25 + pick(3));
        const int kind = pick(20);
        QJsonObject body = kind < 12   ? betBody(mobile, "Blind", QString::number(pick(3000) / 100.0))
                           : kind < 19 ? betBody(mobile, "Winner", QString::number(pick(6000) / 100.0))
                                       : betBody(mobile, "Worst_5", "0");
        body["NewGeneratedId"] = round;
        body["EventID"] = QString::number(step);
        if (!sent.empty() && pick(4) == 0)
            body = sent[pick(int(sent.size()))];
        post("/api/nextbit", body);
        sent.push_back(body);
        world.advance(pick(3) * 1800);
        Paise held = 0;
        for (const auto& round : backend.rounds()) {
            ASSERT_TRUE(round.held() >= 0 && round.paid <= round.taken) << step;
            held += round.held();
        }
        ASSERT_EQ(money() + held, start) << step;
    }
    world.advance(standin::Context::day);
    for (const auto& round : backend.rounds())
        EXPECT_EQ(round.taken, round.paid + round.returned + round.house) << round.id.toStdString();
    EXPECT_EQ(money(), start);
}

TEST(BackendSchema, OpensTheDataOfTheVersionBefore) {
    Simulation simulation(1);
    standin::Database db;
    db.run("CREATE TABLE bets (id INTEGER PRIMARY KEY, mobile TEXT NOT NULL, type TEXT NOT NULL, "
           "amount INTEGER NOT NULL, room TEXT NOT NULL, round TEXT NOT NULL, round_number TEXT NOT NULL, "
           "accepted INTEGER NOT NULL)");
    db.run("INSERT INTO bets (mobile, type, amount, room, round, round_number, accepted) "
           "VALUES ('9000000001', 'Boot', -100, 'room', 'r', '1', 1)");
    db.run("CREATE TABLE events (id TEXT PRIMARY KEY, request BLOB NOT NULL, reply BLOB NOT NULL)");
    standin::PasswordHashing hashing(simulation.scheduler);
    standin::Backend backend(simulation.scheduler, simulation.random, db, hashing);
    EXPECT_TRUE(backend.rounds().empty());
    backend.createPlayer("9000000001");
    backend.fund("9000000001", {.deposit = 100});
    const QJsonObject bet = with(betBody("9000000001", "Boot", "1"), {{"EventID", "r/9000000001/S0"}});
    EXPECT_EQ(backend
                  .handle({.verb = "POST",
                           .address = "http://127.0.0.1:1/api/nextbit",
                           .body = QJsonDocument(bet).toJson()})
                  .status,
              200);
    const auto bets = backend.bets();
    ASSERT_EQ(bets.size(), 2u);
    EXPECT_EQ(bets[0].eventId, "");
    EXPECT_EQ(bets[1].eventId, "r/9000000001/S0");
    EXPECT_EQ(backend.balances("9000000001").total(), 0);
}

} // namespace
} // namespace zorvik::test
