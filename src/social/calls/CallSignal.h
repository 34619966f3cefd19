#pragma once

#include "platform/calls/CallPipeline.h"
#include "platform/cloud/CloudClient.h"
#include "social/model/Requests.h"

namespace zorvik {

/// The media connection's signalling, kept beside the call's offer so that only its two parties reach it:
/// each side writes its session description, its network candidates and a heartbeat under its own role,
/// and hears the other side's. The heartbeat tells a party that vanished, whether or not media flow.
class CallSignal : public Component {
public:
    struct Heard {
        std::function<void(const SessionDescription&)> description;
        std::function<void(const IceCandidate&)> candidate;
        /// Nothing was heard from the other party for `GoneSeconds`.
        std::function<void()> gone;
    };

    static constexpr double BeatSeconds = 3;
    static constexpr double GoneSeconds = 10;

    CallSignal(Scheduler& scheduler, CloudClient& cloud);

    /// Starts beating and hearing the other party; every message is handed on once, in the order written.
    void open(IncommingType side, const CallObject& call, Heard heard);
    void close();

    void sendDescription(const SessionDescription& description);
    void sendCandidate(const IceCandidate& candidate);

    static CloudRef mediaOf(const CallObject& call);
    static QString roleOf(IncommingType side) { return side == IncommingType::CALLER ? "Caller" : "Callee"; }

private:
    CloudRef own() const { return mediaOf(call_).child(roleOf(side_)); }
    Routine beat();
    void expectBeat();

    CloudClient& cloud_;
    IncommingType side_ = IncommingType::CALLER;
    CallObject call_;
    Heard heard_;
    CloudListener description_;
    CloudListener candidates_;
    CloudListener beats_;
    Task gone_;
};

} // namespace zorvik
