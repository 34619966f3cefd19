/*
 * Follows the app through cold start, sign-in, restart and logout, and checks what survives each
 * step in the preferences, the credentials, the session and the visible screen. A restart builds a
 * new run on the same phone, so remembered values have to come from the phone's stores. The tests
 * also cover work that finishes late, such as a name lookup answered after the user changed, and
 * the email account, profile and sound parts that hang on the same cycle.
 */
#include "shell/email/EmailAccount.h"
#include "tests/shell/ShellFixture.h"

namespace zorvik::test {

using Lifecycle = ShellTest;

TEST_F(Lifecycle, AColdStartNeedsNoConnectionAndKeepsThePushTokenForLater) {
    phone.dialer.reachable = false;
    phone.device.setOrientation(Orientation::Landscape);
    restart();
    EXPECT_EQ(shown(), "EnterMobile");
    EXPECT_EQ(phone.device.orientation(), Orientation::Portrait);

    phone.dialer.reachable = true;
    restart();
    EXPECT_FALSE(values().token.isEmpty());
    // A token is already there, but without a signed-in number there is nobody to send it for. The
    // request goes out when a token arrives after the sign-in.
    EXPECT_TRUE(phone.http.sent.empty());

    signIn();
    emit run->cloud.tokenReceived("fresh-token");
    ASSERT_EQ(phone.http.sentTo("updatetoken").size(), 1U);
    EXPECT_EQ(phone.http.sent.back().body, R"({"mobile":"9876543210","token":"fresh-token"})");
}

TEST_F(Lifecycle, AFailedStartUpCheckStaysOnTheLoadingScreenWithItsTips) {
    // `emplace` destroys the previous run, so `tip` must be bound after it. The reference then
    // stays valid, because this test does not replace the run again.
    run.emplace(phone.platform, "");
    run->hub.Start();
    const Label& tip = run->hub.tips.RandomText;
    world.advance(0.6);
    EXPECT_EQ(tip.text(), "Loading Game...");
    world.advance(60);
    EXPECT_EQ(tip.text(), "Fetching details...");
    EXPECT_EQ(shown(), "LoadingScreen");

    // Hiding and showing the screen again moves on to another set of tips, so the wait does not
    // begin with "Loading Game..." once more.
    view().HideLoading();
    view().ShowLoading();
    world.advance(1.1);
    EXPECT_EQ(tip.text(), "Message your friends.. ");
}

TEST_F(Lifecycle, TheNextStartSignsInFromTheCredentialsOrElseAsksAgain) {
    signIn();
    // Clears the requests of the first sign-in, so the counts below belong to the restart alone.
    phone.http.sent.clear();
    restart();
    EXPECT_TRUE(inLobby());
    EXPECT_EQ(phone.http.sentTo("get_banner?uniqueId=9876543210").size(), 1U);
    EXPECT_EQ(phone.http.sentTo("AppVersion").size(), 1U);

    // As without a secret service: the device keeps its preferences for the number that signs in again.
    phone.credentials.remove("UserLogin");
    phone.preferences.SetInt("DailyRewardCoins", 300);
    phone.http.sent.clear();
    restart();
    EXPECT_EQ(shown(), "EnterMobile");
    EXPECT_TRUE(phone.http.sentTo(loginRequest).empty());
    EXPECT_EQ(phone.preferences.GetInt("LOGGED"), 0);
    signIn();
    EXPECT_TRUE(inLobby());
    EXPECT_EQ(phone.preferences.GetInt("DailyRewardCoins"), 300);

    phone.credentials.remove("UserLogin");
    restart();
    // The wipe is done as soon as the other number is entered, while its code is still awaited, so
    // the new user does not meet the old user's values even before signing in.
    enterNumber("9000000005");
    EXPECT_EQ(shown(), "EnterOTP");
    EXPECT_FALSE(phone.preferences.HasKey("DailyRewardCoins")) << "another number gets a device wiped";
    EXPECT_TRUE(phone.preferences.HasKey("sound_on")) << "as the logout leaves the sound";
}

TEST_F(Lifecycle, TheLogoutLeavesNothingOfTheUser) {
    signIn();
    // Amounts are funded in hundredths: 5000 shows as "50.00". The assertion below proves that
    // there was something to clear before the logout is tested.
    world.backend.fund(number, {.deposit = 5000, .winnings = 700});
    run->session.wallet.GetUserWalletDetails(number);
    world.settle();
    ASSERT_EQ(values().DepositEarningCount, "50.00");
    values().SavePancardDocumentPic = values().SaveAddressDocumentPic = values().AddressType = "private";
    phone.preferences.SetInt("MyLastDeposit", 50);
    AppManager& hub = run->hub;
    hub.USER_PROFILE.CLOUD_USER = CloudUser{number};
    int beats = 0;
    QObject::connect(&hub.DEVICE_CONTROLLER, &DeviceController::activityDue, [&] { ++beats; });
    hub.DEVICE_CONTROLLER.OnStartOnlineChecker();
    world.advance(61);
    phone.device.setOrientation(Orientation::Landscape);

    view().ShowLogoutMessage();
    view().LogoutYes.click();
    // Checked before any time passes, so the number screen has to appear within the click itself.
    EXPECT_EQ(shown(), "EnterMobile") << "no wait for the new start-up check";
    world.advance(300);
    // The total is read 300 seconds after the logout, so beats from a checker that kept running
    // would show up here.
    EXPECT_EQ(beats, 2);
    EXPECT_EQ(run->scenes.activeId(), SceneId::EmptyScene);
    EXPECT_EQ(phone.device.orientation(), Orientation::Portrait);
    EXPECT_FALSE(view().LogoutObject.active || hub.USER_PROFILE.IsLogined());
    // The joined text is empty only if each of the five values is. In the same way "00" below
    // stands for two counts of "0".
    EXPECT_EQ(values().UserId + values().mobileVerificationId + values().AddressType +
                  values().SavePancardDocumentPic + values().SaveAddressDocumentPic,
              "");
    EXPECT_EQ(values().DepositEarningCount + values().WithdrawEarningCount, "00");
    EXPECT_EQ(run->session.save.GetCurrentMoney(), 0);
    EXPECT_EQ(run->session.save.GetCurrentNamey(), "new player");
    EXPECT_EQ(phone.credentials.read("UserLogin") + phone.credentials.read("UserPassword"), "");
    for (const char* key : {"LOGGED", "SavePlayer", "MyLastDeposit"})
        EXPECT_FALSE(phone.preferences.HasKey(key)) << key;
}

TEST_F(Lifecycle, SigningInAgainAtOnceKeepsTheLobbyInLandscapeAndOnePushHandler) {
    // Signs in before the delayed work of the logout has run. The three seconds let that work come
    // due, and it must neither turn the lobby back to portrait nor leave a second token handler,
    // which would send the token twice.
    press(view().LogoutYes);
    signIn();
    phone.device.setOrientation(Orientation::Landscape);
    world.advance(3);
    EXPECT_EQ(phone.device.orientation(), Orientation::Landscape);
    emit run->cloud.tokenReceived("token");
    EXPECT_EQ(phone.http.sentTo("updatetoken").size(), 1U);
}

TEST(Profile, ANameIsReadOnceAndNeverPassesToTheNextUser) {
    ProfileController profile;
    QList<ProfileController::OnName> reads;
    // Stores the callbacks instead of answering, so the test decides when each lookup finishes.
    profile.lookUpFullName = [&](const QString&, ProfileController::OnName answer) { reads << answer; };
    QString name;
    const auto keep = [&](const QString& answer) { name = answer; };
    profile.CLOUD_USER = CloudUser{"1"};
    profile.GetUserFullName(keep);
    profile.ClearUser();
    profile.CLOUD_USER = CloudUser{"2"};
    // The answer for user 1 arrives when user 2 is already set and must be dropped. If it were
    // kept, the next call would be served "Asha" from memory and no second read would start.
    reads[0]("Asha");
    profile.GetUserFullName(keep);
    ASSERT_EQ(reads.size(), 2);
    reads[1]("Bela");
    // The name is known by now, so this call is answered without a third read.
    profile.GetUserFullName(keep);
    EXPECT_EQ(reads.size(), 2);
    EXPECT_EQ(name, "Bela");
}

TEST_F(Lifecycle, AnEmailAccountNeedsItsAddressConfirmed) {
    EmailAccount account(run->hub, run->cloud, values(), phone.log);
    RegistrationMessage registered;
    const auto add = [&] {
        account.AddNewUser("asha@ex.in", "secret1",
                           [&](const RegistrationMessage& message) { registered = message; });
        world.settle();
    };
    add();
    ASSERT_TRUE(registered.IsComplete);
    // Copied now because the answer to the second `add` overwrites `registered`.
    const QString id = registered.UserID;
    add();
    EXPECT_TRUE(
        registered.ErrorMessage.startsWith("CreateUserWithEmailAndPasswordAsync encountered an error: "));

    const auto logIn = [&](const char* password, bool silent) {
        // Stays empty if `LogIn` has not called back by the time the world settles, which is
        // different from an answer that reports failure.
        std::optional<LoginMessage> answer;
        account.LogIn(
            "asha@ex.in", password, [&](const LoginMessage& message) { answer = message; }, silent);
        world.settle();
        return answer;
    };
    // With `silent` set the outcome comes back through the callback, and an unconfirmed address
    // still yields the user's id. Without it the unconfirmed user gets a popup, no callback and no
    // signed-in cloud user.
    EXPECT_FALSE(logIn("wrong", true).value().IsSuccess);
    EXPECT_EQ(logIn("secret1", true).value().UserID, id);
    EXPECT_FALSE(logIn("secret1", false));
    EXPECT_EQ(view().PopupObject.shownMessage(), "Please confirm your email address");
    EXPECT_FALSE(run->cloud.currentUser());
}

TEST_F(Lifecycle, AFirstRunIsAudibleAndTheSwitchesAreRemembered) {
    const FakeAudio& audio = phone.audio;
    EXPECT_EQ(audio.globalVolume, 1);
    EXPECT_EQ(audio.volumes.value("music"), 1);

    run->scenes.LoadScene(SceneId::Table);
    // The music fades out over about a second when the table loads: near half volume after 0.49 s
    // and stopped by 1.49 s. The tolerance allows for the size of the fade's steps.
    world.advance(0.49);
    EXPECT_NEAR(audio.volumes.value("music"), 0.5, 0.06);
    world.advance(1);
    EXPECT_FALSE(audio.playing.contains("music"));
    run->hub.USER_SETTINGS.Logout();
    world.advance(2);
    EXPECT_TRUE(audio.playing.contains("music"));

    run->hub.sound.SoundButton.click();
    EXPECT_EQ(audio.globalVolume, 0);
    run->hub.sound.MusicButton.click();
    // `audio` belongs to the phone and outlives the run, so the reference is still good and shows
    // what the new run applied from the stored switches.
    restart();
    EXPECT_EQ(audio.globalVolume, 0);
    EXPECT_FALSE(audio.playing.contains("music") || run->hub.sound.SoundButton.isOn);
    run->hub.sound.SwitchSound(1);
    EXPECT_EQ(phone.preferences.GetInt("sound_on"), 1);
    EXPECT_TRUE(run->hub.sound.SoundButton.isOn);
}

} // namespace zorvik::test
