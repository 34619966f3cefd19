/*
 * Checks what the player's local state keeps and drops over a restart, a reset, a logout and the
 * passing of days. The fixture's phone holds the preferences, so a second `PlayerSave` on it acts
 * as the next run, and its world moves the clock without real waiting.
 */
#include "tests/session/SessionTest.h"

namespace zorvik::test {
namespace {

using LocalState = SessionTest;

TEST_F(LocalState, EveryRunStartsAfreshButKeepsTheSoundChoice) {
    save.SaveNewName("Ann");
    save.SaveNewChips(5);
    phone.preferences.SetInt("SoundOn", 1);
    phone.preferences.DeleteKey("VibrateOn");

    // Starting again resets name and chips although both were saved; the sound choice stays, and
    // the deleted vibration choice is stored as 0.
    const PlayerSave nextRun(phone.platform);
    EXPECT_EQ(nextRun.save.GetCurrentNamey(), "new player");
    EXPECT_EQ(nextRun.save.GetCurrentChips(), 500000);
    EXPECT_EQ(phone.preferences.GetInt("SoundOn", -1), 1);
    EXPECT_EQ(phone.preferences.GetInt("VibrateOn", -1), 0);
    EXPECT_TRUE(phone.device.awake);
}

TEST_F(LocalState, TheStoredRecordHoldsNoEmptyNameAndNoRealPassword) {
    save.SaveNewName("");
    EXPECT_FALSE(phone.preferences.HasKey("SavePlayer"));
    save.SavePassword("hunter22");
    // The password can be read back from the running session, while the stored record must not
    // contain it.
    EXPECT_EQ(save.GetPassword(), "hunter22");
    EXPECT_TRUE(
        phone.preferences.GetString("SavePlayer").startsWith(R"({"namePlayer":"new player","userName":"",)"));
    EXPECT_FALSE(phone.preferences.GetString("SavePlayer").contains("hunter22"));
}

TEST_F(LocalState, ResetWaitsForTheStoredRecordToGoAndRestoresTheChips) {
    save.SaveNewMoney(40);
    save.SaveNewChips(7);
    save.SaveMoneyBeforeGame();
    // With the record still stored, this reset leaves the amounts from before the game alone; the
    // one after `DeleteAll` takes effect.
    save.ResetData();
    EXPECT_EQ(save.GetMoneyBeforeGame(), 40);
    EXPECT_EQ(save.GetChipsBeforeGame(), 7);

    phone.preferences.DeleteAll();
    save.ResetData();
    EXPECT_EQ(save.GetCurrentMoney(), 0);
    EXPECT_EQ(save.GetCurrentChips(), 500000);
}

TEST_F(LocalState, ExperienceGrowsMoreSlowlyAsItRises) {
    // Each row gives a bet and the running total after it. The same bet of 10,000 adds 1000 at
    // first, then 100, and only 20 once the total is 20,000; a negative bet adds nothing.
    for (const auto& [bet, experience] :
         {std::pair{-50., 0.}, {10'000, 1000}, {10'000, 1100}, {1'890'000, 20'000}, {10'000, 20'020}}) {
        save.AddExp(bet);
        EXPECT_EQ(save.GetExp(), experience);
    }
}

TEST_F(LocalState, TheLogoutLeavesNothingOfTheUser) {
    session.user.applyUser({.mobile = "9876543210", .Account_no = "1", .botthreshold = 9, .otp_ref_Id = "v"},
                           UserMirror::Source::SignIn);
    session.user.applyWallet(1, 2, 3);
    values.SavePancardDocumentPic = values.SaveAddressDocumentPic = values.AddressType = values.token = "x";
    values.Wallet_Deposit_Cash = values.BootAmount[0] = 8;

    values.resetForLogout();
    EXPECT_EQ(values.UserId + values.mobileVerificationId + values.BankAccountNo + values.GenderValue, "");
    EXPECT_EQ(values.SavePancardDocumentPic + values.SaveAddressDocumentPic + values.AddressType, "");
    // These are strings, so three counts of "0" join to "000" rather than add up.
    EXPECT_EQ(values.DepositEarningCount + values.WithdrawEarningCount + values.PromoEarningCount, "000");
    EXPECT_EQ(values.TotalEarningAmount + values.Wallet_Deposit_Cash, 0);
    EXPECT_EQ(values.BotHand, 5);
    // The token and the boot amounts outlast the reset, so code that runs after a logout can't
    // take them to be cleared.
    EXPECT_EQ(values.token, "x");
    EXPECT_EQ(values.BootAmount[0], 8);
}

TEST_F(LocalState, AnOfferIsDueAtOnceAndAgainADayAfterItWasClosed) {
    DailyTimer& timer = session.dailyTimer;
    // The order matters: the first call loads the key's time into the timer, and the second judges
    // the time loaded last.
    const auto due = [&](const QString& key) { return timer.ReadTimestamp(key) && timer.TimerisOnOrOff(); };
    phone.preferences.SetString("DAMAGED", "soon");
    EXPECT_TRUE(due("DAMAGED"));
    EXPECT_TRUE(due("NEW"));

    timer.ScheduleTimer("NEW");
    // The checks fall at 22 and 26 hours, two hours either side of a full day.
    world.advance(22 * 3600);
    EXPECT_TRUE(due("DAMAGED"));
    EXPECT_FALSE(due("NEW"));
    world.advance(4 * 3600);
    EXPECT_TRUE(due("NEW"));

    // 2000-01-01 00:00 UTC, marked as a local time.
    const QString stored = "-8592549220854775808";
    phone.preferences.SetString("OLD", stored);
    timer.ReadTimestamp("OLD");
    // This writes the time just read under another key; the digits must match exactly, so the
    // local mark has to survive the round trip.
    timer.WriteTimestamp("COPY");
    EXPECT_EQ(phone.preferences.GetString("COPY"), stored);
    EXPECT_TRUE(timer.TimerisOnOrOff());
}

} // namespace
} // namespace zorvik::test
