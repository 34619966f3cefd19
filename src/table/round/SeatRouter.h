#pragma once

#include "platform/rooms/RoomTypes.h"

namespace zorvik {

class PlayerManager;
class SeatList;

/// Hands a call to its seat, if it is well formed and comes from a client that may send it.
class SeatRouter {
public:
    explicit SeatRouter(const SeatList& seats) : seats_(seats) {}

    void deliver(const RoomCall& call);
    /// Applies the moves that came before their seats were known here. They may have crossed the master's
    /// description of those seats; one that it does include is refused as a repeat.
    void catchUp();

private:
    void keepForLater(const RoomCall& call, const PlayerManager& seat);

    const SeatList& seats_;
    std::vector<RoomCall> early_;
};

} // namespace zorvik
