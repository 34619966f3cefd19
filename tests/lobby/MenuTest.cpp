/*
 * Covers what the lobby shows around the tables: claiming a name, the daily reward, offers,
 * settings, the notice about held stakes and the avatar. The tests click the panels of a signed-in
 * visitor, move the world's clock or change what the backend answers, and then compare texts,
 * requests and active panels. Several enter the lobby again on purpose, because what is told once
 * or fetched earlier has to outlast the panels, which are built anew each time.
 */
#include "platform/engine/Format.h"
#include "platform/media/Pictures.h"
#include "standins/backend/Context.h"

#include "tests/lobby/LobbyFixture.h"
#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>

namespace zorvik::test {
namespace {

using testing::ElementsAre;

// The account comes without a name, so there is one to claim. The reference to the claim panel
// points into the first lobby, so a test that enters another one must fetch the panel again.
class NameClaim : public testing::Test {
protected:
    void submit(const QString& name) {
        claim._userNameInputField.edit(name);
        claim.UserNameSubmit.click();
        world.settle();
    }

    World world;
    Visitor newcomer{world, {"9000000002", "", {}}};
    UserNameClaim& claim = newcomer.lobby->nameClaim;
};

TEST_F(NameClaim, OnlyFittingCharactersGetIntoTheField) {
    // Capitals become small letters and a second @ is dropped, so "Ab@1@" gives "ab@1". Digits and
    // @ are not kept at the front, so "1@a" gives "a". Spaces, underscores, accented letters and
    // angle brackets go too.
    for (const auto& [typed, kept] : {std::pair("Ab@1@", "ab@1"), {"1@a", "a"}, {" a b_é<i>", "abi"}}) {
        claim._userNameInputField.edit(typed);
        EXPECT_EQ(claim._userNameInputField.text(), kept);
    }
}

TEST_F(NameClaim, ARefusedNameKeepsThePanelOpen) {
    world.backend.createPlayer("9000000003", "taken");
    // The names have 0, 3, 13 and 5 characters, so the two in the middle lie just outside the
    // range of 4 to 12.
    for (const auto& [name, toast] : {std::pair("", "user name before proceed!!!"),
                                      {"abc", "Range (4-12)"},
                                      {"abcdefghijklm", "Range (4-12)"},
                                      {"taken", "is taken"}}) {
        submit(name);
        EXPECT_TRUE(newcomer.device.lastToast().contains(toast)) << name;
        EXPECT_TRUE(claim.PanelUserName.active && newcomer.canChoose());
    }
    // Just the taken name got as far as a request; the other three were refused before one was
    // made.
    EXPECT_EQ(newcomer.http.sentTo("checkusername").size(), 1u);
}

TEST_F(NameClaim, ACashTableNeedsANameWhichBringsTheBonusAndTheOffers) {
    // Putting the claim off closes the panel, but a tap on a cash table brings it back. The offer
    // has to wait until the name is settled.
    claim.UserNameLater.click();
    newcomer.tap(publicTab, 0);
    EXPECT_TRUE(claim.PanelUserName.active);
    EXPECT_FALSE(newcomer.menu->offer.Panel_BonusPopUp.active);

    submit("Carol");
    EXPECT_FALSE(claim.PanelUserName.active);
    EXPECT_TRUE(claim.PanelPopUpBonus.active);
    EXPECT_EQ(claim.BonusTitle.text(), "Welcome to Zorvik!");
    // The name is stored in small letters although it was typed with a capital, and the
    // distribution id follows it.
    EXPECT_EQ(newcomer.session.save.GetUserName(), "carol");
    EXPECT_EQ(newcomer.session.save.GetDistributionId(), "carol");
    EXPECT_EQ(newcomer.menu->moneyBar.monetPlayer.text(), "250.00");
    EXPECT_TRUE(newcomer.menu->offer.Panel_BonusPopUp.active);
}

TEST_F(NameClaim, AnAnswerWithoutARecordKeepsTheTypedName) {
    // The answer reports success but has no data, so the typed name has to fill in and no bonus
    // panel opens.
    newcomer.http.answer("checkusername", R"({"status":"200"})");
    submit("carol");
    EXPECT_EQ(newcomer.session.values.MyReferralCode, "carol");
    EXPECT_FALSE(claim.PanelPopUpBonus.active);
}

class Menu : public testing::Test {
protected:
    World world;
    Visitor alice{world};
};

TEST_F(Menu, TheDailyRewardFollowsTheCalendarAndStaysOutOfTheBalance) {
    // Each row is a tap on that date with the coins it should bring. A second tap on one day
    // brings 0, and consecutive days climb from 300 to 2000 and stay there, also across the end of
    // March. A gap starts again at 300: 4 April to 4 May repeats the day of the month and 4 May to
    // 5 June moves it by one, so the day number alone cannot decide.
    const std::vector<std::pair<QDate, int>> days{
        {{2025, 3, 29}, 300}, {{2025, 3, 29}, 0},   {{2025, 3, 30}, 500}, {{2025, 3, 31}, 900},
        {{2025, 4, 1}, 1200}, {{2025, 4, 2}, 1500}, {{2025, 4, 3}, 2000}, {{2025, 4, 4}, 2000},
        {{2025, 5, 4}, 300},  {{2025, 6, 5}, 300},  {{2025, 6, 6}, 500}};
    DailyRewardPanel& reward = alice.lobby->dailyReward;
    int coins = 0;
    for (const auto& [date, expected] : days) {
        world.scheduler.setWallClock({date, {23, 59}});
        reward.DailyRewardButton.click();
        coins += expected;
        EXPECT_EQ(reward.RewardCoins.text(), grouped(coins) + " coins") << date.toString();
        EXPECT_EQ(alice.preferences.GetInt("LastDay"), date.day());
        EXPECT_EQ(alice.session.save.GetCurrentMoney(), 1000) << date.toString();
        EXPECT_EQ(alice.menu->moneyBar.monetPlayer.text(), "1000.00");
    }
    // The run up to 4 April makes 8,400, then come 300 in May and 300 + 500 in June.
    EXPECT_EQ(reward.DailyRewardButton.text(), "9,500 coins");
}

TEST_F(Menu, AnOfferPopsUpOnceADayOverTheBareLobby) {
    OfferPopup& offer = alice.menu->offer;
    Panel page(nullptr, {}, Shown::No);
    alice.menu->addPage(page);
    ASSERT_TRUE(offer.Panel_BonusPopUp.active);
    offer.CloseOffer.click();
    // Two minutes short of a full day: after 100 seconds 20 are still missing, and the next 100 go
    // past the mark by 80.
    world.scheduler.setWallClock(world.scheduler.wallClock().addDays(1).addSecs(-120));
    world.advance(100);
    EXPECT_FALSE(offer.Panel_BonusPopUp.active);

    // Now the offer is due, but an open page covers the lobby, so it is held back until the lobby
    // is bare.
    page.SetActive(true);
    world.advance(100);
    EXPECT_FALSE(offer.Panel_BonusPopUp.active);
    alice.menu->OnLobbyPage();
    world.settle();
    EXPECT_TRUE(offer.Panel_BonusPopUp.active);
}

TEST_F(Menu, TheFirstDueOfferIsChosenAndItsPictureFetched) {
    OfferPopup& offer = alice.menu->offer;
    offer.CloseOffer.click();
    const auto row = [](const char* code, bool popsUp, bool today,
                        const char* picture = "offers/trail25.png") {
        return GetBannerImageDetail{
            .couponcode = code, .extralbanner_url = picture, .extraBannerCheck = popsUp, .isDay = today};
    };
    // QUIET does not pop up and MEGAWIN is not for today, so WIN is the first row with both flags.
    // LOST has both as well but stands behind it.
    alice.session.values.getBannerImageDetails = {row("QUIET", false, true), row("MEGAWIN", true, false),
                                                  row("WIN", true, true),
                                                  row("LOST", true, true, "offers/none.png")};
    QList<int> chosen;
    QObject::connect(&offer, &OfferPopup::chosen, [&](int index) { chosen << index; });
    world.settle();
    EXPECT_EQ(alice.session.values.CurrentBonusCode, "WIN");
    EXPECT_EQ(offer.OfferPopUp.size(), QSize(960, 360));

    offer.TakeOffer.click();
    world.settle();
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_FALSE(offer.Panel_BonusPopUp.active);
    EXPECT_EQ(alice.session.values.CurrentBonusCode, "WIN");

    offer.Panel_BonusPopUp.SetActive(true);
    offer.CloseOffer.click();
    world.settle();
    EXPECT_THAT(chosen, ElementsAre(1, 3));
}

TEST_F(Menu, TheTablesPromptsOpenOnePageOnce) {
    // With both flags set, the first lobby opens a single page and the second opens none. Setting
    // one flag again brings one more page, which makes two for three lobbies.
    alice.session.values.FirstTimeDepositPrompt = alice.session.values.OutOfLimitPopUp = true;
    alice.enterLobby();
    alice.enterLobby();
    alice.session.values.OutOfLimitPopUp = true;
    alice.enterLobby();
    EXPECT_THAT(alice.pagesAsked, ElementsAre("withdraw", "add cash"));
}

TEST_F(Menu, TheSettingsReachOutsideTheApp) {
    LobbySettings& settings = alice.lobby->settings;
    settings.SoundToggle.click();
    // Cleared after the toggle, so that a sound of the toggle itself does not count; the four
    // clicks that follow must stay silent.
    alice.audio.timesPlayed.clear();
    for (Button* button : {&settings.ContactButton, &settings.SupportMailButton, &settings.FeedbackButton,
                           &settings.ShareAppButton})
        button->click();

    // The body is percent-encoded, with the line break as %0D%0A and spaces as %20. The support
    // mail names the player by number, the feedback mail by user name.
    const QString body = "&body=Please%0D%0Aprovide%20your%20feedback%20here...";
    EXPECT_THAT(alice.device.opened,
                ElementsAre("https://chat.example/send?phone=9000000000&text=",
                            "mailto:support@zorvik.test?subject=Zorvik%20Feedback%209876543210" + body,
                            "mailto:feedback@zorvik.example?subject=Zevi%20Vorud%20Feedback%20alice" + body));
    EXPECT_TRUE(alice.device.shares.value(0).text.endsWith("from : https://zorvik.example/download"));
    EXPECT_TRUE(alice.audio.timesPlayed.isEmpty());

    settings.SettingsButton.click();
    settings.RateButton.click();
    EXPECT_FALSE(settings.PanelSettings.active);
    EXPECT_TRUE(alice.screens.Rating.active);
    alice.screens.RatingClose.click();
    EXPECT_FALSE(alice.screens.Rating.active);
}

TEST_F(Menu, TheQuickLogoutWipesTheDeviceButNotTheSession) {
    // Without a stored password at the start, the empty one after the logout would prove nothing.
    ASSERT_NE(alice.credentials.read("UserPassword"), "");
    alice.menu->OnLogOut();
    EXPECT_EQ(alice.credentials.read("UserPassword"), "");
    EXPECT_EQ(alice.menu->moneyBar.PlayerName.text(), "New player");
    EXPECT_EQ(alice.session.newID(), "9876543210");
}

TEST_F(Menu, AHandCutOffIsToldOnceWhileItsStakesAreHeldAndOnceWhenTheyCameBack) {
    // Both bets go straight to the backend with the same room and round id. No result follows, so
    // the hand stays open with 1 + 2 = 3 rupees in its pot.
    for (const auto& [type, amount] : {std::pair("Boot", "1"), {"Chaal", "2"}}) {
        const QJsonObject bet{{"mobile", alice.session.newID()},
                              {"BidType", type},
                              {"amount", amount},
                              {"symboles", "-"},
                              {"game_room", "room"},
                              {"usertype", "P"},
                              {"GameRoom_2", "1"},
                              {"NewGeneratedId", "r1"},
                              {"EventID", type}};
        world.backend.handle({.verb = "POST",
                              .address = "http://127.0.0.1:1/api/nextbit",
                              .body = QJsonDocument(bet).toJson()});
    }
    // Stakes are due back a day and an hour after the last bet. The time is taken from the
    // backend's round while that is still open, to build the expected text.
    const qint64 due = world.backend.rounds().front().lastActivity + standin::Context::day + 3600;
    // A pointer, because each enterLobby() builds a new menu and the notice has to be looked up
    // again.
    HeldStakesNotice* notice = &alice.menu->heldStakes;
    EXPECT_FALSE(notice->PanelHeldStakes.active) << "asked when the lobby starts";

    alice.enterLobby();
    notice = &alice.menu->heldStakes;
    ASSERT_TRUE(notice->PanelHeldStakes.active);
    EXPECT_EQ(notice->HeldStakesTitle.text(), "A hand was cut off");
    EXPECT_EQ(
        notice->HeldStakesText.text(),
        "₹3.00 that you staked in a hand at the ₹1 table is still in its pot: that hand has not ended. If "
        "somebody wins it, the pot is theirs; if nobody does, your stake comes back to your wallet by " +
            QDateTime::fromSecsSinceEpoch(due).toString("HH:mm 'on' d MMM") + ".");
    EXPECT_FALSE(alice.menu->bare());
    notice->CloseHeldStakes.click();
    alice.enterLobby();
    EXPECT_FALSE(alice.menu->heldStakes.PanelHeldStakes.active) << "told once";

    // The empty scene ends the lobby, so the stakes come back while no menu is there to tell it;
    // the next lobby has to.
    alice.scenes.LoadScene(SceneId::EmptyScene);
    world.advance(standin::Context::day + 3600);
    EXPECT_EQ(world.backend.balances(alice.session.newID()).total(), standin::rupees(1000));
    alice.enterLobby();
    notice = &alice.menu->heldStakes;
    ASSERT_TRUE(notice->PanelHeldStakes.active);
    EXPECT_EQ(notice->HeldStakesTitle.text(), "Your stakes came back");
    // The text goes on with the time of the return, so just its beginning is compared.
    EXPECT_TRUE(
        notice->HeldStakesText.text().startsWith("The ₹3.00 that you staked in a hand at the ₹1 table "
                                                 "that never ended came back to your wallet at "));
    notice->CloseHeldStakes.click();
    alice.enterLobby();
    EXPECT_FALSE(alice.menu->heldStakes.PanelHeldStakes.active);
}

TEST_F(Menu, AnAvatarThatCouldNotBeFetchedIsFetchedAgainWhenTheBackendAnswersAgain) {
    const QString address = alice.session.rest.BaseAPI + "avatars/alice.jpg";
    // An 8 x 8 picture can be told from the built-in avatar by its size, which JPEG keeps although
    // it may alter the colours.
    QImage own(8, 8, QImage::Format_RGB32);
    own.fill(Qt::magenta);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    own.save(&buffer, "JPG");
    alice.http.fail("avatars/alice.jpg");
    alice.session.save.SavePic(address);
    world.settle();
    // Stays valid through the refresh, since no lobby is entered before its last use; the check
    // after enterLobby() reads from the new menu.
    const Picture& shown = alice.menu->moneyBar.PlayerPicture;
    EXPECT_EQ(shown.image(), builtInAvatar(alice.session.save.GetAvatar()));

    alice.http.answer("avatars/alice.jpg", jpeg);
    // The address is not saved again: a coin refresh that succeeds is what sets off the second
    // fetch.
    alice.session.wallet.RefreshCoins();
    world.settle();
    EXPECT_EQ(shown.image().size(), QSize(8, 8));

    // The next lobby, while the backend is away, shows the picture that was fetched last.
    alice.http.fail("avatars/alice.jpg");
    alice.enterLobby();
    EXPECT_EQ(alice.menu->moneyBar.PlayerPicture.image().size(), QSize(8, 8));
}

TEST(Censor, MasksWholeWordsOnly) {
    // A word that merely contains the listed one stays as it is. Each word is followed by a space
    // in the result, the last one too, hence the blank at the end.
    EXPECT_EQ(MainMenuUI::censor("darn darned darn", "darn"), "**** darned **** ");
}

} // namespace
} // namespace zorvik::test
