/*
 * Gives the shell tests a phone, a simulated world with a backend, and a shell that can be started
 * repeatedly on them. A test acts through helpers that click or edit and then settle the world, so
 * the answers have arrived before the next check. World and phone outlive each run, which is how
 * preferences, credentials and sent requests carry over a restart while the session and the
 * screens begin anew.
 */
#pragma once

#include "platform/engine/Scenes.h"
#include "session/PlayerSave.h"
#include "shell/AppManager.h"
#include "standins/backend/SmsInbox.h"
#include "tests/support/Phone.h"
#include "tests/support/Printers.h"
#include "tests/support/World.h"

#include <gmock/gmock.h>

namespace zorvik::test {

/// One run of the shell on a phone.
struct ShellRun {
    ShellRun(Platform& platform, const QString& cloudAddress)
        : scenes(platform.scheduler), session(platform),
          cloud(platform.scheduler, platform.random, platform.dialer, cloudAddress),
          hub(platform, session, cloud, scenes) {}

    // The order matters: members are built from top to bottom, and the hub takes references to the
    // three above it, so it must come last and is destroyed first.
    SceneManager scenes;
    PlayerSave session;
    CloudClient cloud;
    AppManager hub;
};

/// Begins on the phone-number screen.
class ShellTest : public testing::Test {
protected:
    static constexpr char number[] = "9876543210";
    static constexpr char loginRequest[] = "registration?mobile=";

    void SetUp() override { restart(); }

    /// Starts the application again on the same phone.
    void restart() { restartOn(phone.platform); }
    void restartOn(Platform& platform) {
        // emplace destroys the former run before it builds the next, so two shells never share the
        // phone. References obtained from view(), screens() or values() before this call are
        // dangling afterwards.
        run.emplace(platform, phone.settings.text("cloud/address"));
        run->hub.Start();
        world.settle();
    }
    void press(Button& button) {
        button.click();
        world.settle();
    }
    void enterNumber(const QString& entry = number) {
        screens()._EnterMobile.edit(entry);
        press(screens().ContinueButton);
    }
    void receiveSms() {
        // This delivers the last text for the default number; a test that entered another number
        // has to fetch its code itself.
        emit phone.device.smsReceived(world.backend.inbox().lastText(number));
        world.settle();
    }
    void signIn() {
        enterNumber();
        receiveSms();
    }

    ViewController& view() { return run->hub.VIEW_CONTROLLER; }
    SignInScreens& screens() { return view().signIn; }
    StaticValues& values() { return run->session.values; }
    bool inLobby() const { return run->scenes.activeId() == SceneId::Lobby; }
    /// The names of the hub's screens that are on.
    QString shown() {
        // Names come in the order of this list, not of appearance, joined by spaces: the code
        // screen behind a loading screen reads "EnterOTP LoadingScreen", and no active screen
        // gives "".
        QStringList names;
        for (const Panel* screen : std::initializer_list<Panel*>{
                 &screens().CanvasLogin_EnterMobile, &screens().CanvasLogin_EnterReferralCode,
                 &screens().CanvasLogin_EnterOTP, &view().LoadingScreen, &view().VersionObject,
                 &view().MaintenanceObject, &view().PopupObject, &run->hub.updatePopup.UpdateObject})
            if (screen->active)
                names << screen->objectName().remove("CanvasLogin_");
        return names.join(' ');
    }

    World world;
    Phone phone{world};
    std::optional<ShellRun> run;
};

} // namespace zorvik::test
