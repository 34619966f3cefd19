#pragma once

#include "platform/engine/Component.h"

namespace zorvik {

class RoomClient;

/// The room's shared countdown: the master publishes its start and length, and the rings follow it.
class CountdownTimer : public Component {
    Q_OBJECT

public:
    CountdownTimer(Scheduler& scheduler, RoomClient& rooms);

    /// Both do nothing on a client that is not the master.
    void StartTimer(float seconds);
    void Stoptimer();
    /// Ends the countdown on this client alone, without the `expired` signal.
    void OnCountdownTimerHasExpired() { expiry_.cancel(); }

    bool isTimerRunning() const { return expiry_.running(); }
    double TimeRemaining() const;

signals:
    /// A countdown has begun; `TimeRemaining()` follows it from here on.
    void started();
    void expired();

private:
    void readRoom();

    RoomClient& rooms_;
    int startTime_ = 0;
    double length_;
    Task expiry_;
};

} // namespace zorvik
