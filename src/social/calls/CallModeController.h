#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"
#include "social/calls/CallMedia.h"
#include "social/frame/SocialServices.h"
#include "social/model/Epoch.h"
#include "social/model/Requests.h"

namespace zorvik {

/// The in-call window. Its media engine reports the other party to `OnUserJoined` and `OnUserLeave`, and
/// draws the two pictures where `UserImage` and `MyImage` are shown.
class CallModeController : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Picture, UserImage, Shown::No)
    ZORVIK_CONTROL(Picture, MyImage, Shown::No)
    ZORVIK_CONTROL(Label, USerNameText)
    ZORVIK_CONTROL(Label, Timer)
    ZORVIK_CONTROL(Button, EndBtn)
    /// The other party has joined the media connection.
    ZORVIK_VALUE(bool, CallIsActive)
    ZORVIK_MEMBER(zorvik::CallMedia, media)

public:
    explicit CallModeController(SocialServices& services, QObject* parent = nullptr);

    void InitCall(IncommingType type, const CallObject& call);
    void onDisable();

    void OnUserJoined(uint userID);
    void OnUserLeave(uint userID);
    /// Stops the media and the timer, and leaves the name and the time on show.
    void hangUp();

signals:
    void OnEndCall();
    /// The other party is gone.
    void OnPartyGone();

private:
    Routine runTimer();

    SocialServices& services_;
    Epoch call_;
};

} // namespace zorvik
