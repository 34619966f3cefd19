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
    explicit ShellRun(Phone& phone, const QString& cloudAddress)
        : scenes(phone.platform.scheduler), session(phone.platform),
          cloud(phone.platform.scheduler, phone.random, phone.dialer, cloudAddress),
          hub(phone.platform, session, cloud, scenes) {}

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
    void restart() {
        run.emplace(phone, phone.settings.text("cloud/address"));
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
