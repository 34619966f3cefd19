#pragma once

#include "platform/cloud/CloudClient.h"
#include "social/model/Requests.h"

namespace zorvik {

/// The media connection's signalling, kept beside the call's offer so that only its two parties reach it:
/// each side writes its session description and its network candidates under its own role, and hears the
/// other side's.
class CallSignal : public Component {
public:
    using OnMessage = std::function<void(const QJsonObject& message)>;

    CallSignal(Scheduler& scheduler, CloudClient& cloud);

    /// Starts hearing the other party; every message is handed on once, in the order written.
    void open(IncommingType side, const CallObject& call, OnMessage heard);
    void close();

    void sendDescription(const QJsonObject& description);
    void sendCandidate(const QJsonObject& candidate);

    static CloudRef mediaOf(const CallObject& call);
    static QString roleOf(IncommingType side) { return side == IncommingType::CALLER ? "Caller" : "Callee"; }

private:
    CloudRef own() const { return mediaOf(call_).child(roleOf(side_)); }

    CloudClient& cloud_;
    IncommingType side_ = IncommingType::CALLER;
    CallObject call_;
    CloudListener description_;
    CloudListener candidates_;
};

} // namespace zorvik
