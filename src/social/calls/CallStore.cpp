/*
 * Writes call offers under the callee's id and changes their flags afterwards. `MakeCallOffer()`
 * gives the offer its key, and the flag methods find it by that key, so they need the call it
 * handed back or one read from the cloud.
 */
#include "social/calls/CallStore.h"

#include "platform/cloud/CloudClient.h"
#include "social/model/Layout.h"
#include "social/store/PresenceStore.h"

namespace zorvik {

namespace {
CloudRef offerOf(const CallObject& call) {
    return paths::calls(call.TargetID).child(call.DataKey);
}
} // namespace

CallStore::CallStore(Scheduler& scheduler, CloudClient& cloud, PresenceStore& presence)
    : Component(scheduler), cloud_(cloud), presence_(presence) {}

void CallStore::MakeCallOffer(const CallObject& call,
                              OnResult<CallbackMakeCallMessage, CallObject> callback) {
    presence_.GetServerTimestamp(guard([this, call, callback](const CallbackGetServerTimestamp& time) {
        // Without the server's time nothing is written, and the caller gets its call back
        // unchanged.
        if (!time.IsSuccess)
            return callback({false}, call);
        CallObject offer = call;
        offer.CreateTimeStamp = time.Data;
        // The key is part of the offer's path, so it must be set before `offerOf()` is used.
        offer.DataKey = cloud_.newKey();
        cloud_.set(offerOf(offer), json::toValue(offer),
                   guard([offer, callback](const CloudResult& result) { callback({result.ok()}, offer); }));
    }));
}

void CallStore::CancelCallOffer(const CallObject& call, OnResult<> onComplete) {
    // Cancelling only lowers the active flag; the offer itself stays in place, and whoever watches
    // the flag sees the change.
    setFlag(GetCallActiveStateReference(call), false, std::move(onComplete));
}

void CallStore::AnswerCallOffer(const CallObject& call, OnResult<> onComplete) {
    setFlag(GetCallAnswerStateReference(call), true, std::move(onComplete));
}

void CallStore::SetCallBisy(const CallObject& call, OnResult<> onComplete) {
    setFlag(GetCallBisyStateReference(call), true, std::move(onComplete));
}

CloudRef CallStore::GetCallActiveStateReference(const CallObject& call) {
    return offerOf(call).child(AppSettings::CallActiveKey);
}

CloudRef CallStore::GetCallAnswerStateReference(const CallObject& call) {
    return offerOf(call).child(AppSettings::CallHasAnswerKey);
}

CloudRef CallStore::GetCallBisyStateReference(const CallObject& call) {
    return offerOf(call).child(AppSettings::CallBisyKey);
}

CloudRef CallStore::GetCallReference() const {
    // Offers lie under their `TargetID`, so the signed-in user's own id leads to the calls made to
    // them.
    return paths::calls(cloud_.userId());
}

void CallStore::setFlag(const CloudRef& flag, bool value, OnResult<> onComplete) {
    // The result is dropped on purpose of the contract that `onComplete` runs either way; an empty
    // callback is allowed.
    cloud_.set(flag, value, guard([onComplete](const CloudResult&) {
                   if (onComplete)
                       onComplete();
               }));
}

} // namespace zorvik
