/*
 * Drives the in-call window from the events of its `CallMedia`. `InitCall()` clears the last call
 * and starts the media; the other party's joining starts the timer, and its leaving is passed on
 * as `OnPartyGone`. `hangUp()` keeps the name and time readable, while `onDisable()` wipes
 * everything for the next call.
 */
#include "social/calls/CallModeController.h"

#include "shell/AppSettings.h"
#include "social/calls/IncomingCallViewController.h"
#include "social/store/UserStore.h"

namespace zorvik {

CallModeController::CallModeController(SocialServices& services, QObject* parent)
    : Component(services.scheduler, parent),
      media(services.scheduler, services.cloud, services.device,
            callServersOf(services.settings.CallStunServer, services.settings.CallTurnServer,
                          services.settings.CallTurnUser, services.settings.CallTurnPassword,
                          services.settings.CallSyntheticDevices),
            this),
      services_(services) {
    connect(&EndBtn, &Button::clicked, this, &CallModeController::OnEndCall);
    connect(&media, &CallMedia::joined, this, [this] { OnUserJoined(0); });
    connect(&media, &CallMedia::left, this, [this] { OnUserLeave(0); });
    connect(&media, &CallMedia::frame, this,
            [this](bool remote, const QImage& image) { (remote ? UserImage : MyImage).image = image; });
}

void CallModeController::InitCall(IncommingType type, const CallObject& call) {
    onDisable();
    // `hangUp()` switches the button off, so each call has to switch it on again.
    EndBtn.SetActive(true);
    MyImage.SetActive(call.CallType == CallType::VIDEO);
    media.start(type, call);
    // The epoch keeps a slow answer from putting the last call's name on the next call.
    services_.users.GetUserFullName(otherParty(type, call),
                                    call_.wrap([this](const QString& name) { USerNameText.text = name; }));
}

void CallModeController::onDisable() {
    stopAll();
    call_.next();
    media.stop();
    CallIsActive = false;
    USerNameText.text = Timer.text = QString();
    for (Picture* video : {&UserImage, &MyImage}) {
        video->SetActive(false);
        video->image = QImage();
    }
}

void CallModeController::OnUserJoined(uint) {
    CallIsActive = true;
    // `InitCall()` showed our own picture only for a video call, so its state tells here whether
    // this is one.
    UserImage.SetActive(MyImage.active);
    // Ends a timer that may still run, so that two never write the label in turn.
    stopAll();
    start(runTimer());
}

void CallModeController::OnUserLeave(uint) {
    emit OnPartyGone();
}

void CallModeController::hangUp() {
    stopAll();
    media.stop();
    EndBtn.SetActive(false);
    for (Picture* video : {&UserImage, &MyImage})
        video->SetActive(false);
}

Routine CallModeController::runTimer() {
    const double CallStartTime = scheduler().now();
    while (true) {
        const double exact = scheduler().now() - CallStartTime;
        const int elapsed = qRound(exact);
        Timer.text = QString::asprintf("%02d:%02d", elapsed / 60, elapsed % 60);
        // Waits until the next whole second counted from the start, so delays don't add up: at
        // 2.98 the label shows 00:03 and the wait is 1.02, up to 4.00.
        co_await seconds(elapsed + 1 - exact);
    }
}

} // namespace zorvik
