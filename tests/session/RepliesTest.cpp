/*
 * Shows how replies change the session's state, and which replies or parts of them are kept out.
 * Tests prepare an answer, make a call, settle the world and then read the shared values, the save
 * or the notes in heard. The wallet tests send the same money through different calls, the table
 * tests cover player counts, limits and the fair play verdict, and the offer tests follow a list
 * whose pictures arrive later in separate downloads. Several tests change the state between the
 * request and its answer, so where the world is settled matters.
 */
#include "platform/media/Pictures.h"
#include "tests/session/SessionTest.h"

#include <QLocale>

namespace zorvik::test {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

struct WalletReplies : SessionTest {
    // The text in more is spliced in front of the data member, so it has to be complete JSON
    // members ending in a comma.
    void answer(const QByteArray& status, const QByteArray& more = {}) {
        phone.http.answer("", R"({"status":")" + status + R"(",)" + more + R"("data":{"Deposit_Cash":100.5,
            "Wining_Cash":20,"Bonus_Cash":5,"minimum_withdraw_amount":10}})");
    }
    // An applied amount has two decimals while the state after a logout is a plain 0, so "0 0 0"
    // shows that nothing was taken over.
    QString parts() const {
        return values.DepositEarningCount + " " + values.WithdrawEarningCount + " " +
               values.PromoEarningCount;
    }
};

TEST_F(WalletReplies, EachRoadTakesOverItsShareOfAnAcceptedAnswer) {
    // The three parts of the wallet arrive by all three calls, but the rest differs: the refresh
    // also takes the deposit cash and the minimum, the withdrawal takes the minimum, and the bet
    // takes neither.
    const struct {
        std::function<void()> call;
        double depositCash;
        int minimum;
    } roads[] = {
        {[&] { session.wallet.RefreshCoins(); }, 100.5, 10},
        {[&] { session.wallet.GameWithdrawDetailsAPICall({}, {}); }, 0, 10},
        {[&] { session.table.CallUpdateAmount2(1, "r", "-", "Boot", "P", "1", ""); }, 0, 50},
    };
    for (const auto& road : roads) {
        values.resetForLogout();
        // Differs from the 10 in the reply, so a road that leaves the minimum alone can be told
        // from one that takes it over.
        values.MinimumAmount = 50;
        save.SaveNewMoney(0);
        // The answer carries a full wallet, yet a status of 201 must not let it in.
        answer("201");
        road.call();
        world.settle();
        EXPECT_EQ(parts(), "0 0 0");

        // A status with text behind the 200 still counts as success. The parts 100.5, 20 and 5 add
        // up to the total of 125.5.
        answer("200 OK");
        road.call();
        world.settle();
        EXPECT_EQ(parts(), "100.50 20.00 5.00");
        EXPECT_EQ(values.TotalEarningAmount, 125.5);
        EXPECT_EQ(save.GetCurrentMoney(), 125.5);
        EXPECT_EQ(values.Wallet_Deposit_Cash, road.depositCash);
        EXPECT_EQ(values.MinimumAmount, road.minimum);
    }
}

TEST_F(WalletReplies, AnotherPlayersWalletIsNeverTakenOver) {
    answer("200");
    // This bet is made for user type B, and the next call names another player's id. Both get an
    // accepted answer with a wallet that is not the user's own.
    session.table.CallUpdateAmount2(1, "r", "-", "Boot", "B", "1", "");
    session.table.CallUpdateAmountForDestroyCallByMaster("other", 0, "r", "-", "Destroy", "P", "1", "");
    world.settle();
    EXPECT_EQ(parts(), "0 0 0");

    session.wallet.RefreshCoins();
    session.wallet.GameWithdrawDetailsAPICall({}, {});
    session.table.CallUpdateAmount2(1, "r", "-", "Boot", "P", "1", "");
    // The three requests are still unanswered at this point, so their wallets arrive after the
    // logout and belong to nobody who is signed in.
    values.resetForLogout();
    world.settle();
    EXPECT_EQ(parts(), "0 0 0");
}

TEST_F(WalletReplies, APartThatIsNotFiniteIsSkipped) {
    // The result sums the parts up to the first one that is not finite: 1 + 2 gives 3, the next
    // call gives 4 although its 5 is finite, and the third has no sum.
    EXPECT_EQ(session.user.applyWallet(1, 2, infinity), 3);
    EXPECT_EQ(session.user.applyWallet(4, infinity, 5), 4);
    EXPECT_EQ(session.user.applyWallet(infinity, 6, 7), std::nullopt);
    // Finite parts are stored even behind a skipped one: 4 remains from the second call, 6 and 7
    // come from the third. With no sum to save, the money stays at 4.
    EXPECT_EQ(parts(), "4.00 6.00 7.00");
    EXPECT_EQ(save.GetCurrentMoney(), 4);
}

TEST_F(WalletReplies, APartBeyondTheRangeOfADoubleIsSkippedAndTheRestTaken) {
    const std::function<void()> roads[] = {
        [&] { session.wallet.RefreshCoins(); },
        [&] { session.table.CallUpdateAmount2(1, "r", "-", "Boot", "P", "1", ""); }};
    for (const auto& road : roads) {
        values.resetForLogout();
        save.SaveNewMoney(0);
        // Both extreme numbers are valid JSON, so the answer as a whole stays readable. As doubles
        // 1e400 overflows and -1e-400 underflows, and both parts keep their 0 while the deposit is
        // taken.
        phone.http.answer("", R"({"status":"200","data":{"Deposit_Cash":100.5,"Wining_Cash":1e400,)"
                              R"("Bonus_Cash":-1e-400,"minimum_withdraw_amount":10}})");
        road();
        world.settle();
        EXPECT_EQ(parts(), "100.50 0 0");
        EXPECT_EQ(save.GetCurrentMoney(), 100.5);
    }
}

TEST_F(WalletReplies, TheRefreshCarriesTheConfigurationOnlyWithAWallet) {
    values.RAF_SMS = "old";
    values.version = 21;
    // An accepted status without a data member: neither the maintenance flag nor version 30 may be
    // taken from it.
    phone.http.answer("", R"({"status":"200","ismaintenance":1,"version":{"version":30}})");
    session.wallet.RefreshCoins();
    world.settle();
    EXPECT_EQ(values.ismaintenance, 0);

    // An empty text does not overwrite: RAF_SMS keeps "old" while RAF_Whatsapp becomes "new",
    // which the joined "oldnew" checks in one step.
    answer("200", R"("ismaintenance":1,"RAF_SMS":"","RAF_Whatsapp":"new",)");
    session.wallet.RefreshCoins();
    world.settle();
    EXPECT_EQ(values.ismaintenance, 1);
    EXPECT_EQ(values.RAF_SMS + values.RAF_Whatsapp, "oldnew");
    EXPECT_EQ(values.version, 21);
}

struct TableReplies : SessionTest {
    void ask(int whichOne, const QByteArray& reply) {
        phone.http.answer("", reply);
        session.online.OnPlayersOnline("Public", whichOne, note());
        world.settle();
    }
};

TEST_F(TableReplies, CountsGoToTheirTiers) {
    OnlinePlayerDetails reply{.status = 200, .data = {{-3, 0.01}, {4, 0.2}, {5, 20}}};
    // Fourteen rows are more than there are tiers, so the surplus has to be ignored and not
    // written past the end.
    reply.data.resize(14, {9, 15});
    for (int whichOne : {0, 2, 3})
        ask(whichOne, json::write(reply));
    EXPECT_EQ(heard, QStringList({"0", "2"}));
    // Public counts go by position: -3 becomes 0, then 4 and 5, then nine of the added rows until
    // twelve tiers are full.
    EXPECT_THAT(session.online.PublicPlayerData, testing::ElementsAre(0, 4, 5, 9, 9, 9, 9, 9, 9, 9, 9, 9));
    // Free counts do not go by position. Just the 5 appears, at index 11, from the row whose
    // second value is 20.
    EXPECT_THAT(session.online.FreePlayerData, testing::ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0));
    EXPECT_THAT(session.online.PrivatePlayerData, testing::Each(0));
}

TEST_F(TableReplies, AnAnswerWithoutCountsStillConfigures) {
    QObject::connect(&session.config, &ServerConfig::OnRefreshUIPotChaal, [&] { heard << "limits"; });
    // Limits are taken even with status 500, but the maintenance flag is not; that needs the 200
    // of the next answer, whose empty list does not get in the way.
    ask(0, R"({"status":500,"ismaintenance":1,"data_2":[{"bootamount":9}]})");
    EXPECT_EQ(values.BootAmount[0], 9);
    EXPECT_EQ(values.ismaintenance, 0);
    ask(0, R"({"status":200,"ismaintenance":1,"version":{"version":22},"data":[]})");
    EXPECT_EQ(values.ismaintenance, 1);
    EXPECT_EQ(values.version, 22);
    ask(0, "");
    ask(0, "null");
    // The two answers without counts raise the signal and run no callback. The two bodies without
    // a record, empty and null, bring a single -1 between them.
    EXPECT_EQ(heard, QStringList({"limits", "limits", "-1"}));
}

TEST_F(TableReplies, TheTiersCanBeRedrawnWithoutAnAnswer) {
    // Raised once with nobody connected, which must do no harm and must not be delivered later to
    // a new listener.
    session.config.RaiseOnRefreshUIButtonClick();
    QObject::connect(&session.config, &ServerConfig::OnRefreshUIPotChaal, [&] { heard << "limits"; });
    session.config.RaiseOnRefreshUIButtonClick();
    EXPECT_EQ(heard, QStringList{"limits"});
}

TEST_F(TableReplies, LimitsAreTakenValueByValueForTwelveTiers) {
    // A row holds boot, pot and chaal limit in that order. The infinite pot is skipped and 10.24
    // stays, the 3 beside it is taken, and the second tier, which has no row, keeps 6.4.
    session.config.SetPotChaalBoot2({.data_2 = {{1, infinity, 3}}});
    EXPECT_EQ(values.PotLimit[0], 10.24);
    EXPECT_EQ(values.ChaalLimit[0], 3);
    EXPECT_EQ(values.ChaalLimit[1], 6.4);

    session.config.SetPotChaalBoot2({.data_2 = QList<boot_challimited>(14, {1, 2, 3})});
    EXPECT_THAT(values.BootAmount, testing::Each(1));
    EXPECT_THAT(values.ChaalLimit, testing::Each(3));
    EXPECT_THAT(values.PotLimit, testing::Each(2));
}

TEST_F(TableReplies, TheFairPlayCheckAlwaysEndsAndKeepsTheLastVerdict) {
    Component dealer(world.scheduler);
    // Runs the check as a task of the component and reads the stored verdict afterwards. The task
    // has to be finished once the world is settled, whatever the answer was.
    const auto verdictAfter = [&](const HttpResponse& response) {
        phone.http.answer("", response);
        const Task check = dealer.start(session.table.CheckFairPlay(session.rest.hostAddress("/gameplay")));
        world.settle();
        EXPECT_FALSE(check.running());
        return describe(session.table.FPResponse);
    };
    EXPECT_EQ(verdictAfter({200, R"({"status":200,"message":"fair","data":{"isFair":true}})"}), "200 fair");
    EXPECT_EQ(verdictAfter({503}), "200 fair");
    EXPECT_EQ(verdictAfter({200, "<html>"}), "200 fair");
    // Failed and unreadable answers above left the earlier verdict in place, but an empty body
    // with status 200 clears it.
    EXPECT_EQ(verdictAfter({200, ""}), "none");
}

struct Offers : SessionTest {
    Offers() {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        phone.http.answer("art/", encodeJpeg(picture));
    }
    // Leaves the world unsettled, so a test can step in between the list's arrival and that of its
    // pictures.
    void ask(const QByteArray& reply) {
        phone.http.answer("get_banner", reply);
        session.offers.GetBannerDetails(values.UserId, note());
    }
    static QByteArray offering(const QList<GetBannerImageDetail>& list) {
        return json::write(GetBannerResponse{200, "OK", list, GetReferImageDetail{"art/refer"}, 75});
    }

    // Taken from the scheduler's clock, so the test agrees with the session about the day. The C
    // locale gives English names whatever the machine's language, here in lower case.
    const QString today = QLocale::c().toString(world.scheduler.wallClock(), "dddd").toLower();
    const QList<GetBannerImageDetail>& offers = values.getBannerImageDetails;
};

TEST_F(Offers, AnOfferIsOnTodayOnceItsPictureHasArrived) {
    phone.http.fail("broken");
    // The first offer meets both conditions. The second has a space after the comma, so its day is
    // not recognised although the picture arrives; the third has the right day but its download
    // fails.
    ask(offering({{.extralbanner_url = "art/a", .weeklydays = "Someday," + today},
                  {.extralbanner_url = "art/b", .weeklydays = "Someday, " + today},
                  {.extralbanner_url = "broken", .weeklydays = today}}));
    world.settle();
    ASSERT_EQ(offers.size(), 3);
    EXPECT_TRUE(offers[0].isDay && !offers[0].sprite1.isNull());
    EXPECT_TRUE(!offers[1].isDay && !offers[1].sprite1.isNull());
    EXPECT_TRUE(!offers[2].isDay && offers[2].sprite1.isNull());
    EXPECT_FALSE(session.offers.ReferImage.isNull());
}

TEST_F(Offers, APictureForAReplacedListIsDropped) {
    ask(offering({{.extralbanner_url = "art/old"}}));
    // Long enough for the list to arrive and its picture to be requested, too short for the
    // picture itself. If the simulated delays change, this step has to follow; the count of
    // requests for art/old guards the first half.
    world.advance(0.03);
    // The new offer takes the same place in the list but has no picture address, so a picture
    // found there could come just from the old download.
    ask(offering({{.couponcode = "NEW", .weeklydays = today}}));
    world.settle();
    ASSERT_EQ(phone.http.sentTo("art/old").size(), 1u);
    EXPECT_EQ(offers.first().couponcode, "NEW");
    EXPECT_TRUE(offers.first().sprite1.isNull());
    EXPECT_FALSE(offers.first().isDay);
}

TEST_F(Offers, TheListAndTheLastDepositFollowTheAnswer) {
    // Each case starts with one offer and a last deposit of 75. Without a data member the list
    // stays, an empty one clears it, and a missing Last_Diposit counts as 0. An unreadable answer
    // clears the list but leaves the 75.
    const struct {
        const char* reply;
        int offers;
        double lastDeposit;
    } cases[] = {{R"({"status":200,"Last_Diposit":5})", 1, 5},
                 {R"({"status":200,"data":[]})", 0, 0},
                 {R"({"status":404,"Last_Diposit":5})", 0, 0},
                 {"<html>", 0, 75}};
    for (const auto& expected : cases) {
        ask(offering({{.couponcode = "A"}}));
        world.settle();
        ask(expected.reply);
        world.settle();
        EXPECT_EQ(offers.size(), expected.offers) << expected.reply;
        EXPECT_EQ(values.LastDeposit, expected.lastDeposit) << expected.reply;
    }
}

} // namespace
} // namespace zorvik::test
