#include "social/calls/CallSignal.h"

#include "social/model/Layout.h"

namespace zorvik {

namespace {
constexpr char DescriptionKey[] = "Description";
constexpr char CandidatesKey[] = "Candidates";
} // namespace

CallSignal::CallSignal(Scheduler& scheduler, CloudClient& cloud) : Component(scheduler), cloud_(cloud) {}

CloudRef CallSignal::mediaOf(const CallObject& call) {
    return paths::calls(call.TargetID).child(call.DataKey).child("Media");
}

void CallSignal::open(IncommingType side, const CallObject& call, OnMessage heard) {
    close();
    side_ = side;
    call_ = call;
    const CloudRef other = mediaOf(call).child(
        roleOf(side == IncommingType::CALLER ? IncommingType::ANSWERS : IncommingType::CALLER));
    description_ = cloud_.onValue(other.child(DescriptionKey), [heard](const CloudResult& event) {
        if (event.ok() && event.value.isObject())
            heard({{"type", "description"}, {"description", event.value}});
    });
    candidates_ = cloud_.onChildAdded(other.child(CandidatesKey), [heard](const CloudResult& event) {
        if (event.ok() && event.value.isObject())
            heard({{"type", "candidate"}, {"candidate", event.value}});
    });
}

void CallSignal::close() {
    description_ = {};
    candidates_ = {};
}

void CallSignal::sendDescription(const QJsonObject& description) {
    cloud_.set(own().child(DescriptionKey), description);
}

void CallSignal::sendCandidate(const QJsonObject& candidate) {
    cloud_.push(own().child(CandidatesKey), candidate);
}

} // namespace zorvik
