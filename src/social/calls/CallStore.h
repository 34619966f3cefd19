#pragma once

#include "platform/cloud/CloudRef.h"
#include "platform/engine/Component.h"
#include "social/model/Requests.h"

namespace zorvik {

class CloudClient;
class PresenceStore;

/// Call offers in the cloud, kept under the callee, and their three flags.
class CallStore : public Component {
public:
    CallStore(Scheduler& scheduler, CloudClient& cloud, PresenceStore& presence);

    /// Stamps the offer with the server's time and its key, writes it, and hands it back.
    void MakeCallOffer(const CallObject& call, OnResult<CallbackMakeCallMessage, CallObject> callback);
    /// `onComplete` runs whatever the outcome of the write.
    void CancelCallOffer(const CallObject& call, OnResult<> onComplete = {});
    void AnswerCallOffer(const CallObject& call, OnResult<> onComplete = {});
    void SetCallBisy(const CallObject& call, OnResult<> onComplete = {});

    static CloudRef GetCallActiveStateReference(const CallObject& call);
    static CloudRef GetCallAnswerStateReference(const CallObject& call);
    static CloudRef GetCallBisyStateReference(const CallObject& call);
    CloudRef GetCallReference() const;

private:
    void setFlag(const CloudRef& flag, bool value, OnResult<> onComplete);

    CloudClient& cloud_;
    PresenceStore& presence_;
};

} // namespace zorvik
