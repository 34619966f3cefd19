/*
 * Takes players from sign-in through the lobby to a table, each test with services of its own and
 * one to three apps connected to them. Whether players meet is decided by comparing the room names
 * their clients report once the table scene is active. The remaining tests walk one app through
 * the lobby's panels, kill the services during play, and change users within one running app.
 */
#include "platform/engine/Format.h"
#include "tests/driver/TableSteps.h"

namespace zorvik::test {
namespace {

// Returns a reference into the app's own room state, so callers that need the name after further
// steps copy it.
const RoomInfo& waitForTable(App& app) {
    app.waitUntil("the table", [&] { return app.client().scenes.activeId() == SceneId::Table; });
    return app.client().rooms.room();
}

TEST(LobbyJourney, ANewPlayerClaimsANameAndLooksAround) {
    ServicesProcess services;
    App app(services);
    app.signIn("9876543210");
    // The leading digit and the space are dropped and the capital is lowered: "7Ali ce" becomes
    // "alice".
    app.type("_userNameInputField", "7Ali ce");
    EXPECT_EQ(app.textOf("_userNameInputField"), "alice");
    app.shot("lobby-name");
    for (int presses = 0; presses < 6; ++presses) {
        // Focus has to stay within the name panel at each press, although the lobby lies behind
        // it.
        app.press(Qt::Key_Tab);
        EXPECT_TRUE(app.waitFor("PanelUserName").isAncestorOf(app.window().activeFocusItem())) << presses;
    }
    app.click("UserNameSubmit");
    app.waitForText("Rs 250");
    app.shot("lobby-welcome");
    app.click("CloseWelcomeBonus");

    app.waitFor("OfferPopUp");
    app.shot("lobby-offer");
    app.click("TakeOffer");
    app.waitFor("Canvas_AddCash");
    app.press(Qt::Key_Escape);
    app.waitUntilGone("Canvas_AddCash");
    EXPECT_EQ(app.textOf("monetPlayer"), "₹250.00");
    // With 250 rupees the line falls between these two tiers: one can be played, the next asks for
    // cash.
    EXPECT_EQ(app.textOf("Tier3"), "Play Now");
    EXPECT_EQ(app.textOf("Tier4"), "Add Cash");
    app.shot("lobby");

    app.click("DailyRewardButton");
    // The reward is paid in coins, so the rupee balance must stay as it was.
    EXPECT_EQ(app.textOf("RewardCoins"), app.textOf("TextReward") + " coins");
    EXPECT_EQ(app.textOf("monetPlayer"), "₹250.00");
    app.shot("lobby-reward");
    app.click("CloseDailyReward");

    app.click("FreeTab");
    app.resize({1920, 1080});
    app.shot("lobby-free-large");
    app.resize(App::smallest);
    EXPECT_EQ(app.window().minimumSize(), App::smallest);
    EXPECT_GE(app.smallestText(), 11);
    // The chips are set directly, so that the tier is too dear without playing any away.
    app.client().session.save.SaveNewChips(19);
    app.click("Tier11");
    app.waitForText("Out of Chips!!!");
    app.shot("lobby-no-chips-small");
    app.click("CloseDontHaveMoney");
    app.click("PrivateTab");
    // There is no room to share yet; the button appears for a player who has been at a private
    // table.
    EXPECT_FALSE(app.find("RoomShareButton"));
    app.shot("lobby-private-small");
    EXPECT_GE(app.smallestText(), 11);
    app.resize({1280, 720});

    app.click("SettingsButton");
    app.shot("lobby-settings");
    app.click("ShareAppButton");
    app.waitForText("Join me in ZeviVorud");
    app.click("closeShare");
    // The first Escape closes the settings; the second, with nothing left open, brings the
    // question about quitting.
    app.press(Qt::Key_Escape);
    app.waitUntilGone("PanelSettings");
    app.press(Qt::Key_Escape);
    app.click("QuitNo");
}

TEST(LobbyJourney, TheSameTierMeetsAndAnotherDoesNot) {
    ServicesProcess services;
    App alice(services), bobby(services), carol(services);
    enterLobby(alice);
    enterLobby(bobby, "9000000002", "bobby");
    alice.click("Tier2");
    const QString room = waitForTable(alice).name;
    bobby.click("Tier2");
    EXPECT_EQ(waitForTable(bobby).name, room);

    enterLobby(carol, "9000000003", "carol");
    // Carol has not sat down, so the two are alice and bobby.
    EXPECT_EQ(carol.textOf("Tier2/PlayersOnline"), "2 Players Online");
    carol.shot("lobby-busy");
    carol.click("Tier1");
    EXPECT_NE(waitForTable(carol).name, room);
}

TEST(LobbyJourney, AFriendJoinsAPrivateTableByItsCode) {
    ServicesProcess services;
    // Alice's app is started for a private table and goes there as soon as she has a name, with no
    // click in the lobby.
    App alice(services, {.table = eTable::Private}), bobby(services);
    enterLobby(bobby, "9000000002", "bobby");
    alice.signIn("9876543210");
    alice.type("_userNameInputField", "alice");
    alice.press(Qt::Key_Return);
    // The room's name doubles as the code that a friend types in.
    const QString code = waitForTable(alice).name;

    bobby.click("PrivateTab");
    bobby.click("EnterCodeButton");
    bobby.type("JoinRoomCode", code);
    bobby.shot("lobby-code");
    bobby.press(Qt::Key_Return);
    EXPECT_EQ(waitForTable(bobby).name, code);

    leaveTable(bobby);
    bobby.click("PrivateTab");
    bobby.shot("lobby-private-share");
    bobby.click("RoomShareButton");
    bobby.waitForText("room code is " + code);
}

TEST(LobbyJourney, WhenTheServicesDieThePlayerEndsUpInAUsableLobby) {
    ServicesProcess services;
    App app(services);
    enterLobby(app);
    app.click("Tier0");
    waitForTable(app);
    services.kill();
    // The tiers belong to the lobby, so this click also shows that the player was brought back
    // from the table.
    app.click("Tier1");
    app.waitForText("can't be reached");
    app.click("SettingsButton");
    app.waitFor("PanelSettings");
}

TEST(LobbyJourney, TheNextUserAfterALogoutSitsDownAsHerself) {
    ServicesProcess services;
    App app(services);
    enterLobby(app);
    app.click("SettingsButton");
    app.click("LogoutButton");
    app.click("LogoutYes");
    app.waitUntilGone("PublicTab");

    enterLobby(app, "9000000002", "bella");
    app.click("Tier0");
    waitForTable(app);
    // The seat must carry the second user's number; anything kept from the first login would show
    // here.
    EXPECT_EQ(app.client().rooms.players().at(0).userId, "9000000002");
}

} // namespace
} // namespace zorvik::test
