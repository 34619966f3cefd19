/*
 * Keeps a countdown in step across a room by way of two room properties. StartTimer() only writes
 * them; the scheduling happens in readRoom(), which follows the room's change signal.
 */
#include "table/view/CountdownTimer.h"

#include "platform/rooms/RoomClient.h"
#include "table/protocol/TableInfo.h"

namespace zorvik {

namespace {

constexpr auto startKey = "StartTime";
constexpr auto lengthKey = "Countdown";

template <class T>
const T* roomProperty(const RoomClient& rooms, const char* key) {
    const RoomProperties& properties = rooms.room().properties;
    const auto found = properties.find(key);
    return found == properties.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

CountdownTimer::CountdownTimer(Scheduler& scheduler, RoomClient& rooms)
    : Component(scheduler), rooms_(rooms), length_(turnSeconds) {
    connect(&rooms, &RoomClient::roomPropertiesChanged, this, &CountdownTimer::readRoom);
    // Picks up a countdown that was already published when this object is made.
    readRoom();
}

void CountdownTimer::StartTimer(float seconds) {
    if (rooms_.isMaster())
        rooms_.setRoomProperties({{startKey, rooms_.serverTimestamp()}, {lengthKey, double(seconds)}});
}

void CountdownTimer::Stoptimer() {
    if (rooms_.isMaster())
        OnCountdownTimerHasExpired();
}

double CountdownTimer::TimeRemaining() const {
    // Counts from the published start, not from when this client heard of it: a length of 10 with
    // 4000 ms gone leaves 6.
    return length_ - rooms_.elapsedMs(startTime_) / 1000.0;
}

void CountdownTimer::readRoom() {
    const int* start = roomProperty<int>(rooms_, startKey);
    if (!start)
        return;
    const double* length = roomProperty<double>(rooms_, lengthKey);
    startTime_ = *start;
    // A length that is absent, not positive or above turnSeconds falls back to turnSeconds.
    length_ = length && *length > 0 && *length <= turnSeconds ? *length : turnSeconds;

    // Drops the former expiry first, or a restarted countdown would also end at its old time.
    expiry_.cancel();
    if (TimeRemaining() <= 0) {
        emit expired();
        return;
    }
    expiry_ = after(TimeRemaining(), [this] { emit expired(); });
    emit started();
}

} // namespace zorvik
