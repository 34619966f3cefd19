/*
 * Walks the program from the number screen to the lobby, through the referral, maintenance and
 * update gates, and through password registration and the demo scene. Each test starts a
 * ServicesProcess of its own and then an App on it, in that order, so the App is gone before the
 * services stop. The flags given to the services choose the situation, and the test then clicks
 * items by name and waits for what follows. Answers come in their own time, so a result is waited
 * for before the next step relies on it.
 */
#include "tests/driver/LobbySteps.h"

#include <QDirIterator>

namespace zorvik::test {
namespace {

// Serves as the account in most tests here; LaunchJourney also expects it back as the user id and
// tries it as a forbidden password.
constexpr char number[] = "9876543210";

void waitForLobby(App& app) {
    app.waitUntil("the lobby", [&] { return app.client().scenes.activeId() == SceneId::Lobby; });
}

/// The SMS is shown but never read, so the code has to be typed.
Settings withoutAutoFill(const ServicesProcess& services) {
    Settings settings = services.settings();
    // Ten minutes in milliseconds, far longer than the typing takes. An empty text from set means
    // that the value was accepted.
    EXPECT_EQ(settings.set("device/sms_delay_ms", "600000"), "");
    return settings;
}

QString codeOfSms(App& app) {
    // Takes what stands before the first space, so "482913 is your code" gives "482913". A text
    // without a space comes back whole.
    return app.textOf("notificationText").section(' ', 0, 0);
}

} // namespace

TEST(SignInJourney, ANewcomerSignsInComesBackAndLogsOut) {
    const ServicesProcess services;
    App app(services);
    app.click("ContinueButton");
    EXPECT_EQ(app.textOf("toast"), "Please enter your mobile number");
    app.waitUntilGone("toast");
    app.shot("signin-number");
    app.click("hintedNumber");
    // The number comes from the hint, not from the test, so it is kept here to compare with the id
    // after the restart.
    const QString hinted = app.textOf("_EnterMobile");
    EXPECT_EQ(hinted.size(), 10);
    app.shot("signin-number-filled");
    app.click("ContinueButton");
    waitForLobby(app);

    // Code and credential are noted while the first run is still alive, because the search below
    // needs their exact values.
    const QString code = app.client().hub.VIEW_CONTROLLER.signIn.receivedCode;
    const QString verificationId = app.credentials.read("UserPassword");
    app.restart();
    waitForLobby(app);
    EXPECT_EQ(app.client().session.newID(), hinted);
    // Log lines and profile files go into one text, so one search covers both.
    QString stored = app.logLines.join('\n');
    for (QDirIterator files(app.profileDir(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        if (QFile file(files.next()); file.open(QFile::ReadOnly))
            stored += file.readAll();
    // The space before the code keeps its digits from matching inside a longer number. An empty
    // verificationId would be found in any text, so a credential that was never stored fails here
    // too.
    EXPECT_FALSE(stored.contains(verificationId) || stored.contains(" " + code));

    app.client().hub.VIEW_CONTROLLER.ShowLogoutMessage();
    app.shot("logout");
    app.click("LogoutYes");
    app.waitFor("_EnterMobile");
    EXPECT_LT(app.window().width(), app.window().height());
    // A sign-in that outlived the logout would lead this start straight to the lobby, as the first
    // restart did.
    app.restart();
    app.signIn(number);
}

TEST(SignInJourney, AWrongCodeCanBeTypedAgainAndEscapeGoesBack) {
    const ServicesProcess services;
    App app(withoutAutoFill(services));
    app.enterNumber(number);
    const QString code = codeOfSms(app);
    app.type("VerifyCode", "123");
    EXPECT_EQ(app.textOf("text3"), "3");
    app.shot("signin-otp");
    // The wrong code has to differ from the real one, so "111111" steps in if the real one happens
    // to be "000000".
    app.type("VerifyCode", code == "000000" ? "111111" : "000000");
    app.waitForText("Invalid OTP entered !!!");
    app.shot("signin-otp-wrong");
    // No box is clicked first: the digit lands in the first box only if the refusal emptied the
    // boxes and gave back the focus.
    app.press(Qt::Key_7);
    EXPECT_EQ(app.textOf("text1"), "7") << "the boxes have the keyboard again";

    app.press(Qt::Key_Escape);
    EXPECT_EQ(app.textOf("_EnterMobile"), "");
}

TEST(SignInJourney, AFriendSignsUpWithAReferralCode) {
    const ServicesProcess services;
    {
        App inviter(services);
        inviter.signIn(number);
        // The name claimed here is the referral code that the friend types below; the services
        // keep it after this App is gone.
        claimName(inviter, "alice");
    }
    App app(services);
    app.click("HaveReferralCode");
    app.enterNumber("9000000002");
    EXPECT_EQ(app.refusal("SubmitReferralButton", "signin-referral-refused"), QStringList());
    app.type("_EnterReferralCode", "alice");
    app.shot("signin-referral");
    app.click("SubmitReferralButton");
    // Asked again once the number is registered.
    app.waitUntil("the registration", [&] { return !app.client().session.values.avatarPicUrl.isEmpty(); });
    // The avatar address is filled in by then, which is taken as the sign that the registration is
    // through.
    app.click("SubmitReferralButton");
    waitForLobby(app);
}

TEST(SignInJourney, ABlockedUserAndADeadBackendEndOnTheNumberScreen) {
    // The block holds for this one number, so the second number further down meets the dead
    // backend and not the block.
    ServicesProcess services({"--block", number});
    App app(services);
    app.enterNumber(number);
    app.waitForText("User is blocked!");

    services.kill();
    // The program must have noticed the loss before the next number is entered.
    app.waitFor("InternetObject");
    app.enterNumber("9000000002");
    app.waitForText("Network Error!!!");
    app.waitFor("_EnterMobile");
    app.shot("signin-offline");
}

TEST(SignInJourney, MaintenanceClosesTheGate) {
    const ServicesProcess services({"--maintenance"});
    App app(services);
    app.enterNumber(number);
    app.waitFor("MaintenanceObject");
    app.shot("gate-maintenance");
}

TEST(UpdateJourney, TheVersionScreenDownloadsAndVerifiesThePackage) {
    const ServicesProcess services({"--require-version", "22"});
    App app(services);
    QUrl opened;
    // Notes the address instead of opening a browser, and reports success if the address is valid.
    app.device().launcher = [&](const QUrl& url) { return (opened = url).isValid(); };
    app.enterNumber(number);
    app.click("UpdateInBrowser");
    EXPECT_EQ(opened.path(), "/apk/zorvik.apk");
    app.click("StartUpdateButton");
    app.shot("gate-version");
    // This screen saves the package under data/, while the update offer in the next test saves it
    // in the profile folder itself.
    EXPECT_EQ(app.textOf("sharedText"), app.profileDir() + "/data/zorvik.apk");
    app.shot("update-verified");
    app.click("closeShare");
    app.waitForText("Download Completed");
}

TEST(UpdateJourney, AnOfferedUpdateIsInstalledOrPutOff) {
    const ServicesProcess services({"--update", "optional"});
    App app(services);
    app.enterNumber(number);
    app.waitFor("objLater");
    app.shot("update-offer");
    app.click("DownloadButton");
    EXPECT_EQ(app.textOf("sharedText"), app.profileDir() + "/zorvik.apk");

    app.restart();
    // The offer stands again after the restart, and putting it off leads on to the lobby.
    app.click("objLater");
    waitForLobby(app);
}

TEST(UpdateJourney, ATamperedPackageIsOfferedAgainAndNeverInstalled) {
    const ServicesProcess services({"--update", "forced", "--package", "tampered"});
    App app(services);
    app.enterNumber(number);
    app.click("DownloadButton");
    app.waitFor("DownloadButton");
    // A forced update can't be put off, and a share dialog would mean that the bad package had
    // been handed on for installing.
    EXPECT_FALSE(app.find("objLater") || app.find("shareDialog"));
    EXPECT_FALSE(QFile::exists(app.profileDir() + "/zorvik.apk"));
}

TEST(LaunchJourney, RegistersAndSignsInWithAPassword) {
    const ServicesProcess services;
    App app(services, {.scene = SceneId::Launch});
    app.click("RegisterButton");
    app.type("RInputName", "Asha Rao");
    app.type("RInputMobile", number);
    app.type("RInputPassword", number);
    app.type("RInputConfirmPassword", number);
    app.click("FemaleToggle");
    app.click("SignUpButton");
    app.waitForText("Please choose a password that is not your mobile number.");
    // Just the two password fields are typed again; the name, the number and the toggle must have
    // survived the refusal.
    app.type("RInputPassword", "open sesame");
    app.type("RInputConfirmPassword", "open sesame");
    app.shot("launch-register");
    app.click("SignUpButton");

    // The password counts once the code sent to the number comes back; its SMS fills the field.
    app.waitFor("LInputCode");
    // Confirming before all six digits are in would send an unfinished code.
    app.waitUntil("the code's SMS", [&] { return app.textOf("LInputCode").size() == 6; });
    app.shot("launch-code");
    app.click("ConfirmCodeButton");
    waitForLobby(app);
    // The lobby can show before the connection under the user's own id is up, so this is a wait of
    // its own.
    app.waitUntil("the user's own connection", [&] { return app.client().rooms.userId() == number; });

    // Each new start signs in by itself, with the ids that the last one stored.
    for (int start = 0; start < 4; ++start) {
        app.restart();
        waitForLobby(app);
        EXPECT_EQ(app.client().session.values.UserId, number);
    }
}

TEST(DemoJourney, TheButtonsMoveTheGauges) {
    const ServicesProcess services;
    App app(services, {.scene = SceneId::Demo});
    app.click("Button6");
    app.waitForText("/110");
    app.click("Button1");
    app.waitForText("Ouch!");
    app.shot("demo", 0.9);
    EXPECT_FALSE(app.shows("100/100"));
}

} // namespace zorvik::test
