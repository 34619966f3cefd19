/*
 * Exchanges descriptions, candidates and heartbeats through the cloud, with each side writing
 * under its own role and listening under the other's. `open()` sets the listeners, starts the beat
 * and arms a timer that each beat heard arms anew; when it runs out, `gone` is called. The send
 * methods use the call and side kept by `open()`, so it must come first.
 */
#include "social/calls/CallSignal.h"

#include "social/model/Layout.h"

namespace zorvik {

namespace {
constexpr char DescriptionKey[] = "Description";
constexpr char CandidatesKey[] = "Candidates";
constexpr char BeatKey[] = "Alive";
} // namespace

CallSignal::CallSignal(Scheduler& scheduler, CloudClient& cloud) : Component(scheduler), cloud_(cloud) {}

CloudRef CallSignal::mediaOf(const CallObject& call) {
    return paths::calls(call.TargetID).child(call.DataKey).child("Media");
}

void CallSignal::open(IncommingType side, const CallObject& call, Heard heard) {
    close();
    side_ = side;
    call_ = call;
    heard_ = std::move(heard);
    // A caller writes under "Caller" and listens under "Callee"; the callee does the reverse.
    const CloudRef other = mediaOf(call).child(
        roleOf(side == IncommingType::CALLER ? IncommingType::ANSWERS : IncommingType::CALLER));
    description_ = cloud_.onValue(other.child(DescriptionKey), [this](const CloudResult& event) {
        const QJsonValue sdp = event.value["sdp"];
        // Failed events and values of another shape are passed over, including the empty value of
        // a description not yet written.
        if (event.ok() && event.value.isObject() && sdp.isString())
            heard_.description({event.value["type"].toString() == u"offer", sdp.toString()});
    });
    candidates_ = cloud_.onChildAdded(other.child(CandidatesKey), [this](const CloudResult& event) {
        const QJsonValue text = event.value["candidate"];
        if (event.ok() && event.value.isObject() && text.isString())
            heard_.candidate({text.toString(), event.value["sdpMLineIndex"].toInt()});
    });
    beats_ = cloud_.onValue(other.child(BeatKey), [this](const CloudResult& event) {
        if (event.ok() && event.value.isDouble())
            expectBeat();
    });
    // Armed before any beat is heard, so a party that never turns up also counts as gone.
    expectBeat();
    start(beat());
}

void CallSignal::close() {
    stopAll();
    description_ = {};
    candidates_ = {};
    beats_ = {};
}

Routine CallSignal::beat() {
    // The count makes each write differ from the one before.
    for (int beats = 1;; ++beats) {
        cloud_.set(own().child(BeatKey), beats);
        co_await seconds(BeatSeconds);
    }
}

void CallSignal::expectBeat() {
    gone_.cancel();
    // After a last beat at 0, those due at 3, 6 and 9 can all fail to arrive before the party is
    // given up at 10.
    gone_ = after(GoneSeconds, [this] {
        if (heard_.gone)
            heard_.gone();
    });
}

void CallSignal::sendDescription(const SessionDescription& description) {
    cloud_.set(own().child(DescriptionKey),
               QJsonObject{{"type", description.offer ? "offer" : "answer"}, {"sdp", description.sdp}});
}

void CallSignal::sendCandidate(const IceCandidate& candidate) {
    cloud_.push(own().child(CandidatesKey),
                QJsonObject{{"candidate", candidate.candidate}, {"sdpMLineIndex", candidate.line}});
}

} // namespace zorvik
