#include "platform/engine/Json.h"
#include "tests/tablekit/TableFixture.h"

#include <gmock/gmock.h>

namespace zorvik::test {
namespace {

using testing::ElementsAre;

bool movesMoney(const NextBit& bet) {
    return QStringList{"Boot", "Chaal", "Blind", "Winner"}.contains(bet.BidType) && bet.amount != "0";
}

class NextBets : public TableFixture {
protected:
    /// The stakes and wins for `userId` that `poster` has sent, whole; the backend refuses an event that
    /// comes again with anything else changed.
    static QStringList sent(const TableClient& poster, const QString& userId) {
        QStringList events;
        for (const HttpRequest& request : poster.http.sentTo("nextbit")) {
            const NextBit bet = *json::read<NextBit>(request.body);
            if (bet.mobile == userId && movesMoney(bet) && !events.contains(request.body))
                events << request.body;
        }
        return events;
    }
    /// What a client remembers of a seat's stakes and wins.
    static QStringList seen(const TableClient& viewer, const QString& userId) {
        QStringList events;
        for (const NextBit& bet : viewer.table->seats.withUserId(userId)->bets.seen())
            events << json::write(bet);
        return events;
    }
    /// The others pack, and `winner` stays in.
    void letWin(TableClient& winner) {
        for (int turns = 0; pot() > 0 && turns < 2 * chairCount; ++turns) {
            press(&turnHolder() == &winner ? chaal : pack);
            world.advance(2.5);
        }
    }
    /// A hand of three in which the requests of client `index` fail after its boot: it chaals and wins.
    /// Gives the pot.
    double stakeAndWinUnheard(int index) {
        startHand(3);
        TableClient& player = client(index);
        player.http.fail("nextbit");
        playUntilTurnOf(player);
        press(chaal);
        const double stakes = pot();
        letWin(player);
        EXPECT_EQ(pot(), 0);
        EXPECT_THAT(posts(player.id), testing::ElementsAre("Boot -1"));
        return stakes;
    }
};

TEST_F(NextBets, EveryClientNamesEachStakeAndWinAsItsOwnerPostsIt) {
    startHand(3);
    press(chaal);
    turnHolder().see();
    press(plus);
    press(chaal);
    press(chaal);
    TableClient& winner = turnHolder();
    letWin(winner);
    finishHand();

    for (const TableClient& owner : clients) {
        const QStringList posted = sent(owner, owner.id);
        EXPECT_GE(posted.size(), 2) << owner.id.toStdString();
        EXPECT_EQ(posted.filter("/Winner\"").size(), &owner == &winner ? 1 : 0);
        for (const TableClient& viewer : clients)
            EXPECT_EQ(seen(viewer, owner.id), posted)
                << viewer.id.toStdString() << " of " << owner.id.toStdString();
    }
    expectAgreement();
}

TEST_F(NextBets, TheMasterPostsTheStakeAndTheWinOfAPlayerWhoCrashedUnderTheSameEvents) {
    const double stakes = stakeAndWinUnheard(1);
    TableClient& crashing = client(1);
    ASSERT_FALSE(HasFailure());

    crashing.dialer.cut();
    world.advance(3);
    EXPECT_THAT(posts(crashing.id), ElementsAre("Boot -1", "Blind -1", "Winner " + QString::number(stakes)));
    EXPECT_EQ(wallet(crashing.id), 998 + stakes);
    // Its own attempts wait behind the first that failed, and name the same events.
    const QStringList attempted = sent(crashing, crashing.id);
    EXPECT_EQ(sent(client(0), crashing.id).mid(0, attempted.size()), attempted);
    EXPECT_GE(attempted.size(), 2);
}

TEST_F(NextBets, AClientThatLeavesPostsWhatItHeardOfAPlayerThatMayNotHavePosted) {
    const double stakes = stakeAndWinUnheard(1);
    TableClient& unheard = client(1);
    ASSERT_FALSE(HasFailure());

    // Still seated, so the master posts nothing for it; the one who leaves can't tell that nobody will.
    client(2).leave();
    world.advance(3);
    EXPECT_THAT(posts(unheard.id), ElementsAre("Boot -1", "Blind -1", "Winner " + QString::number(stakes)));
    EXPECT_EQ(sent(client(2), unheard.id), seen(client(0), unheard.id));
}

TEST_F(NextBets, AMasterCutOffUnawaresPostsNothingForOthersThatTheRoomNeverPassedOn) {
    startHand(3);
    letWin(turnHolder());
    finishHand();
    TableClient& cutOff = master();
    const QString endedRound = cutOff.table->managerInfo.CurrentRoomID;
    cutOff.dialer.silence();
    ASSERT_TRUE(world.runUntil(
        [&] { return cutOff.table->managerInfo.CurrentRoomID != endedRound && pot() > 0; }, 20));
    const QString unheardRound = cutOff.table->managerInfo.CurrentRoomID;
    ASSERT_FALSE(seen(cutOff, client(1).id).filter(unheardRound).isEmpty());

    // Its link is found dead and its table goes; only its own boot was its to post.
    world.advance(30);
    ASSERT_FALSE(cutOff.table);
    for (const standin::Bet& bet : world.backend.bets())
        EXPECT_TRUE(bet.round != unheardRound || bet.mobile == cutOff.id) << bet.mobile.toStdString();
}

TEST_F(NextBets, AMasterThatHandsOverPostsWhatItTookFromAPlayerWhoCrashedUnheardByTheOthers) {
    startHand(3);
    TableClient& crashing = client(2);
    playUntilTurnOf(crashing);
    world.settle();
    TableClient& stepping = master();
    const ManagerInfo& round = stepping.table->managerInfo;
    const double potBefore = round.totalPot;
    // The master hears late: the others see the crash before the stake that it takes from the crashed seat.
    stepping.dialer.delay = [] { return 0.2; };
    crashing.controls().ChaalButton.click();
    world.advance(0.05);
    crashing.dialer.reachable = false;
    crashing.dialer.cut();
    ASSERT_TRUE(world.runUntil([&] { return round.totalPot > potBefore; }, 1));
    // It hands over before it hears of the crash.
    emit stepping.device.pausedChanged(true);
    world.advance(3);
    ASSERT_NE(&master(), &stepping);
    EXPECT_THAT(posts(crashing.id), ElementsAre("Boot -1", "Blind -1"));
}

/// Whether the owner of the seat is cut off unawares before its boot, or hears it and posts it itself.
class KilledMaster : public NextBets, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(OwnerCutOffOrNot, KilledMaster, testing::Bool());

TEST_P(KilledMaster, PostsTheStakeThatTheRoomConfirmedForAnotherSeatAtItsNextStartBookedOnce) {
    const bool ownerCutOff = GetParam();
    startHand(2);
    letWin(turnHolder());
    finishHand();
    TableClient& owner = client(1);
    ASSERT_EQ(&master(), &client(0));
    const ZeviVorudTable& table = *master().table;
    const QString endedRound = table.managerInfo.CurrentRoomID;
    // The master has taken the next boots, and the room has yet to pass them on.
    ASSERT_TRUE(world.runUntil([&] { return pot() > 0; }, 20));
    if (ownerCutOff)
        owner.dialer.silence();
    const auto confirmedBoot = [&]() -> std::optional<NextBit> {
        const Seat seat = table.seats.withUserId(owner.id);
        const QList<NextBit> known = seat ? seat->bets.known() : QList<NextBit>();
        return known.isEmpty() || known.last().NewGeneratedId == endedRound ? std::nullopt
                                                                            : std::optional(known.last());
    };
    ASSERT_TRUE(world.runUntil([&] { return confirmedBoot().has_value(); }, 2));
    const NextBit boot = *confirmedBoot();

    // Killed before the owner's seat goes, the master never posts for it in that run.
    const std::shared_ptr<Disk> disk = client(0).disk;
    const Account account{client(0).id, "player0", {}};
    const QString verificationId = client(0).session.values.mobileVerificationId;
    client(0).dialer.cut();
    clients.pop_front();
    world.advance(40);
    ASSERT_EQ(owner.table == nullptr, ownerCutOff);
    const auto booked = [&] {
        return std::ranges::count(world.backend.bets(), boot.EventID, &standin::Bet::eventId);
    };
    EXPECT_EQ(booked(), ownerCutOff ? 0 : 1);

    const TableClient& restarted = clients.emplace_front(world, account, disk, verificationId);
    world.advance(5);
    EXPECT_EQ(booked(), 1);
    EXPECT_TRUE(sent(restarted, owner.id).contains(json::write(boot)));
    EXPECT_THAT(disk->journals.open("bets-on-behalf.journal").lines(), ElementsAre());
}

TEST_F(NextBets, AMasterThatDiesBooksAtItsNextStartTheWinItPaidAPlayerCutOffUnawares) {
    startHand(2);
    TableClient& unheard = client(1);
    playUntilTurnOf(client(0));
    const double stakes = pot();
    unheard.dialer.silence();
    press(pack);
    world.advance(3);
    ASSERT_EQ(client(0).table->managerInfo.totalPot, 0);
    const QStringList ownPosts = posts(unheard.id);
    ASSERT_FALSE(ownPosts.join(' ').contains("Winner"));

    // The app dies before anyone hears that the player has gone, and the phone starts it again.
    const std::shared_ptr<Disk> disk = client(0).disk;
    const Account account{client(0).id, "player0", {}};
    const QString verificationId = client(0).session.values.mobileVerificationId;
    clients.pop_front();
    world.advance(1);
    EXPECT_EQ(posts(unheard.id), ownPosts);
    const TableClient restarted(world, account, disk, verificationId);
    world.advance(3);
    EXPECT_EQ(posts(unheard.id), ownPosts + QStringList{"Winner " + QString::number(stakes)});
}

/// With the wallet in the refusal, or without.
class RefusedWin : public NextBets, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Both, RefusedWin, testing::Bool());

TEST_P(RefusedWin, LeavesEachCopyOfTheSeatWithTheBackendsWallet) {
    startHand(2);
    TableClient& winner = client(1);
    winner.http.intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (!request.body.contains("Winner"))
            return std::nullopt;
        const standin::Balances held = world.backend.balances(winner.id);
        const QString wallet = QString(R"(,"data":{"Deposit_Cash":%1,"Wining_Cash":%2,"Bonus_Cash":%3,)"
                                       R"("minimum_withdraw_amount":50,"mobile":"%4"})")
                                   .arg(standin::inRupees(held.deposit))
                                   .arg(standin::inRupees(held.winnings))
                                   .arg(standin::inRupees(held.bonus))
                                   .arg(winner.id);
        const QString refusal = R"({"status":"409","message":"This round took no stake")";
        return HttpResponse{.status = 200, .body = (refusal + (GetParam() ? wallet : "") + '}').toUtf8()};
    };
    letWin(winner);
    finishHand();
    EXPECT_LT(wallet(winner.id), 1000);
    EXPECT_EQ(winner.session.values.TotalEarningAmount, wallet(winner.id));
    expectAgreement();
}

TEST_F(NextBets, ASeatObjectThatGoesLeavesTheTurnHolderUnreported) {
    startHand(2);
    playUntilTurnOf(client(1));
    TableClient& passerBy = join();
    world.settle();
    passerBy.leave();
    world.settle();
    EXPECT_TRUE(client(1).holdsTurn());
    EXPECT_EQ(master().table->managerInfo.IsCurrentPlayerDestroyed, false);
    for (const TableClient& each : clients)
        EXPECT_FALSE(posts(each.id).contains("Destroy")) << each.id.toStdString();
}

} // namespace
} // namespace zorvik::test
