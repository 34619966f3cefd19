/*
 * Tests the computer players from single decisions up to whole tables. The first tests call the
 * decision functions directly with a made-up view and seeded chance. The `Bots` fixture then seats
 * computer players next to people and follows their stakes to the backend, through masters that
 * pause, leave or die. The last part plays the same seeded situation twice, changing just what a
 * computer player may not know, and demands the same actions.
 */
#include "platform/engine/Json.h"
#include "tests/tablekit/TableFixture.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>

namespace zorvik::test {
namespace {

using enum BotMove;

TEST(BotDecision, MovesFollowThePlanAndTheOwnEstimate) {
    struct Case {
        const char* cards;
        int plan, step, opponents;
        // Every move listed must turn up in the 40 draws, and no other may.
        std::set<BotMove> moves;
        // Whether the player before has seen its cards. The queen at step 3 of plan 3 asks for a
        // side show if so, and packs if not.
        bool previousHasSeen = true;
        double money = 100;
    };
    const char* const low = "2c 5d 9h";
    const char* const queen = "2c 5d Qh";
    const char* const weakPair = "2c 2d 5h";
    // Pairs of rows differ in one thing to show a limit. The queen with plan 3 chaals at step 2
    // and stops at step 3. The weak pair at step 12 of 20 still chaals against one opponent, but
    // not against four. A blind player with 2 can go on and with 1.99 must pack, while a player
    // who has seen its cards packs with 2 even with three sevens.
    const Case cases[] = {{"7c 7d 7h", 100, 60, 2, {Chaal}},
                          {"7c 7d 7h", 100, 1, 2, {Pack}, true, 2},
                          {queen, 3, 2, 2, {Chaal}},
                          {queen, 3, 3, 2, {SideShow}},
                          {queen, 3, 3, 2, {Pack}, false},
                          {low, 2, 3, 2, {Pack}},
                          {low, 2, 4, 2, {SideShow}},
                          {low, 4, 6, 2, {Pack}},
                          {queen, 4, 6, 2, {SideShow}},
                          {weakPair, 12, 11, 4, {Chaal}},
                          {weakPair, 20, 12, 1, {Chaal}},
                          {weakPair, 20, 12, 4, {Pack, SideShow}},
                          {weakPair, 7, 8, 1, {Chaal}},
                          {weakPair, 7, 8, 4, {SideShow}},
                          {weakPair, 7, 45, 4, {Pack, SideShow}},
                          {low, 0, 1, 1, {SideShow}},
                          {low, 0, 1, 2, {Pack}},
                          {"Ac Kd 9h", 0, 9, 1, {Chaal}},
                          {nullptr, 0, 1, 2, {Chaal}, true, 2},
                          {nullptr, 0, 1, 2, {Pack}, true, 1.99}};
    SeededRandom random(1);
    for (const Case& each : cases) {
        BotView view{{}, each.step, each.money, 2, each.opponents, each.previousHasSeen};
        // A row without cards leaves the hand empty, which is a blind player.
        if (each.cards)
            view.hand = {handOf(each.cards), each.plan};
        std::set<BotMove> moves;
        bool raised = false;
        for (int draw = 0; draw < 40; ++draw) {
            const BotTurn turn = decideTurn(view, random);
            moves.insert(turn.move);
            raised = raised || turn.raises;
        }
        EXPECT_EQ(moves, each.moves) << "case " << &each - cases;
        // Raising hangs on the estimate alone, whatever the move: a hand that is likely best
        // raises in at least one of the draws, and another hand or a blind player in none.
        EXPECT_EQ(raised, view.hand && isLikelyBest(view.hand->cards, view.opponents));
    }
}

TEST(BotDecision, TheEstimateTightensWithEveryOpponent) {
    // The middle one of all hands is a king high, and the lowest pair beats 74.4% of them.
    EXPECT_FALSE(isLikelyBest(handOf("Kc 9d 5h"), 1));
    EXPECT_TRUE(isLikelyBest(handOf("Kc Qd 5h"), 1));
    // 0.744 squared is 0.55, more than an even chance to beat both opponents; the third power is
    // 0.41, so the same pair fails against three.
    EXPECT_TRUE(isLikelyBest(handOf("2c 2d 3h"), 2));
    EXPECT_FALSE(isLikelyBest(handOf("2c 2d 3h"), 3));
    // A colour beats at least the 91.3% of hands that are a pair or less, and the fourth power of
    // that is still about 0.70.
    EXPECT_TRUE(isLikelyBest(handOf("2c 5c 9c"), 4));
}

TEST(BotDecision, ItLooksByItsThirdTurnAndAcceptsASideShowOncePastItsPlan) {
    SeededRandom random(1);
    const auto timesIn200 = [&](auto decide, const BotView& view) {
        int times = 0;
        for (int draw = 0; draw < 200; ++draw)
            times += decide(view, random);
        return times;
    };
    // 120 of 200 is a chance of 60%. The margin of 25 is more than three standard deviations, and
    // the fixed seed makes the count repeat.
    EXPECT_NEAR(timesIn200(wantsToLook, {{}, 2}), 120, 25);
    EXPECT_EQ(timesIn200(wantsToLook, {{}, 3}), 200);
    // With a plan of 3, step 3 accepts without fail, while step 2 leaves it to an even chance.
    EXPECT_EQ(timesIn200(acceptsSideShow, {{{handOf("2c 5d Qh"), 3}}, 3}), 200);
    EXPECT_NEAR(timesIn200(acceptsSideShow, {{{handOf("2c 5d Qh"), 3}}, 2}), 100, 25);
}

// Tables at a backend that offers computer players. A test gets them either by leaving a person
// alone for about 20 seconds or by handing them over as the lobby would.
class Bots : public TableFixture {
public:
    explicit Bots(quint64 seed = 1) : TableFixture(seed) { world.backend.switches().computerPlayers = true; }

protected:
    /// As the lobby does for a room that it has created.
    void handOverBots(int count) {
        // The host becomes client 0 but does not sit down. The answer lands in `choice` while the
        // world settles, so the caller sends the host to the table with `choice` afterwards.
        TableClient& host = clients.emplace_back(world, Account{"9000000000", "player0"});
        host.session.choice = choice;
        host.session.choice.FullRoomName = testRoom;
        host.session.table.CallBotEnter(
            1, 128, 1024, "Table_1", "P", [this](const auto& answer) { choice.botsServerData = answer.data; },
            "r", count);
        world.settle();
        choice._howManyBot = count;
    }
    QList<Seat> bots() { return master().table->seats.bots(); }
    /// Client 0 is the master of a computer player and client 1; the room is slow to confirm to the master
    /// the stake that it has just taken for the computer player.
    std::optional<NextBit> stakeUnconfirmedToTheMaster() {
        handOverBots(1);
        TableClient& master = client(0);
        master.goToTable(choice);
        world.settle();
        const TableClient& other = join();
        const Seat bot = bots().value(0);
        // Waits for a moment between hands with both people seated, so that the next hand includes
        // client 1. Failure is returned as nothing, because gtest's ASSERT macros need a void
        // function; the callers assert on the result.
        if (!world.runUntil([&] { return pot() == 0 && other.seat() && other.seat()->isSeated(); }, 30) ||
            !bot)
            return std::nullopt;
        // Set after the seating, which would otherwise be slowed down as well.
        master.dialer.delay = [] { return 1.0; };
        if (!world.runUntil([&] { return !bot->bets.undelivered().isEmpty(); }, 30))
            return std::nullopt;
        return bot->bets.undelivered().last();
    }
    /// The people chaal whenever they can.
    void playAlong(double seconds) {
        for (; seconds > 0; seconds -= 0.5) {
            // Clicks for every client at a table without asking whose turn it is. Clients that
            // have left have no table.
            for (TableClient& each : clients) {
                if (each.table)
                    each.controls().ChaalButton.click();
            }
            world.advance(0.5);
        }
    }
};

TEST_F(Bots, ALonePlayerGetsLabelledOpponentsWhoPlayAndWhoseWalletsFollow) {
    choice = tableOf(eTable::Standard, 0.01, 1.28, 10.24);
    join();
    // The lone player asks for opponents after about 20 seconds, and 21 covers the answer too.
    world.advance(21);
    ASSERT_THAT(bots().size(), testing::AllOf(testing::Ge(1), testing::Le(3)));
    const TableClient& guest = join();
    for (const Seat& seat : guest.table->seats.players())
        EXPECT_EQ(seat->myUI->isComputer(), seat->playerData._DeviceID.startsWith("cpu"));

    playAlong(120);
    // Hands the master's role to the guest, so the hands from here on also test that a new master
    // goes on running the computer players.
    emit client(0).device.pausedChanged(true);
    world.settle();
    const int handsBefore = master().table->managerInfo.currentBotHand;
    // Two people who always chaal take minutes to reach the pot limit of the lobby's tables.
    for (int minutes = 0; minutes < 30 && master().table->managerInfo.currentBotHand == handsBefore;
         ++minutes)
        playAlong(60);
    EXPECT_GT(master().table->managerInfo.currentBotHand, handsBefore);
    // The books balance just between hands, so the current one is played to its end, and the 2
    // seconds after it let the last reports arrive.
    while (pot() > 0)
        playAlong(0.5);
    world.advance(2);
    standin::Paise balance = 0;
    for (const standin::Bet& bet : world.backend.bets())
        balance += bet.amount;
    // Stakes and winnings are booked with opposite signs, so finished hands add up to zero.
    EXPECT_EQ(balance, 0);
    for (const Seat& bot : bots())
        EXPECT_EQ(bot->playerData.Money, wallet(bot->playerData._DeviceID));
    expectAgreement();
}

TEST_F(Bots, OfTheLobbysListThePoorAreSkippedAndTheRefusedRemoved) {
    handOverBots(3);
    // Too little for the table's stake of 1, so the first is passed over without being seated.
    choice.botsServerData[0].totalamount = 0.5;
    const QString refused = choice.botsServerData[1].mobile;
    world.backend.setBlocked(refused);
    client(0).goToTable(choice);
    world.settle();
    ASSERT_EQ(bots().size(), 1);
    EXPECT_EQ(bots()[0]->playerData._DeviceID, choice.botsServerData[2].mobile);
    // One message, about the refused player alone; the poor one needs none because it was not
    // seated.
    ASSERT_EQ(client(0).http.sentTo("gameexist").size(), 1u);
    EXPECT_TRUE(client(0).http.sentTo("gameexist")[0].body.contains(refused.toUtf8()));
    // One from the person and one from the remaining computer player: a hand starts with the two
    // of them.
    EXPECT_TRUE(world.runUntil([this] { return pot() == 2; }, 20));
}

TEST_F(Bots, AFullTableIsThinnedOutOnceEnoughHandsWerePlayed) {
    handOverBots(4);
    // Thinning out begins once the count of hands goes above this value, so all four are still
    // there at 1 and some are gone at 2.
    client(0).session.values.BotHand = 1;
    client(0).goToTable(choice);
    world.settle();
    const ManagerInfo& round = client(0).table->managerInfo;
    ASSERT_TRUE(world.runUntil([&] { return round.currentBotHand == 1; }, 900));
    EXPECT_EQ(bots().size(), 4);
    ASSERT_TRUE(world.runUntil([&] { return round.currentBotHand == 2; }, 900));
    EXPECT_THAT(bots().size(), testing::AllOf(testing::Ge(1), testing::Le(3)));
}

TEST_F(Bots, WhenTheLastPersonLeavesThePotIsReportedAndTheyAreReleased) {
    handOverBots(2);
    client(0).goToTable(choice);
    // Long enough for the hand to begin and for the three players to put in 1 each.
    world.advance(4);
    ASSERT_EQ(pot(), 3);
    client(0).leave();
    world.settle();
    EXPECT_THAT(posts(client(0).id), testing::Contains("Worst_3"));
    // One for each seat that empties: the two computer players and the person.
    EXPECT_EQ(client(0).http.sentTo("gameexist").size(), 3u);
}

/// The master, client 0, leaves a hand with two computer players in it to the one person who came later.
class BotsLeftToAnHeir : public Bots {
protected:
    void startWithTwoBots() {
        handOverBots(2);
        client(0).goToTable(choice);
        world.advance(4);
    }
};

TEST_F(BotsLeftToAnHeir, TheMasterLeavesOnceItsHeirSpeaksAsMaster) {
    startWithTwoBots();
    const TableClient& heir = join();
    client(0).leave();
    world.advance(2);
    EXPECT_EQ(client(0).table, nullptr);
    // Compares addresses: the heir itself must now be master, with the hand still running.
    EXPECT_EQ(&master(), &heir);
    EXPECT_GT(pot(), 0);
}

TEST_F(BotsLeftToAnHeir, AnHeirThatGoesBeforeHearingOfTheRoleLeavesTheMasterToReportThePot) {
    startWithTwoBots();
    // The newcomer gives up waiting for its chair just after the master, on its way out, names it heir; its
    // departure reaches the room after the master's would have.
    TableClient& newcomer = enterSlowly();
    newcomer.dialer.delay = [] { return 3.0; };
    // Stops just short of the newcomer's limit for getting a chair, so that it is still in the
    // room when the master leaves and gone soon after.
    world.advance(4.9);
    ASSERT_EQ(newcomer.seat(), nullptr);
    // Kept now, because the pot cannot be read from the table once the master has left it.
    const double stakes = pot();
    ASSERT_GT(stakes, 0);
    client(0).leave();
    world.advance(20);
    ASSERT_EQ(newcomer.table, nullptr);
    // Exactly one report with the whole pot: the master neither drops it when the heir disappears
    // nor sends it twice.
    EXPECT_THAT(posts(client(0).id).filter(QRegularExpression("^(Winner|Worst_)")),
                testing::ElementsAre("Worst_" + QString::number(stakes)));
    EXPECT_EQ(client(0).table, nullptr);
}

TEST_F(Bots, AStakeOfOneThatWentIsBookedByTheNextMasterWhenTheLastDiedBeforeItWasDelivered) {
    const std::optional<NextBit> stake = stakeUnconfirmedToTheMaster();
    ASSERT_TRUE(stake);
    TableClient& dying = client(0);
    const TableClient& heir = client(1);
    dying.table->botSeating.dismissAll();
    // The others hear the stake and the seat go; the master dies before it hears the room confirm either.
    world.advance(1.5);
    ASSERT_TRUE(heir.table->seats.bots().isEmpty());
    dying.dialer.cut();
    // Destroys the master's client, so nothing of it can post later and `dying` must not be used
    // from here on. The heir is now client 0.
    clients.pop_front();
    world.advance(10);
    ASSERT_EQ(&master(), &heir);
    // Neither lost nor booked twice, although two masters knew of it.
    EXPECT_EQ(std::ranges::count(world.backend.bets(), stake->EventID, &standin::Bet::eventId), 1);
}

TEST_F(Bots, AStakeThatTheMasterDiedBeforePostingIsBookedByAClientThatLostTheRoomAfterHearingIt) {
    const std::optional<NextBit> stake = stakeUnconfirmedToTheMaster();
    ASSERT_TRUE(stake);
    TableClient& dying = client(0);
    // The other client hears the stake and loses the room; the master dies before it hears the room confirm
    // the stake, and nobody is left to take over.
    world.advance(1.5);
    // From here client 1 knows the stake but has no room, so it is not made master when the other
    // one dies.
    client(1).dialer.cut();
    world.advance(0.1);
    ASSERT_EQ(&master(), &dying);
    dying.dialer.cut();
    world.advance(10);
    // With no master left, the booking has to come from the client that merely heard of the stake.
    EXPECT_EQ(std::ranges::count(world.backend.bets(), stake->EventID, &standin::Bet::eventId), 1);
}

TEST_F(Bots, ALonePlayerAsksAgainAfterAFailedRequest) {
    TableClient& lone = join();
    world.settle();
    // Every request of this client now fails, the one for opponents included.
    lone.http.intercept = [](const HttpRequest&) { return HttpResponse{.networkError = "Connection reset"}; };
    world.advance(21);
    ASSERT_TRUE(bots().isEmpty());
    lone.http.intercept = {};
    // The limit leaves time for a whole further wait of about 20 seconds, since the retry does not
    // follow at once.
    EXPECT_TRUE(world.runUntil([this] { return !bots().isEmpty(); }, 45));
}

TEST_F(Bots, AFormerMasterWhoIsLeftAloneAsksAgain) {
    world.backend.switches().computerPlayers = false;
    join();
    world.advance(21);
    // The one request was answered without players. It must not count as settled for good, since
    // the switch is turned on further down.
    ASSERT_EQ(client(0).http.sentTo("getbot").size(), 1u);
    TableClient& guest = join();
    // The guest becomes master, and client 0 gets the role back just because the guest leaves.
    emit client(0).device.pausedChanged(true);
    world.settle();
    emit client(0).device.pausedChanged(false);
    guest.leave();
    world.settle();
    world.backend.switches().computerPlayers = true;
    EXPECT_TRUE(world.runUntil([this] { return !bots().isEmpty(); }, 45));
}

TEST_F(Bots, NoneComeToOtherKinds) {
    choice = tableOf(eTable::Private);
    join();
    // Nearly three times the wait after which a lone player at a standard table asks.
    world.advance(60);
    EXPECT_TRUE(client(0).http.sentTo("getbot").empty());
}

/// Lets a computer player make one decision and lists what it sends; the other seats' cards and nature and
/// the backend's number for it can be changed beforehand, none of which it may know.
class OneDecision : public Bots {
public:
    using Bots::Bots;

    /// Its own turn.
    QStringList turn(int step, bool changeWhatItCannotKnow) {
        ZeviVorudTable& table = sitDown();
        while (!table.turns.holder() || !table.turns.holder()->playerData.IsBot)
            playAlong(0.5);
        const Seat bot = table.turns.holder();
        // At even steps the others have seen their cards and at odd steps they have not. A
        // computer player may know this, so it is the same in both runs.
        for (const Seat& seat : table.seats.players())
            seat->playerData.IsSeenCard = seat != bot && step % 2 == 0;
        prepare(bot, step, changeWhatItCannotKnow);
        // The turn is over when the seat stops being the one to act.
        return sentBy(bot, [&] { return !bot->playerData.IsLocalPlayer; });
    }

    /// Its answer to the person after it, who asks it for a side show.
    QStringList sideShowAnswer(int step, bool changeWhatItCannotKnow) {
        ZeviVorudTable& table = sitDown();
        // Everybody else at the table is a computer player.
        const auto aPersonCanAsk = [&] {
            const Seat holder = table.turns.holder();
            // A side show needs a third player in the hand, as with two it would be a show.
            return holder && holder->IsMine() && table.seats.CountPlayersInGame() > 2;
        };
        while (!aPersonCanAsk())
            playAlong(0.5);
        // A side show is asked of the player before, so this is the one whose answer is listened
        // for.
        const Seat bot = table.seats.FindPreviousPlayer(*table.turns.holder());
        bot->playerData.IsSeenCard = true;
        prepare(bot, step, changeWhatItCannotKnow);
        client(0).see();
        client(0).controls().ShowButton.click();
        // Listening starts after the click, which loses nothing: no virtual time passes until
        // `sentBy` runs the world.
        const QStringList sent = sentBy(bot, [&] { return !bot->playerData.isSideShow; });
        // Without this check, two runs in which nobody answered would count as equal.
        EXPECT_TRUE(sent.contains("AcceptSideShow") || sent.contains("DeclineSideShow")) << sent.join(", ");
        return sent;
    }

private:
    ZeviVorudTable& sitDown() {
        handOverBots(3);
        client(0).goToTable(choice);
        world.settle();
        return *client(0).table;
    }

    void prepare(const Seat& bot, int step, bool changeWhatItCannotKnow) {
        bot->playerData.step = step;
        for (const Seat& seat : client(0).table->seats.players()) {
            if (changeWhatItCannotKnow && seat != bot) {
                // The others get either the weakest hand there is or three aces, as far as
                // possible from chance. The player's own cards stay as dealt.
                giveHand(seat->playerData._DeviceID, step % 3 == 0 ? "2c 3d 5h" : "Ac Ad Ah");
                seat->playerData.IsBot = !seat->playerData.IsBot;
            }
        }
        bot->playerData._RandNext = changeWhatItCannotKnow ? 100 : 1;
    }

    QStringList sentBy(const Seat& bot, const std::function<bool()>& done) {
        QStringList sent;
        // Its end cuts the connection when the function returns, so the lambda cannot write to the
        // list after that is gone.
        QObject listener;
        QObject::connect(&client(0).rooms, &RoomClient::callReceived, &listener, [&](const RoomCall& call) {
            // Client 0 hears the calls of the whole table, so they are narrowed down to those of
            // this seat.
            if (call.viewId == bot->viewId)
                sent.append(call.name);
        });
        world.runUntil(done);
        return sent;
    }

    // gtest's base class leaves this pure virtual. Defining it lets `FairPlay` create the fixture
    // as a plain object, with a new world for each run.
    void TestBody() override {}
};

TEST(FairPlay, HiddenCardsTheOpponentsNatureAndTheBackendsNumberChangeNoActionNorAnswer) {
    QSet<QString> seen;
    for (int seed = 1; seed <= 40; ++seed) {
        // Seeds 1 to 40 go through steps 1 to 10 four times: seed 9 gives 10 and seed 10 gives 1.
        const int step = 1 + seed % 10;
        for (const auto decide : {&OneDecision::turn, &OneDecision::sideShowAnswer}) {
            // Both runs use the same seed and so the same deal and chance, which leaves the hidden
            // changes as the one thing that could make a difference.
            const QStringList sent = (OneDecision(seed).*decide)(step, false);
            EXPECT_EQ((OneDecision(seed).*decide)(step, true), sent) << "seed " << seed;
            seen.unite({sent.begin(), sent.end()});
        }
    }
    // Keeps the comparison from passing on too little: over all the seeds, each of these actions
    // must have come up.
    EXPECT_THAT(seen, testing::IsSupersetOf({"ChaalPlayer", "PackBot", "CallSideShow", "IncreaseBet",
                                             "AcceptSideShow", "DeclineSideShow"}));
}

} // namespace
} // namespace zorvik::test
