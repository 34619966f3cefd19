/*
 * Runs a call from offer to farewell, for the one who places it and the one who receives it.
 * Offers come in through HandleCallAdded or go out through place, and both end in StartCall, which
 * opens the ringing window and watches the offer's active, busy and answer flags. Those flags,
 * written through the store, move both parties on. One call exists at a time, and HideCall clears
 * away all that belongs to it.
 */
#include "social/calls/CallController.h"

#include "platform/device/Device.h"
#include "shell/ViewController.h"
#include "social/store/PresenceStore.h"

namespace zorvik {

namespace {

// Offers are never deleted; at sign-in only the newest few can still be ringing.
constexpr int RecentOffers = 5;
// Long enough to read a word or two.
constexpr double FarewellSeconds = 2;

bool isRinging(const CallObject& offer) {
    const bool knownKind = offer.CallType == CallType::AUDIO || offer.CallType == CallType::VIDEO;
    return knownKind && CloudRef::isKey(offer.UserID) && offer.IsActive && !offer.IsBisy && !offer.HasAnswer;
}

bool isFresh(const CallObject& offer, const QString& serverTime) {
    bool nowParsed = false, createdParsed = false;
    const qint64 now = serverTime.toLongLong(&nowParsed);
    const qint64 created = offer.CreateTimeStamp.toLongLong(&createdParsed);
    constexpr qint64 ringMillis = AppSettings::IncomingCallMaxTime * 1000;
    // The offer must lie strictly within the ringing time on either side of the server's clock. If
    // that time were 30 seconds, an offer 29,999 ms old would pass and one 30,000 ms old would
    // not. A time that cannot be parsed counts as stale.
    return nowParsed && createdParsed && created > now - ringMillis && created < now + ringMillis;
}

} // namespace

CallController::CallController(SocialServices& services, QObject* parent)
    : Component(services.scheduler, parent), ring(services, this), inCall(services, this),
      services_(services), store_(services.scheduler, services.cloud, services.presence) {
    // Answering only writes to the store; the call window opens when the answer flag is reported,
    // just as it does for the caller.
    connect(&ring, &IncomingCallViewController::OnAnswer, this,
            [this] { store_.AnswerCallOffer(CurrentCall); });
    connect(&ring, &IncomingCallViewController::OnCancel, this, &CallController::hangUp);
    connect(&ring, &IncomingCallViewController::OnRingTimeOut, this, [this] {
        closeSaying(CurrrentIncomingType == IncommingType::CALLER ? "No answer" : "Missed call", true);
    });
    connect(&inCall, &CallModeController::OnEndCall, this, &CallController::hangUp);
    connect(&inCall, &CallModeController::OnPartyGone, this,
            [this] { closeSaying("Connection lost", true); });
}

void CallController::startListening() {
    offers_ = services_.cloud.onChildAdded(store_.GetCallReference().limitToLast(RecentOffers),
                                           [this](const CloudResult& event) { HandleCallAdded(event); });
}

void CallController::stopListening() {
    offers_ = {};
    session_.next();
    // The wrapped callback that would otherwise clear placing_ belongs to the session that ends
    // here, and a flag left set would block every later call.
    placing_ = false;
    hangUp();
}

void CallController::HandleCallAdded(const CloudResult& event) {
    const auto offer = json::fromValue<CallObject>(event.value).record;
    if (!offer || !isRinging(*offer) || offer->DataKey != event.key ||
        offer->TargetID != services_.cloud.userId())
        return;
    // The age is judged by the server's clock, since the device's own may be wrong.
    services_.presence.GetServerTimestamp(
        session_.wrap([this, offer](const CallbackGetServerTimestamp& time) {
            if (!isFresh(*offer, time.Data))
                return;
            // Tested only once the time has arrived, because a call may have started during the
            // wait.
            if (IsCallWindowActive() || placing_)
                store_.SetCallBisy(*offer);
            else
                StartCall(IncommingType::ANSWERS, *offer);
        }));
}

void CallController::place(const CallObject& call) {
    // No window is open until the offer is stored, so placing_ covers that gap: a second tap is
    // dropped and an incoming offer is marked busy. With a window open the exchange is not reached
    // and placing_ stays as it was.
    if (IsCallWindowActive() || std::exchange(placing_, true))
        return;
    store_.MakeCallOffer(
        call, session_.wrap([this](const CallbackMakeCallMessage& result, const CallObject& offer) {
            placing_ = false;
            if (result.IsSuccess)
                StartCall(IncommingType::CALLER, offer);
        }));
}

void CallController::StartCall(IncommingType type, const CallObject& call) {
    // Must come first: it drops the previous call's flags, farewell and closing timer, and it
    // would close the windows opened below.
    HideCall();
    CurrrentIncomingType = type;
    CurrentCall = call;
    services_.device.keepScreenAwake();
    ring.SetupWindow(type, call);
    IncomingWindows.SetActive(true);

    // The other party ended it: a callee who declined, a caller who gave up ringing, or either during the
    // call.
    watch(CallStore::GetCallActiveStateReference(call), false, [this] {
        // The ringing window is open until the answer, so it tells a declined or missed call from
        // one that was under way.
        const bool ringing = IncomingWindows.active;
        closeSaying(!ringing                                        ? "Call ended"
                    : CurrrentIncomingType == IncommingType::CALLER ? "Call declined"
                                                                    : "Missed call",
                    false);
    });
    watch(CallStore::GetCallBisyStateReference(call), true, [this] {
        services_.view.ShowPopupMSG(MessageCode::CallIsBisy);
        HideCall();
    });
    watch(CallStore::GetCallAnswerStateReference(call), true, [this] {
        if (CallModeWindows.active)
            return; // told again after a reconnect
        inCall.InitCall(CurrrentIncomingType, CurrentCall);
        // The call window opens before the ringing one closes, so there is no moment without an
        // open window in which another offer could start a call.
        CallModeWindows.SetActive(true);
        HideIncoming();
    });
}

void CallController::watch(const CloudRef& flag, bool value, std::function<void()> react) {
    // Reports of the other value are ignored: an active flag that first reads true does nothing,
    // and its change to false ends the call. The subscription lasts until flags_ is cleared.
    flags_.push_back(services_.cloud.onValue(flag, [value, react](const CloudResult& event) {
        if (event.value == value)
            react();
    }));
}

void CallController::HideIncoming() {
    IncomingWindows.SetActive(false);
    ring.onDisable();
}

void CallController::HideCall() {
    closing_.cancel();
    Farewell.text = QString();
    flags_.clear();
    HideIncoming();
    CallModeWindows.SetActive(false);
    inCall.onDisable();
}

void CallController::hangUp() {
    if (!IsCallWindowActive())
        return;
    store_.CancelCallOffer(CurrentCall);
    // Waiting for the flag to come back would trap a user who is off line.
    HideCall();
}

void CallController::closeSaying(const QString& word, bool cancelOffer) {
    // The windows stay open during the farewell, so a second ending, such as a lost connection
    // after "Call ended", must neither change the word nor restart the timer.
    if (!IsCallWindowActive() || closing_.running())
        return;
    if (cancelOffer)
        store_.CancelCallOffer(CurrentCall);
    // The flags and both controllers stop at once; only the windows and the word wait for the
    // timer.
    flags_.clear();
    ring.onDisable();
    inCall.hangUp();
    Farewell.text = word;
    closing_ = after(FarewellSeconds, [this] { HideCall(); });
}

} // namespace zorvik
