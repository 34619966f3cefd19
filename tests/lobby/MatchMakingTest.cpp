/*
 * Puts several players into one shared world and checks who ends up in which room, be it by tab
 * and tier, by code or through the room list. Other tests cover what can stand between a tap and a
 * table: too little money, a lost connection, maintenance, a late answer or a missing name. The
 * outcome is read from the active scene, the rooms the world holds, the pages asked for and the
 * choice stored in the session.
 */
#include "lobby/matching/NamedRooms.h"
#include "lobby/matching/RoomPanelUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace zorvik::test {
namespace {

using testing::ElementsAre;

class Matching : public testing::Test {
protected:
    World world;
    Visitor alice{world};
    Visitor bob{world, {"9000000002", "bobby"}};
};

TEST_F(Matching, TheSameKindAndTierMeetAndOthersDoNot) {
    Visitor otherTier{world, {"9000000003", "carol"}};
    Visitor otherKind{world, {"9000000004", "david"}};
    alice.tap(publicTab, 4);
    bob.tap(publicTab, 4);
    otherTier.tap(publicTab, 3);
    otherKind.tap(freeTab, 4);

    for (Visitor* each : {&alice, &bob, &otherTier, &otherKind})
        EXPECT_TRUE(each->atTable());
    // Alice and Bob share a room, while the other tier and the other tab open one each, which
    // makes three rooms for four players.
    EXPECT_EQ(world.rooms.rooms().size(), 3u);
    EXPECT_EQ(bob.session.choice.FullRoomName, alice.rooms.room().name);
    // The property joins the kind and the boot amount, here Standard and 0.5. The limits below are
    // 128 and 1024 times that boot.
    EXPECT_EQ(bob.rooms.room().properties.at("m"), RoomValue(QString("Standard0.5")));
    EXPECT_EQ(bob.session.choice.chalLimit, 64);
    EXPECT_EQ(bob.session.choice.potLimit, 512);
    EXPECT_EQ(bob.session.save.GetMoneyBeforeGame(), 1000);

    Visitor onlooker{world, {"9000000005", "erika"}};
    TableSelector& selector = onlooker.lobby->selector;
    // Counts belong to a tab: tier 4 has Alice and Bob under public, but one player under free.
    // The public total of 3 adds the player in tier 3.
    EXPECT_EQ(selector.tier(4).PlayersOnline.text(), "2 Players Online");
    EXPECT_EQ(selector.PublicTab.total(), 3);
    selector.FreeTab.click();
    EXPECT_EQ(selector.tier(4).PlayersOnline.text(), "1 Players Online");
}

TEST_F(Matching, AnOpenLobbyFollowsThePlayersWhoLeave) {
    alice.tap(publicTab, 4);
    TableSelector& selector = bob.lobby->selector;
    // Bob's lobby still shows the count from before Alice sat down; it changes with the next
    // refresh.
    EXPECT_EQ(selector.tier(4).PlayersOnline.text(), "0 Players Online");
    world.advance(TableSelector::countsRefreshSeconds);
    EXPECT_EQ(selector.tier(4).PlayersOnline.text(), "1 Players Online");

    alice.enterLobby();
    world.advance(TableSelector::countsRefreshSeconds);
    EXPECT_EQ(selector.tier(4).PlayersOnline.text(), "0 Players Online");
    EXPECT_EQ(selector.PublicTab.total(), 0);

    // Nothing is asked while the app is in the background.
    emit bob.device.pausedChanged(true);
    alice.tap(publicTab, 4);
    world.advance(3 * TableSelector::countsRefreshSeconds);
    EXPECT_EQ(selector.tier(4).PlayersOnline.text(), "0 Players Online");
    emit bob.device.pausedChanged(false);
    // Returning to the foreground asks at once, so settling is enough and no refresh interval has
    // to pass.
    world.settle();
    EXPECT_EQ(selector.tier(4).PlayersOnline.text(), "1 Players Online");
}

TEST_F(Matching, APrivateRoomIsJoinedByCodeAndBringsItsOwnLimits) {
    alice.tap(privateTab, 5);
    const QString code = alice.rooms.room().name;
    EXPECT_THAT(code.toStdString(), testing::MatchesRegex("[0-9]{8}"));
    // Typed as two groups of four digits, the code must still match, so the space may not count.
    bob.joinByCode(code.left(4) + " " + code.mid(4));

    EXPECT_TRUE(alice.atTable() && bob.atTable());
    EXPECT_EQ(bob.session.choice.currentTable, eTable::Private);
    // Bob chose no tier himself: the boot of 1 and the pot limit of 1024 come from Alice's room.
    EXPECT_EQ(bob.session.choice.bootAmount, 1);
    EXPECT_EQ(bob.session.choice.potLimit, 1024);

    bob.enterLobby();
    EXPECT_TRUE(bob.canChoose());
    EXPECT_EQ(bob.lobby->selector.PrivateTab.total(), 1);
    bob.lobby->settings.RoomShareButton.click();
    EXPECT_EQ(bob.device.shares.value(0).text, " Join me in Zevi Vorud.My private room code is " + code);
}

TEST_F(Matching, ACodeThatLeadsNowhereLeavesAUsableLobby) {
    bob.joinByCode("");
    EXPECT_EQ(bob.screens.PopupObject.shownMessage(), "");
    bob.joinByCode("12345678");
    EXPECT_EQ(bob.screens.PopupObject.shownMessage(), "There is no room with this code");
    EXPECT_TRUE(bob.canChoose());

    // Each mark is malformed in its own way: one part only, an empty second part, one that is not
    // a number, a negative one, and a number in place of text.
    for (const RoomValue& mark :
         RoomValues{QString("1"), QString("1;"), QString("1;nan"), QString("1;-2"), 2.0}) {
        // Without her lobby Alice creates the room through the room client directly, so it carries
        // exactly this mark.
        alice.lobby.reset();
        alice.rooms.createRoom("1", {.properties = {{"pc", mark}}});
        world.settle();
        ASSERT_TRUE(alice.rooms.inRoom());
        bob.joinByCode("1");
        EXPECT_TRUE(bob.canChoose());
        alice.rooms.leaveRoom();
        world.settle();
    }
    EXPECT_TRUE(bob.pagesAsked.isEmpty());
}

TEST_F(Matching, APrivateRoomCountsWholeRupeesOnly) {
    alice.session.save.SaveNewMoney(5.5); // half the pot limit is 5.12
    // The 5.5 would cover 5.12, but in whole rupees it counts as 5, which does not.
    alice.tap(privateTab, 0);
    EXPECT_THAT(alice.pagesAsked, ElementsAre("cash needed"));
    EXPECT_TRUE(alice.canChoose());
    EXPECT_TRUE(world.rooms.rooms().empty());
}

TEST_F(Matching, ATierNeedsHalfItsPotLimit) {
    TableSelector& selector = alice.lobby->selector;
    alice.session.save.SaveNewMoney(5.11);
    EXPECT_EQ(selector.tier(0)._playNow.text(), "Add Cash");
    alice.tap(publicTab, 0);
    EXPECT_THAT(alice.pagesAsked, ElementsAre("cash needed"));

    // With 0.04 chips the free tab still says Play Now, even on tier 11. The shortage shows as a
    // panel after the tap and not on the button.
    alice.session.save.SaveNewChips(0.04);
    alice.tap(freeTab, 1);
    EXPECT_EQ(selector.tier(11)._playNow.text(), "Play Now");
    EXPECT_TRUE(selector.Panel_DontHaveMoney.active);
    selector.selectTab(eTable::Joker);
    selector.SetBootAmount2(0);
    selector.SetBootAmount2(12);
    world.settle();
    EXPECT_TRUE(world.rooms.rooms().empty());

    selector.PublicTab.click();
    // This is a ten-millionth under 5.12 and still passes, while 5.11 did not, so the comparison
    // leaves room for rounding.
    alice.session.save.SaveNewMoney(5.1199999);
    EXPECT_EQ(selector.tier(0)._playNow.text(), "Play Now");
    EXPECT_EQ(selector.tier(1)._playNow.text(), "Add Cash");
    alice.tap(publicTab, 0);
    EXPECT_TRUE(alice.atTable());
}

TEST_F(Matching, ATierTappedWhileDisconnectedIsCheckedAfterConnecting) {
    // Unreachable before the cut, so that the attempt to connect again fails as well.
    alice.dialer.reachable = false;
    alice.dialer.cut();
    world.settle();
    alice.tap(publicTab, 2);
    EXPECT_FALSE(alice.lobby->finder.panelLoad.active);
    EXPECT_TRUE(alice.device.lastToast().contains("can't be reached"));

    alice.dialer.reachable = true;
    // The tap connects first and checks the money afterwards, so the request for cash also shows
    // that the connection came back.
    alice.tap(publicTab, 11);
    EXPECT_THAT(alice.pagesAsked, ElementsAre("cash needed"));
    alice.dialer.cut();
    world.settle();
    alice.tap(publicTab, 2);
    EXPECT_TRUE(alice.atTable());
    EXPECT_EQ(alice.session.choice.bootAmount, 0.1);
}

TEST_F(Matching, AServiceThatFallsSilentHoldsTheLobbyForFiveSeconds) {
    alice.dialer.silence();
    alice.tap(publicTab, 0);
    EXPECT_TRUE(alice.lobby->finder.panelLoad.active);
    world.advance(5);
    EXPECT_FALSE(alice.lobby->finder.panelLoad.active);
}

TEST_F(Matching, TheGateStopsEveryWayToATable) {
    alice.session.values.ismaintenance = 1;
    alice.tap(publicTab, 0);
    alice.tap(privateTab, 0);
    alice.joinByCode("12345678");
    EXPECT_TRUE(alice.screens.MaintenanceObject.active);
    // Looking up this code would have ended in the popup about a missing room, so an empty popup
    // shows that the gate came first.
    EXPECT_EQ(alice.screens.PopupObject.shownMessage(), "");
    EXPECT_TRUE(world.rooms.rooms().empty());
}

TEST_F(Matching, FourNewPublicTablesInTenAskForComputerPlayersWhoCanPayTheBoot) {
    // The boot of tier 4 is 0.5: the first computer player has exactly that, the second is 0.01
    // short and must not be taken.
    alice.http.answer(
        "getbot", R"({"status":"200","data":[{"mobile":"rich","totalamount":0.5},{"totalamount":0.49}]})");
    std::set<int> counts;
    int withComputers = 0;
    for (int table = 0; table < 100; ++table) {
        alice.http.sent.clear();
        alice.tap(publicTab, 4);
        ASSERT_TRUE(alice.atTable());
        const auto asked = alice.http.sentTo("getbot");
        // The requests were cleared for this table, and each answer holds one player who can pay,
        // so both numbers agree.
        ASSERT_EQ(alice.session.choice._howManyBot, int(asked.size()));
        for (const HttpRequest& request : asked) {
            ++withComputers;
            counts.insert(QJsonDocument::fromJson(request.body)["howManyBot"].toInt());
            EXPECT_EQ(alice.session.choice.botsServerData.first().mobile, "rich");
        }
        alice.enterLobby();
    }
    // Four in ten of 100 tables make 40. The standard deviation of such a draw is about 4.9, so 14
    // leaves nearly three of them on either side.
    EXPECT_NEAR(withComputers, 40, 14);
    EXPECT_THAT(counts, ElementsAre(1, 2, 3));
}

TEST_F(Matching, AnAnswerThatOutlivesItsRoomLoadsNoTable) {
    // Not every new table asks for computer players, so this repeats until one does. The short
    // delay lets the lobby start; the long one keeps the answer on its way while the connection is
    // cut.
    while (alice.http.sentTo("getbot").empty()) {
        alice.http.delay = [] { return 0.02; };
        alice.enterLobby();
        alice.http.delay = [] { return 1.0; };
        alice.tap(publicTab, 0);
    }
    alice.dialer.cut();
    world.advance(3);
    EXPECT_EQ(alice.scenes.activeId(), SceneId::Lobby);
    EXPECT_FALSE(alice.lobby->finder.panelLoad.active);
}

TEST_F(Matching, TheEndOfACashGameIsReportedOnce) {
    // The sent requests are not cleared between rounds, so the free game goes first and must leave
    // none. The second enterLobby() would show a repeated report.
    for (const auto tab : {freeTab, publicTab}) {
        alice.tap(tab, 0);
        alice.session.choice.GameExit = true;
        alice.enterLobby();
        alice.enterLobby();
        EXPECT_EQ(alice.http.sentTo("gameexist").size(), tab == publicTab ? 1u : 0u);
    }
}

TEST_F(Matching, AKindWithoutATabIsReachedOnceTheNameIsClaimed) {
    Visitor newcomer{world, {"9000000003", "", {}}};
    newcomer.lobby->playWhenReady(eTable::AndarBahar);
    // Refreshing the coins does not start the waiting game; claiming the name does.
    newcomer.session.wallet.RefreshCoins();
    world.settle();
    ASSERT_FALSE(newcomer.atTable());
    newcomer.lobby->nameClaim._userNameInputField.edit("carol");
    newcomer.lobby->nameClaim.UserNameSubmit.click();
    world.settle();
    ASSERT_TRUE(newcomer.atTable());
    EXPECT_EQ(newcomer.rooms.room().properties.at("m"), RoomValue(QString("AndarBahar0.01")));
}

TEST_F(Matching, ANamedRoomIsFoundInTheRoomList) {
    RoomPanelUI panel(bob.services);
    QObject::connect(&bob.rooms, &RoomClient::roomListUpdated, [&](const std::vector<RoomInfo>& list) {
        panel.ShowIntegrate(list);
        joinOrCreateNamedRoom(bob.services, list, eTable::Joker, alice.session.save.GetDistributionId());
    });
    // An empty list holds nobody to join, so Alice makes a room. Bob then looks for her id in a
    // real list and lands in the same one.
    joinOrCreateNamedRoom(alice.services, {}, eTable::Joker, "nobody");
    world.settle();
    bob.rooms.requestRoomList();
    world.settle();

    EXPECT_TRUE(bob.rooms.room().name.startsWith("[PRIVATE]-Joker-"));
    EXPECT_EQ(bob.rooms.room().name, alice.rooms.room().name);
    // An empty list does not remove the known row, which still has the count from before Bob
    // joined.
    panel.ShowIntegrate({});
    EXPECT_EQ(panel.content.at(0).TextScore, "1/5");
    world.advance(3);
    panel.ShowIntegrate({});
    EXPECT_EQ(panel.content.at(0).TextScore, "2/5");
}

} // namespace
} // namespace zorvik::test
