#pragma once

namespace zorvik {

class ZeviVorudTable;
class PlayerManager;
class PlayerUI;
struct RoomObject;

/// Entering the table, giving out chairs, and keeping the room open while there are free ones.
class Seating {
public:
    explicit Seating(ZeviVorudTable& table) : table_(table) {}

    /// Creates the own seat and reports the entry to the backend.
    void enter();
    /// A client that is not the master reports its entry only once it knows the round id.
    void roundIdArrived();
    void addSeat(const RoomObject& object);
    /// Lays the chairs out around the first seat: alone at the table, that is one's own.
    void Delay();

    // On the master only.

    void InitPlayer(PlayerManager& seat);
    void UpdateRoomStatus();
    void showWaitingText();

private:
    void CreateLocalPlayer(bool isActive);
    void reportEntry();
    bool mayBeSeated(const PlayerManager& seat) const;
    PlayerUI* chooseChair();

    ZeviVorudTable& table_;
    bool awaitsRoundId_ = false;
    int waitingDots_ = 0;
};

} // namespace zorvik
