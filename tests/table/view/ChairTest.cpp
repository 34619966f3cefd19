/*
 * Drives single chairs through binding, cards, bets, turns and side shows, then reads back the
 * texts, pictures and rings they present. Time is the simulated clock of World, so delays are
 * pinned by advancing to just before and just after them. Signals of the first two chairs gather
 * in sent(), which empties on reading, so a check also clears the ground for the next one.
 * ChairView and ChairRings are one fixture under two suite names; the second covers turn limits,
 * side shows and the countdown shared by the clients of a room.
 */
#include "platform/media/Pictures.h"
#include "tests/table/view/ViewFixture.h"

namespace zorvik::test {
namespace {

using ChairView = ViewFixture;
using ChairRings = ViewFixture;

TEST_F(ChairView, TurningPutsTheGivenChairInFrontAndKeepsTheOrder) {
    // For the argument 4, index 0 gets id 3, and the ids go on round the table, wrapping from 4 to
    // 0.
    table.view->ReorderChairsPositionsOnTable(4);
    QList<int> positions;
    for (int i = 0; i < chairCount; ++i)
        positions << table.view->chair(i).MyPositionID();
    EXPECT_EQ(positions, (QList<int>{3, 4, 0, 1, 2}));
}

TEST_F(ChairView, ABoundChairIgnoresASecondPlayerAndEmptiesWhenItsOwnIsGone) {
    PlayerUI& chair = table.view->chair(3);
    auto guest = std::make_unique<StagedSeat>("guest", true);
    guest->player.NamePlayer = " two\nlines ";
    guest->player.IsBot = true;
    chair.SetIsFull(true);
    chair.Init(*guest);
    // Init on an occupied chair changes nothing: the name stays "two lines", which is the guest's
    // name with its blanks and line break collapsed.
    chair.Init(table.rival);
    chair.SetCurrentStep();
    EXPECT_EQ(chair.playerName(), "two lines");
    EXPECT_TRUE(chair.isComputer);

    // Destroying the seat object is the only notice the chair gets. It has to drop its pointer,
    // flags, ring and timer sound by itself, or currentPlayer() would dangle.
    guest.reset();
    world.advance(30);
    EXPECT_EQ(chair.currentPlayer(), nullptr);
    EXPECT_FALSE(chair.GameActive || chair.GetIsFull() || chair.isComputer || chair.ring.running);
    EXPECT_FALSE(table.audio.playing.contains("table.timer"));
}

TEST_F(ChairView, DelayedBindingShowsAPersonOnceAndNeverOneWhoLeft) {
    PlayerUI& chair = table.other();
    chair.ClearUI(0);
    chair.WaitForSomeSecondsToInit(table.rival);
    // Clearing the chair also drops a binding that is still pending, so nothing is activated in
    // the three seconds that follow.
    chair.ClearUI(0);
    world.advance(3);
    EXPECT_EQ(table.sent(), "");

    chair.WaitForSomeSecondsToInit(table.rival);
    // Asking twice must still bind once, or sent() would read "active, active". The wait ends
    // between 1.49 and 2.51 seconds after the request.
    chair.WaitForSomeSecondsToInit(table.rival);
    world.advance(1.49);
    EXPECT_FALSE(chair.GameActive);
    world.advance(1.02);
    EXPECT_EQ(table.sent(), "active");
    EXPECT_TRUE(chair.GameActive && table.rival.player.isPlayerActive);
}

TEST_F(ChairView, ALateComerSeesBacksOnlyWhereCardsWereDealt) {
    table.rival.started = true;
    table.view->chair(2).Init(table.rival);
    EXPECT_FALSE(table.view->chair(2).card(0).shown);

    // The false makes these cards open, yet another player's hand is drawn as backs.
    table.rival.player.currentCards = Hand(3, makeCard(eCardSuit::Hearts, 9, false));
    table.rival.player.IsPacked = true;
    PlayerUI& chair = table.view->chair(3);
    chair.Init(table.rival);
    EXPECT_TRUE(chair.card(2).shown);
    EXPECT_EQ(chair.card(2).picture(), "Back");
    EXPECT_EQ(chair.status(), "Packed");
}

TEST_F(ChairView, AvatarIsBuiltInOrDownloadedFromTheBackendForThePresentPlayerOnly) {
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::red);
    table.http.answer("photo", encodeJpeg(photo));
    const QString avatars = "http://127.0.0.1:27600/avatars/";
    const auto seatWith = [&](int index, const QString& address) {
        table.rival.player.AvatarPic = index;
        table.rival.player.uploadPic = address;
        // The chair has to be cleared first, because a bound one ignores Init and would keep the
        // previous avatar.
        table.other().ClearUI(0);
        table.other().Init(table.rival);
        return table.other().avatarIndex();
    };
    // Index 26 is still accepted; 27 and -1 fall back to 0 without marking the picture as broken.
    EXPECT_EQ(seatWith(26, ""), 26);
    EXPECT_EQ(seatWith(27, ""), 0);
    EXPECT_EQ(seatWith(-1, ""), 0);
    EXPECT_FALSE(table.other().avatar.broken());

    // Another player names the address: one anywhere else would tell its owner who looked and when.
    for (const QString outside :
         {"file:///photo.jpg", "https://tracker.example/photo.jpg", "http://127.0.0.1:27600/avatarsphoto.jpg",
          "http://127.0.0.1:27601/avatars/photo.jpg", "http://127.0.0.1:27600/avatars/photo.jpg?seen=1",
          "http://127.0.0.1:27600/api/photo"}) {
        // A refused address gives index -1 and a broken picture. A plain prefix test would not do:
        // "avatarsphoto.jpg" begins like the avatar folder, and the address with a query lies
        // inside it.
        EXPECT_EQ(seatWith(5, outside), -1) << outside.toStdString();
        EXPECT_TRUE(table.other().avatar.broken()) << outside.toStdString();
    }
    world.settle();
    EXPECT_TRUE(table.http.sentTo("photo").empty());

    seatWith(5, avatars + "photo.jpg");
    // The chair is bound again before the first download is settled, so the late photo belongs to
    // an earlier binding and must not appear.
    seatWith(5, "");
    world.settle();
    EXPECT_TRUE(table.other().avatar.empty());
    seatWith(5, avatars + "photo.jpg");
    world.settle();
    EXPECT_FALSE(table.other().avatar.empty());
    EXPECT_FALSE(table.other().avatar.broken());

    // Only a download that failed is tried again.
    table.other().CallOnceInFrame(avatars + "again");
    EXPECT_TRUE(table.http.sentTo("again").empty());
    seatWith(5, avatars + "missing");
    world.settle();
    // No answer is staged for "missing", so that download fails, and only then does this call
    // fetch a picture.
    table.other().CallOnceInFrame(avatars + "photo.jpg");
    world.settle();
    EXPECT_FALSE(table.other().avatar.empty());
}

TEST_F(ChairView, CardsFlyInClosedAndEveryJokerFirstShowsWhatItStandsFor) {
    PlayerUI& chair = table.own();
    chair.SetCard(makeCard(eCardSuit::Hearts, 14), 0, false);
    EXPECT_FALSE(chair.card(0).shown);
    // The slot stays hidden during the flight, which is over within 0.11 seconds.
    world.advance(0.11);
    EXPECT_TRUE(chair.card(0).shown);
    EXPECT_EQ(chair.card(0).picture(), "Back");

    chair.SetCard(makeCard(eCardSuit::Hearts, 14, false), 0, false);
    const CardData joker = asJoker(makeCard(eCardSuit::Spade, 7, false));
    chair.SetCard(joker, 2, false);
    EXPECT_EQ(chair.card(0).picture(), "Hearts14");
    EXPECT_EQ(chair.card(2).picture(), "Spade7");
    // The joker wears the card it stands for, here the seven of spades, and has turned into its
    // own picture after 1.01 seconds.
    world.advance(1.01);
    EXPECT_EQ(chair.card(2).picture(), "Joker15");

    // Nothing of one hand arrives in the next.
    chair.SetCard(makeCard(eCardSuit::Clubs, 2), 1, false);
    chair.SetCard(joker, 2, false);
    // The flight to slot 1 and the joker's turn in slot 2 are both pending here. ReloadUI has to
    // cancel them; two seconds would be enough for either to show.
    chair.ReloadUI();
    world.advance(2);
    EXPECT_FALSE(chair.card(1).shown);
    EXPECT_EQ(chair.card(2).picture(), "Back");
}

TEST_F(ChairView, OnlyTheBlindOwnerCanLookAndANewMasterDoesNotTakeThatAway) {
    table.other().SetInfoBlind(false);
    EXPECT_EQ(table.other().status(), "Blind");
    EXPECT_FALSE(table.other().SeeButton.active);

    table.own().SetInfoBlind(false);
    table.own().SetIsFull(true);
    table.own().SeeButton.click();
    EXPECT_EQ(table.sent(), "see");

    table.me.player.IsSeenCard = true;
    // The seat already counts as seen, so a further click sends nothing.
    table.own().SeeButton.click();
    EXPECT_EQ(table.sent(), "");
    table.own().SetInfoBlind(true);
    EXPECT_EQ(table.own().status(), "Seen");
    EXPECT_FALSE(table.own().SeeButton.active);

    table.me.player.IsPacked = true;
    // Both flags are set now, and packed outranks seen.
    table.own().SetInfoBlind(true);
    EXPECT_EQ(table.own().status(), "Packed");
}

TEST_F(ChairView, BetsShowAtOnceAndWinningsWhenTheChipArrives) {
    // Both calls are ignored, one for its Andar Bahar table and one for its stake of 0; otherwise
    // the balance would read 1.00.
    table.other().GiveTextMoney(eTable::AndarBahar, 1, 10);
    table.other().GiveTextMoney(eTable::Standard, 1, 0);
    EXPECT_EQ(table.other().balance(), "100.00");

    table.other().GiveTextMoney(eTable::Standard, 90, 10);
    table.own().GiveTextMoney(eTable::Standard, 80, 20);
    EXPECT_EQ(table.other().stake(), "10.00");
    EXPECT_EQ(table.own().stake(), "");

    table.own().WinTextMoney(110, 30);
    // The winnings of 30 lift the balance from 80 to 110 between 1.29 and 1.31 seconds after the
    // call.
    world.advance(1.29);
    EXPECT_EQ(table.own().balance(), "80.00");
    world.advance(0.02);
    EXPECT_EQ(table.own().balance(), "110.00");

    // The backend's figure is newer than the one that the chip carries.
    table.own().WinTextMoney(140, 30);
    table.me.player.Money = 137;
    table.own().RefreshCoinsValue();
    world.advance(2);
    EXPECT_EQ(table.own().balance(), "137.00");

    // A free table shows the seat's Chips, 5000, and not its Money of 100.
    EXPECT_EQ(StagedTable(world, eTable::Free).own().balance(), "5000.00");
}

TEST_F(ChairRings, ATurnRunsOutOnceAfterASecondOfGrace) {
    table.own().SetCurrentStep();
    EXPECT_EQ(table.audio.playing["table.timer"], "timer-run");
    world.advance(12.5);
    EXPECT_FLOAT_EQ(table.own().currentTimer(), 1);
    // This makes 26.2 seconds in all: ring and sound have ended, but the expiry is still held
    // back. The 60 seconds that follow show that it is sent once.
    world.advance(13.7);
    EXPECT_FALSE(table.own().ring.running);
    EXPECT_FALSE(table.audio.playing.contains("table.timer"));
    EXPECT_EQ(table.sent(), "");
    world.advance(60);
    EXPECT_EQ(table.sent(), "turn over");
}

TEST_F(ChairRings, WhateverEndsTheTurnInTheSecondOfGraceCancelsItsExpiry) {
    for (auto end : {&PlayerUI::StopStep, &PlayerUI::SetPacked, &PlayerUI::SetWinText, &PlayerUI::ReloadUI}) {
        table.other().SetCurrentStep();
        // The expiry falls after 26 seconds and before 27, so sent() stays empty below only if the
        // call in between cancels it.
        world.advance(26);
        (table.other().*end)();
        world.advance(1);
        EXPECT_EQ(table.sent(), "");
    }
    // A new master marks the chairs as taken, and a late answer may follow the next turn's start.
    table.other().SetCurrentStep();
    world.advance(26);
    table.other().SetIsFull(true);
    table.other().StopSideShow();
    world.advance(1);
    EXPECT_EQ(table.sent(), "turn over");
}

TEST_F(ChairRings, TheShortCountTakesSixSecondsAndAForcedStopTakesTheMarker) {
    PlayerUI& chair = table.own();
    chair.SetSideShow("rival");
    chair.OldCurrentSideShow();
    EXPECT_NEAR(chair.ring.remaining(), 6, 0.001);
    chair.ForceStopStep();
    EXPECT_FALSE(chair.awaitsAnswer());
    EXPECT_EQ(chair.askedBy(), "");
}

TEST_F(ChairRings, OnlyAPersonWhoStillOwesAnAnswerIsTimedOut) {
    const auto ask = [&] {
        table.controls().StarSideShow();
        table.own().SetSideShow("rival");
        // The answer falls due between 16.2 and 16.3 seconds after the question.
        world.advance(16.2);
        EXPECT_EQ(table.sent(), "");
        world.advance(0.1);
        return table.sent();
    };
    EXPECT_EQ(ask(), "");
    table.me.player.isSideShow = true;
    EXPECT_EQ(ask(), "unanswered");
    EXPECT_FALSE(table.controls().PanelAcceptSideShow.active);
    EXPECT_EQ(table.own().askedBy(), "");
    table.me.player.IsBot = true;
    EXPECT_EQ(ask(), "");
}

TEST_F(ChairRings, EveryClientFollowsTheLengthAndStartOfTheMastersCountdown) {
    StagedTable guest(world);
    // The fixture's table created the room and is its master, so a guest's StartTimer starts
    // nothing for the others.
    guest.view->countdown.StartTimer(25);
    world.settle();
    EXPECT_FALSE(table.view->countdown.isTimerRunning());

    // The guest hears of the side show five seconds late.
    table.view->countdown.StartTimer(15);
    world.advance(5);
    guest.me.player.isSideShow = true;
    guest.own().SetSideShow("rival");
    emit guest.device.pausedChanged(false);
    // The ring takes what is left of the shared countdown, 15 - 5 = 10, and coming back from a
    // pause does not refill it.
    EXPECT_NEAR(guest.own().ring.remaining(), 10, 0.1);

    // A restart by the master also moves a ring that is already running: 15 - 1 = 14.
    table.view->countdown.StartTimer(15);
    world.advance(1);
    EXPECT_NEAR(guest.own().ring.remaining(), 14, 0.1);

    table.view->countdown.Stoptimer();
    guest.view->countdown.Stoptimer();
    EXPECT_FALSE(table.view->countdown.isTimerRunning());
    EXPECT_TRUE(guest.view->countdown.isTimerRunning());

    // A length that is not a number is replaced by 25 seconds, which leaves 24 after one second.
    table.rooms.setRoomProperties({{"StartTime", table.rooms.serverTimestamp()}, {"Countdown", qQNaN()}});
    world.advance(1);
    EXPECT_NEAR(guest.view->countdown.TimeRemaining(), 24, 0.1);
}

} // namespace
} // namespace zorvik::test
