/*
 * Fills the ring window for either side and turns its buttons and the ring time into signals for
 * its owner. `SetupWindow()` starts a ring and `onDisable()` ends it; the latter belongs between
 * two rings, since setup doesn't stop an earlier timer.
 */
#include "social/calls/IncomingCallViewController.h"

#include "social/store/UserStore.h"

namespace zorvik {

IncomingCallViewController::IncomingCallViewController(SocialServices& services, QObject* parent)
    : Component(services.scheduler, parent), AvatarController(services, this), services_(services) {
    connect(&AnswerBtn, &Button::clicked, this, &IncomingCallViewController::OnAnswer);
    connect(&DeclineBtn, &Button::clicked, this, &IncomingCallViewController::OnCancel);
    connect(&CancellBtn, &Button::clicked, this, &IncomingCallViewController::OnCancel);
    onDisable();
}

void IncomingCallViewController::SetupWindow(IncommingType type, const CallObject& call) {
    const bool isCaller = type == IncommingType::CALLER;
    CancellBtn.SetActive(isCaller);
    AnswerBtn.SetActive(!isCaller);
    DeclineBtn.SetActive(!isCaller);
    TitleLabel.text = call.CallType == CallType::AUDIO ? "Audio Call" : "Video Call";
    // Cleared first, so the last person's name doesn't show while the new one is looked up.
    UserNameLabel.text = QString();
    const QString& person = otherParty(type, call);
    AvatarController.LoadBigAvatar(person);
    services_.users.GetUserFullName(person,
                                    call_.wrap([this](const QString& name) { UserNameLabel.text = name; }));
    after(AppSettings::IncomingCallMaxTime, [this] { emit OnRingTimeOut(); });
}

void IncomingCallViewController::onDisable() {
    // Stops the ring timer, so a call already answered or declined doesn't time out later.
    stopAll();
    call_.next();
    for (Button* button : {&AnswerBtn, &DeclineBtn, &CancellBtn})
        button->SetActive(false);
}

} // namespace zorvik
