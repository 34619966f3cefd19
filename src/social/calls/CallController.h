#pragma once

#include "platform/cloud/CloudClient.h"
#include "social/calls/CallModeController.h"
#include "social/calls/CallStore.h"
#include "social/calls/IncomingCallViewController.h"

namespace zorvik {

/// Places and receives calls, and follows the offer's flags from the ring window to the in-call window and
/// out. It outlives the scenes, so a call rings over any of them.
class CallController : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Panel, IncomingWindows, Shown::No)
    ZORVIK_CONTROL(Panel, CallModeWindows, Shown::No)
    /// Why the call is over, shown for a moment before its window closes.
    ZORVIK_CONTROL(Label, Farewell)
    ZORVIK_MEMBER(zorvik::IncomingCallViewController, ring)
    ZORVIK_MEMBER(zorvik::CallModeController, inCall)

public:
    explicit CallController(SocialServices& services, QObject* parent = nullptr);

    /// Listens for the signed-in user's offers.
    void startListening();
    /// Also hangs up.
    void stopListening();

    /// Writes the offer and, once it stands, rings.
    void place(const CallObject& call);

    void StartCall(IncommingType type, const CallObject& call);
    void HideCall();
    bool IsCallWindowActive() const { return IncomingWindows.active || CallModeWindows.active; }

private:
    void HandleCallAdded(const CloudResult& event);
    void HideIncoming();
    void hangUp();
    /// Ends the call on our side without waiting for the flag, and closes the window after a moment.
    void closeSaying(const QString& word, bool cancelOffer);
    void watch(const CloudRef& flag, bool value, std::function<void()> react);

    SocialServices& services_;
    CallStore store_;
    IncommingType CurrrentIncomingType = IncommingType::ANSWERS;
    CallObject CurrentCall;
    CloudListener offers_;
    std::vector<CloudListener> flags_;
    Epoch session_;
    Task closing_;
    bool placing_ = false;
};

} // namespace zorvik
