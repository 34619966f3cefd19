/*
 * Checks the head-up display of the table: limit texts, timed announcements, the sound and
 * vibration switches, and sharing the code of a private room. Results are read from its labels and
 * from the staged audio, device and preferences.
 */
#include "tests/table/view/ViewFixture.h"

namespace zorvik::test {
namespace {

using TableHud = ViewFixture;

TEST_F(TableHud, WithoutABlindLimitAllLimitsReadNoLimit) {
    TableHUD& hud = table.view->hud;
    hud.showLimits({4, 128, 1024, 0.5});
    EXPECT_EQ(hud.bootAmount.text() + " " + hud.blindLimit.text() + " " + hud.chalLimit.text() + " " +
                  hud.potLimit.text(),
              "0.50 4 128.00 1024.00")
        << "the blind limit counts blind turns";
    // A blind limit of 0 overrides the pot limit of 1024, while the boot is still shown.
    hud.showLimits({0, 128, 1024, 2});
    EXPECT_EQ(hud.bootAmount.text() + " " + hud.potLimit.text(), "2.00 NO LIMIT");
}

TEST_F(TableHud, EachAnnouncementGetsItsFullTimeAndARunningOneStays) {
    TableHUD& hud = table.view->hud;
    hud.SetTextGlobalInfo("first");
    world.advance(1);
    hud.SetTextGlobalInfo("second");
    // The second text is 1.1 seconds old here and gone at 1.3. The first one's timer must not cut
    // it short.
    world.advance(1.1);
    EXPECT_TRUE(hud.textGlobalInfo.active);
    world.advance(0.2);
    EXPECT_FALSE(hud.textGlobalInfo.active);

    hud.SetTextGlobalInfo("third");
    hud.SetGameRunningGlobalInfo("waiting");
    world.advance(60);
    EXPECT_TRUE(hud.textGlobalInfo.active);
}

TEST_F(TableHud, TheSwitchesTakeEffectAtOnce) {
    TableHUD& hud = table.view->hud;
    table.own().SetCurrentStep();
    hud.SoundButton.click();
    // The stored 1 means off. Turning sound off also silences the running turn timer, but
    // vibration goes on and the side show sound still plays.
    EXPECT_EQ(table.preferences.GetInt("SoundOn"), 1);
    hud.sounds.OnYourTurnSound();
    hud.sounds.OnGiveCoinsSound();
    EXPECT_TRUE(table.audio.playing.isEmpty());
    EXPECT_EQ(table.device.vibrations, 1);
    hud.sounds.OnSideShowSound();
    EXPECT_EQ(table.audio.timesPlayed["side-show"], 1);

    // A stored 5 counts as off as well, so one click turns the sound on.
    table.preferences.SetInt("SoundOn", 5);
    hud.SoundButton.click();
    hud.VibrateButton.click();
    hud.sounds.OnYourTurnSound();
    EXPECT_EQ(table.audio.timesPlayed["turn"], 1);
    EXPECT_EQ(table.device.vibrations, 1);
}

TEST(PrivateTableHud, AnyoneCanCopyTheCodeAndWhoeverIsMasterCanShareIt) {
    World world;
    // The host is declared first, so it creates the room and is its master; only after it leaves
    // can the guest share.
    StagedTable host(world, eTable::Private), guest(world, eTable::Private);
    guest.view->hud.CopyCodeButton.click();
    EXPECT_EQ(guest.device.clipboard, "01234567");
    guest.view->hud.ShareButton.click();
    EXPECT_TRUE(guest.device.shares.isEmpty());

    host.rooms.leaveRoom();
    world.settle();
    guest.view->hud.UpdateShareIconForMasterOnlyInPrivate();
    guest.view->hud.ShareButton.click();
    EXPECT_EQ(guest.device.shares.value(0).text, " Join me in Zorvik .My private room code is 01234567");
}

} // namespace
} // namespace zorvik::test
