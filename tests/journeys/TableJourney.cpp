/*
 * Plays whole hands with several App windows and PlayerProcess programs on one set of services,
 * and follows the money from the table to the lobby wallet and the services' ledger. Expected
 * amounts are worked out in boots, read from the table itself. Whoever holds the turn is found
 * while the test runs, so the roles of first and second player can fall to either window. The
 * tests that kill a player read its journal file for bets still unanswered, and then stop the
 * services to count what the ledger booked.
 */
#include "platform/engine/Format.h"
#include "tests/driver/Items.h"
#include "tests/driver/TableSteps.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace zorvik::test {
namespace {

double ownBalance(App& app) {
    return app.textOf("position2/balance").remove("₹").toDouble();
}

int cardsFaceUp(App& app) {
    // Counts over all seats in the window: 3 once the own hand is looked at, 6 when two hands lie
    // open.
    return int(std::ranges::count_if(findItems(app.window().contentItem(), "card"),
                                     [](QQuickItem* card) { return card->property("picture") != "Back"; }));
}

void waitForPot(App& app, double amount) {
    // Compares formatted text, so tiny differences between doubles don't matter.
    app.waitUntil("a pot of " + f2(amount), [&] { return app.textOf("totalBet") == f2(amount); });
}

QString fileText(const QString& path) {
    QFile file(path);
    // A file that is missing or can't be opened reads as empty, so a wait for an empty journal
    // also ends when there is no journal.
    return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// How many stakes of this kind the services' ledger holds for the user; the services must have stopped.
int stakesBooked(const ServicesProcess& services, const QString& userId, const QString& kind) {
    // Stays -1 if the ledger can't be opened or read, which keeps a failure from passing as "no
    // stakes".
    int count = -1;
    {
        // The inner block ends the life of both the connection object and the query before
        // removeDatabase, which must not run while either is in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "ledger");
        db.setDatabaseName(services.dataDir() + "/services.sqlite");
        // Read-only, so a missing ledger is an error and not a new empty database.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery query(db);
        if (db.open() &&
            query.exec(
                QString("SELECT COUNT(*) FROM ledger WHERE kind = 'stake' AND mobile = '%1' AND note = '%2'")
                    .arg(userId, kind)) &&
            query.next())
            count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("ledger");
    return count;
}

/// Two windows, each with Rs 250 in the lobby.
struct TwoAtATable : testing::Test {
    TwoAtATable() {
        enterLobby(alice);
        enterLobby(bobby, "9000000002", "bobby");
    }

    /// One plays blind, the other looks and doubles, the first asks for a show. Returns what alice has won.
    double playToTheShow(const QString& shotName) {
        const double boot = waitForSeat(alice).tableInfo.startBoot;
        App& first = whoseTurn({&alice, &bobby});
        App& second = &first == &alice ? bobby : alice;
        // The boot is already paid when a turn is held, so it is added back: with a boot of 10, a
        // shown 240 stands for 250 before the hand.
        const double aliceBefore = ownBalance(alice) + boot, bobbyBefore = ownBalance(bobby) + boot;
        first.click("ChaalButton");
        // Two boots and a blind stake of one boot.
        waitForPot(second, 3 * boot);

        second.click("SeeButton");
        second.click("IncreaseBet");
        EXPECT_EQ(cardsFaceUp(second), 3);
        EXPECT_EQ(cardsFaceUp(first), 0);
        // Someone who has looked pays twice the blind stake, 2 boots, and IncreaseBet doubles that
        // to 4. The pot then goes from 3 to 7 boots.
        EXPECT_TRUE(second.textOf("ChaalButton").endsWith(f2(4 * boot)));
        second.shot(shotName);
        second.click("ChaalButton");
        waitForPot(first, 7 * boot);

        // Still blind, the first pays half of the other's 4 boots for the show.
        first.click("ShowButton");
        for (App* app : {&alice, &bobby}) {
            app->waitFor("winnerBadge");
            EXPECT_EQ(cardsFaceUp(*app), 6);
        }
        // The first has paid 4 boots and the second 5.
        const bool firstWon = first.find("position2/winnerBadge");
        // Each window has its own player at position2, so exactly one of the two may show the
        // badge there.
        EXPECT_NE(firstWon, second.find("position2/winnerBadge") != nullptr);
        // The winner gains what the other paid in, and the sign turns if bobby went first. With a
        // boot of 10 and bobby first and losing, that is -4 * 10 * -1, so alice wins 40.
        const double won = (firstWon ? 5 : -4) * boot * (&first == &alice ? 1 : -1);
        alice.waitUntil("the balances to follow", [&] {
            return f2(ownBalance(alice)) == f2(aliceBefore + won) &&
                   f2(ownBalance(bobby)) == f2(bobbyBefore - won);
        });
        return won;
    }

    void leaveAndExpectWallets(double aliceWon) {
        for (const auto& [app, change] : {std::pair{&alice, aliceWon}, {&bobby, -aliceWon}}) {
            leaveTable(*app);
            // Both started with 250, so whatever one wallet gains the other has lost.
            const QString expected = rupees(250 + change);
            app->waitUntil("a wallet of " + expected,
                           [&, app = app] { return app->textOf("monetPlayer") == expected; });
        }
    }

    // Declared before the two windows, which are built from it and are destroyed before it.
    ServicesProcess services{peopleOnly};
    App alice{services}, bobby{services};
};

TEST_F(TwoAtATable, PlayForCashAndChat) {
    alice.click("Tier2");
    alice.waitForText("Waiting for other players");
    bobby.click("Tier2");
    const double won = playToTheShow("table-cash");

    alice.click("ChatButton");
    alice.type("inputChat", "<i>gg</i>; again?x");
    // Takes back the "x". At the table this key opens the leave panel, but while the chat field
    // has the keyboard it must only edit.
    alice.press(Qt::Key_Backspace);
    alice.press(Qt::Key_Return);
    // The bubble is found by its text, so the markup has to arrive as plain characters.
    bobby.waitFor("MessageBubble/<i>gg</i>; again?");
    EXPECT_FALSE(alice.find("PanelLeaveGame"));
    bobby.press(Qt::Key_Backspace);
    bobby.click("LeaveGameNo");

    // The next hand follows by itself, and whoever leaves it forfeits the boot.
    whoseTurn({&alice, &bobby});
    // Read while alice still sits at the table.
    const double boot = tableOf(alice)->tableInfo.startBoot;
    leaveTable(alice);
    bobby.waitFor("position2/winnerBadge");
    leaveTable(bobby);
    // Alice forfeits the boot of the second hand to bobby. With 40 won before and a boot of 10,
    // alice ends at 280 and bobby at 220.
    for (const auto& [app, change] : {std::pair{&alice, won - boot}, {&bobby, boot - won}})
        app->waitForText(rupees(250 + change));
}

TEST_F(TwoAtATable, MeetAtAPrivateTableByItsCode) {
    alice.click("PrivateTab");
    alice.click("Tier1");
    alice.click("CopyCodeButton");
    const QString code = alice.device().clipboardText();
    EXPECT_EQ(code, alice.textOf("PrivateCode"));
    bobby.click("PrivateTab");
    bobby.click("EnterCodeButton");
    bobby.type("JoinRoomCode", code);
    bobby.press(Qt::Key_Return);
    leaveAndExpectWallets(playToTheShow("table-private"));
}

TEST_F(TwoAtATable, PlayForChipsAndKeepTheirCash) {
    for (App* app : {&alice, &bobby}) {
        app->click("FreeTab");
        app->click("Tier0");
        waitForSeat(*app);
    }
    const double before = alice.client().session.save.GetCurrentChips();
    const double won = playToTheShow("table-free");
    // This table plays for chips, so both cash wallets must still read 250.
    leaveAndExpectWallets(0);
    EXPECT_EQ(alice.client().session.save.GetCurrentChips(), before + won);
}

TEST_F(TwoAtATable, SettleASideShowThatAThirdCannotSee) {
    App carol(services);
    enterLobby(carol, "9000000003", "carol");
    const std::vector all{&alice, &bobby, &carol};
    for (App* app : all) {
        pickLowestTier(*app);
        waitForSeat(*app);
    }

    App& asked = whoseTurn(all);
    asked.click("SeeButton");
    asked.click("ChaalButton");
    App& asker = whoseTurn(all);
    // With three in the hand the button asks for a side show, which is closed to a player who
    // hasn't looked.
    EXPECT_FALSE(asker.waitFor("ShowButton").isEnabled());
    asker.click("SeeButton");
    asker.click("ShowButton");
    for (App* app : all)
        app->waitFor("sideShowMarker");
    asked.click("AcceptSide");

    App& third = whoseTurn(all);
    EXPECT_TRUE(&third != &asked && &third != &asker);
    // The two who compared see their own three cards and the other's three; the third hasn't
    // looked and sees none.
    EXPECT_EQ(cardsFaceUp(asked), 6);
    EXPECT_EQ(cardsFaceUp(asker), 6);
    EXPECT_EQ(cardsFaceUp(third), 0);
    // Exactly one of the two must have lost and packed.
    EXPECT_NE(asked.textOf("position2/status") == "Packed", asker.textOf("position2/status") == "Packed");
    // With two players left, the button now offers the final show.
    EXPECT_EQ(third.textOf("ShowButton"), "Show");
}

TEST(TableJourney, AloneOneGetsAHandAgainstMarkedComputerPlayers) {
    ServicesProcess services;
    App app(services);
    enterLobby(app);
    app.click("Tier0");
    whoseTurn({&app});
    EXPECT_TRUE(app.find("computerBadge"));
    EXPECT_FALSE(app.find("position2/computerBadge"));
    app.click("SeeButton");
    app.shot("table-alone");
    app.press(Qt::Key_Home);
    app.click("LeaveGameNo");

    // The computer players answer a stake, by playing on or by packing.
    app.click("ChaalButton");
    // The computer players choose for themselves, so either outcome ends the wait.
    app.waitUntil(
        "another turn or the end",
        [&] { return app.find("winnerBadge") || tableOf(app)->view.localPlayer.ActionBar.active; }, 90);
    const double shown = ownBalance(app);
    const bool won = app.find("position2/winnerBadge");
    EXPECT_TRUE(won || shown < 250);
    leaveTable(app);
    // A winner's balance may still be waiting for the pot when it is read, so just a loser's is
    // compared with the wallet.
    if (!won)
        app.waitForText(rupees(shown));
}

TEST(TableJourney, AndarBaharPaysWhatItShowsAndStartsAfresh) {
    ServicesProcess services(peopleOnly);
    {
        App firstRun(services);
        enterLobby(firstRun);
    }
    App player(services, {.table = eTable::AndarBahar});
    player.signIn("9876543210");

    player.click("MoreButton");
    player.click("AndarButton");
    player.waitFor("A 20");
    player.click("LessButton");
    player.click("BaharButton");
    player.waitFor("B 10");
    // 250 less the 20 on Andar and the 10 on Bahar.
    EXPECT_EQ(ownBalance(player), 220);

    player.waitFor("textLocalInfo", 90);
    const bool andar = player.find("AndarPile/Wins");
    EXPECT_EQ(player.textOf("textLocalInfo"), andar ? "Win: 10" : "Lose: -10");
    // The winning side pays double: 220 + 40 if Andar wins, 220 + 20 if Bahar does, which is the
    // 10 won or lost in the text above.
    EXPECT_EQ(ownBalance(player), andar ? 260 : 240);
    player.shot("table-andar-bahar", 0);
    player.waitUntilGone("Wins");
    EXPECT_TRUE(tableOf(player)->view.andarBahar.andar().isEmpty());
}

TEST(TableJourney, TwoProcessesFinishTheHandWhenTheMastersIsKilled) {
    ServicesProcess services(peopleOnly);
    PlayerProcess master(services, 1, ""), guest(services, 2, "ChaalButton");
    App app(services);
    enterLobby(app);
    master.waitForLobby();
    guest.waitForLobby();
    // The master has to be seated before the others come, so that the room makes it the master;
    // this is asserted before the kill.
    master.sitDown();
    master.waitUntilSeated();
    guest.sitDown();
    pickLowestTier(app);
    ZeviVorudTable& table = waitForSeat(app);

    // The worst moment: the master holds the turn, and stakes are in the pot.
    const auto masterHoldsTurn = [&] { return table.managerInfo.IsCurrentIndex == master.userId; };
    app.waitUntil("the master's turn", [&] {
        // Each look at the condition also clicks Chaal, so this window plays its own turns until
        // the master's comes.
        table.view.localPlayer.ChaalButton.click();
        return masterHoldsTurn();
    });
    ASSERT_EQ(findItems(app.window().contentItem(), "Blind").size(), 3);
    // Killing a player who isn't the room's master would prove nothing about the handover.
    ASSERT_EQ(app.client().rooms.player(app.client().rooms.masterActor())->userId, master.userId);
    const double boot = table.tableInfo.startBoot;
    master.kill();

    app.click("ShowButton");
    app.waitFor("winnerBadge");
    // The two have their 500 back, and the boot of the one who is gone.
    const PlayerData& other = table.seats.withUserId(guest.userId)->playerData;
    // The stakes of these two only move between them, so the sum holds whoever wins: 250 + 250 and
    // the lost player's boot. A pot paid twice would push it higher.
    app.waitUntil("the pot to be paid once",
                  [&] { return f2(ownBalance(app) + other.Money) == f2(500 + boot); });
    const QString wallet = rupees(ownBalance(app));
    leaveTable(app);
    app.waitForText(wallet);
}

/// The backend applies each next bet at once, and answers it seconds later.
ServicesProcess servicesThatAnswerBetsLate() {
    QProcess help;
    // Looks for the option in the help text first, so that services without it fail with a clear
    // message.
    help.start(programPath("zorvik-services"), {"--help"});
    EXPECT_TRUE(help.waitForFinished());
    EXPECT_TRUE(help.readAllStandardOutput().contains("--bet-reply-delay"))
        << "zorvik-services cannot hold back the answers to next bets";
    return ServicesProcess(peopleOnly + QStringList{"--bet-reply-delay", "4"});
}

/// A player in a process of its own on `profile` is killed once its boot is in the outbox, on its way to the
/// backend or there already with its answer held back. Gives the player's user id.
QString killWithItsBootUnanswered(const ServicesProcess& services, const QString& profile) {
    const QString journal = profile + "/next-bets.journal";
    PlayerProcess killed(services, 1, "", profile);
    App other(services);
    enterLobby(other, "9000000002", "bobby");
    killed.waitForLobby();
    killed.sitDown();
    killed.waitUntilSeated();
    pickLowestTier(other);
    waitForSeat(other);
    EXPECT_TRUE(waitUntil([&] { return fileText(journal).contains(R"("BidType":"Boot")"); }, 60));
    // One second lies well inside the four for which the answer is held back, so the bet can reach
    // the backend but not be answered.
    waitFor(1);
    killed.kill();
    // The line must have outlived the kill, or there would be nothing left to send again.
    EXPECT_TRUE(fileText(journal).contains(R"("BidType":"Boot")"));
    return killed.userId;
}

TEST(TableJourney, AStakeWhoseAnswerIsLostToAKillIsBookedOnceAfterTheRestart) {
    ServicesProcess services = servicesThatAnswerBetsLate();
    // Outlives both runs of the player, since the folder is deleted with this object.
    const QTemporaryDir profile;
    const QString journal = profile.filePath("next-bets.journal");
    const QString killedId = killWithItsBootUnanswered(services, profile.path());

    // The same player starts again on the same folder, before signing in.
    {
        App again(services.settings(), {}, profile.path());
        again.waitUntil(
            "the outbox to be answered", [&] { return fileText(journal).isEmpty(); }, 60);
    }
    // The ledger file is read once the services no longer write to it.
    services.kill();
    // The bet was sent before the kill and again after it: 2 would mean that it was booked twice,
    // 0 that it was lost.
    EXPECT_EQ(stakesBooked(services, killedId, "Boot"), 1);
}

// An older version left bets in the journal under the whole address of its day, where nothing answers now,
// and a line that a crash tore. The boot waits behind those bets when the player is killed, and before the
// next start the services move to another port.
TEST(TableJourney, ABootLeftBehindBetsOfAnOldAddressAndATornLineIsBookedOnceWhereTheServicesAreNow) {
    ServicesProcess services = servicesThatAnswerBetsLate();
    const QTemporaryDir profile;
    const QString journal = profile.filePath("next-bets.journal");
    const QByteArray nowhere = "+http://127.0.0.1:9/api/nextbit ";
    QByteArray older;
    // The number at the end of EventID, Pack0 to Pack3, makes these four different bets.
    for (int i = 0; i < 4; ++i) {
        older += nowhere + R"({"amount":"0","symboles":"-","mobile":"9000000999","game_room":"room-old",)" +
                 R"("game_name":"Standard : Next Bit","BidType":"Pack","usertype":"P","GameRoom_2":"1",)" +
                 R"("NewGeneratedId":"old","EventID":"old/9000000999/Pack)" + QByteArray::number(i) + "\"}\n";
    }
    QFile file(journal);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    // Breaks off inside a key and without a newline, so a bet simply appended would run on from
    // the torn text.
    file.write(older + nowhere + R"({"amount":"5","symb)");
    file.close();
    // They take four seconds each: the kill comes before the last is answered.
    const QString killedId = killWithItsBootUnanswered(services, profile.path());
    // By now the old lines must have been rewritten without their full address.
    EXPECT_FALSE(fileText(journal).contains("://")) << "a line names its endpoint";
    services.kill();
    // Had the boot been booked before the restart, the count at the end would say nothing about
    // the second run.
    ASSERT_EQ(stakesBooked(services, killedId, "Boot"), 0) << "the boot waited behind the older bets";

    services.start();
    {
        // The settings are asked for again because the address has changed since the first run.
        App again(services.settings(), {}, profile.path());
        again.waitUntil(
            "the outbox to be answered", [&] { return fileText(journal).isEmpty(); }, 60);
    }
    services.kill();
    EXPECT_EQ(stakesBooked(services, killedId, "Boot"), 1);
}

} // namespace
} // namespace zorvik::test
