/*
 * Checks what lies over the ordinary screens: loading, popups, the download progress, sound
 * controls, email forms and the device's pickers. Most steps open an overlay by calling the view
 * controller or the device directly, then use keys and clicks to see who receives them and what
 * comes back. Typing into the mobile number field before and after an overlay shows whether keys
 * leaked through and whether the keyboard was returned.
 */
#include "tests/driver/App.h"

namespace zorvik::test {

struct OverlayJourney : testing::Test {
    void SetUp() override { app.click("closeHint"); }
    void turnToLandscape() {
        view.HideAllScreen();
        app.device().setOrientation(Orientation::Landscape);
    }

    ServicesProcess services;
    App app{services};
    // Refers into the app, so it has to be declared after it.
    ViewController& view = app.client().hub.VIEW_CONTROLLER;
};

TEST_F(OverlayJourney, TheLoadingScreenKeepsKeysFromTheFormBelow) {
    app.type("_EnterMobile", "98");
    view.ShowLoading();
    app.waitForText("Loading Game...");
    app.press(Qt::Key_Tab);
    // The 7 must vanish: "98" before the loading screen and a 6 after it give "986", not "9876".
    app.press(Qt::Key_7);
    app.shot("loading-over-form");
    view.HideLoading();
    app.press(Qt::Key_6);
    EXPECT_EQ(app.textOf("_EnterMobile"), "986");

    // The same screen again with no form beneath it, for the second picture.
    view.HideAllScreen();
    view.ShowLoading();
    app.shot("loading", 0.7);
}

TEST_F(OverlayJourney, APopupKeepsTheKeyboardOverALaterLoadingScreenAndThenGivesItBack) {
    app.type("_EnterMobile", "98");
    view.ShowPopupMSG(MessageCode::EmptyEmail);
    view.ShowLoading();
    // The last argument marks the key as auto-repeated, as when Enter stays down while the popup
    // opens. The event is delivered synchronously, so the popup can be checked straight away.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, {}, {}, true);
    QCoreApplication::sendEvent(&app.window(), &held);
    EXPECT_TRUE(view.PopupObject.active) << "an Enter held from before closes nothing";
    // A fresh press closes the popup even though the loading screen was shown after it.
    app.press(Qt::Key_Return);
    EXPECT_FALSE(view.PopupObject.active);
    view.HideLoading();
    app.press(Qt::Key_6);
    EXPECT_EQ(app.textOf("_EnterMobile"), "986");
}

TEST_F(OverlayJourney, TheUpdateShowsItsProgress) {
    view.HideAllScreen();
    ApkDownloadProgression& progress = app.client().hub.updatePopup.downloadProgression;
    progress.ShowMe();
    // This is 42.5 percent, and the text must read 42, not 43.
    progress.SetSlider(0.425);
    app.waitForText("42 %");
    app.shot("update-progress");
}

TEST_F(OverlayJourney, EveryPopupOpensAndEscapeNeverConfirms) {
    turnToLandscape();
    int confirmed = 0;
    const PopupMessage message{"Logout", "Do you want to withdraw ₹120.00 to the account ending in 4321?"};
    // Pairs the name of each window with the call that opens it. The continue window is given a
    // callback that counts, so an Escape taken for a yes would leave the count above zero.
    const std::pair<const char*, std::function<void()>> popups[] = {
        {"ErrorWindow", [&] { view.ShowPopupMSG(MessageCode::FailedUploadImage); }},
        {"ConfirmationWindow", [&] { view.ShowPopupMessage(message); }},
        {"DErrorWindow", [&] { view.ShowPopupMessage(message, 0); }},
        {"BankWindow", [&] { view.ShowBankPopupMSG(message, {}, 0); }},
        {"WithdrawWindow", [&] { view.ShowWithdrawPopupMSG(message, {}, 0); }},
        {"WithdrawContinuePopUpWindow",
         [&] {
             view.ShowWithdrawPopupMSG(
                 message, [&] { ++confirmed; }, 2);
         }},
        {"QuitObject", [&] { view.ShowQuitMessage(); }},
        {"RewardedObject", [&] { view.ShowRewardedAdsMessage(2.5); }},
        {"Rating", [&] { view.Rating.active = true; }}};
    for (const auto& [name, show] : popups) {
        show();
        app.waitFor(name);
        app.shot(QString("popup-") + name, 0.2);
        app.press(Qt::Key_Escape);
        // The window must be gone before the next one opens, or pictures and keys could go to the
        // wrong popup.
        app.waitUntilGone(name);
    }
    EXPECT_EQ(confirmed, 0);

    bool quit = false;
    // Connected after the loop, so the flag reflects the click on QuitYes and not an earlier
    // popup.
    QObject::connect(&app.device(), &DesktopDevice::quitRequested, [&] { quit = true; });
    view.ShowQuitMessage();
    app.click("QuitYes");
    EXPECT_TRUE(quit);
}

TEST_F(OverlayJourney, TheSoundControlsSwitchOncePerPress) {
    const Preferences& preferences = app.client().platform.preferences;
    app.click("SoundButton");
    app.shot("signin-muted");
    // The fallback is 1, so reading 0 proves that a value was stored. A press handled twice would
    // have switched the sound on again.
    EXPECT_EQ(preferences.GetInt("sound_on", 1), 0);
    // The resulting volume has to lie between 0.35 and 0.65, around the middle of the slider.
    app.click("soundSlider");
    EXPECT_NEAR(app.client().hub.sound.soundSlider(), 0.5, 0.15);
}

TEST_F(OverlayJourney, TheEmailFormsWorkWhenSwitchedOn) {
    app.client().hub.LOGIN_CONTROLLER.active = true;
    app.shot("email-login");
    app.click("OnRegistration");
    app.type("LastNameInput", "Rao");
    app.shot("email-registration");
    // The form is sent with no password entered, and the answer has to name that field.
    app.click("SendRegistration");
    app.waitForText("Password is empty");
}

TEST_F(OverlayJourney, ThePickersAnswerWithWhatWasClicked) {
    turnToLandscape();
    std::optional<QDate> date;
    // The month is never clicked and stays March: 10 March 2025 becomes 31 March 2010 through the
    // year and the day alone.
    app.device().pickDate({2025, 3, 10}, {2025, 3, 10}, [&](std::optional<QDate> picked) { date = picked; });
    app.shot("device-date");
    app.click("chooseYear");
    app.shot("device-years");
    app.click("year 2010");
    app.click("day 31");
    app.click("confirmDate");
    app.waitUntil("the date", [&] { return date == QDate(2010, 3, 31); });

    const QTemporaryDir gallery;
    // The empty folder serves the "nothing to choose" message, and the picture beside it is what
    // gets picked after going back up.
    QDir(gallery.path()).mkdir("Holiday");
    ASSERT_TRUE(app.window().grabWindow().save(gallery.filePath("me.png")));
    QString path;
    // The camera page offers a file instead, and the path chosen that way must reach the same
    // callback.
    app.device().pickMedia(MediaSource::CameraPicture, {}, [&](const QString& picked) { path = picked; });
    app.waitFor("chooseFileInstead");
    app.shot("device-camera");
    app.click("chooseFileInstead");
    app.chooseFile(gallery.filePath("Holiday"));
    app.waitForText("Nothing to choose here");
    app.click("parentFolder");
    app.shot("device-gallery");
    app.click("file me.png");
    app.waitUntil("the picture", [&] { return path == gallery.filePath("me.png"); });

    app.device().share({.text = "Join me in Zorvik. My room code is 4711"});
    app.shot("device-share");
    app.click("copyShared");
    EXPECT_TRUE(app.device().clipboardText().endsWith("4711"));
}

} // namespace zorvik::test
