#pragma once

namespace zorvik {

class PlayerManager;
class ZeviVorudTable;
struct RoomPlayer;

/// Keeps a hand going when the master changes or a player goes. Both end in `resume`, which drops the step
/// under way and works out the next one from what every client knows.
class Failover {
public:
    explicit Failover(ZeviVorudTable& table);

    /// The room has named this client master, and it has taken up the round.
    bool isInCharge() const;

    void masterChanged();
    /// Hands the role to the next seated player, one who is not paused if possible. False without any.
    bool handOver();
    /// A request or answer comes as two procedures; if the second does not follow, the round goes on anyway.
    void expectSecondHalf();
    void resume();

    void askToLeave();
    void PlayerDisconnected(PlayerManager& seat);
    void seatVanished(int viewId);
    void playerLeft(const RoomPlayer& player);

    /// Leaves the room once everything sent has arrived and been posted.
    void leaveRoom();
    /// A state from the master, which a retired master waits for before it leaves the hand to it.
    void masterSpoke();
    void MainReconnect();
    void roomIsGone();

private:
    void takeOver();
    void stepDown();
    void retire();
    void resumeHand();
    void resumeTurn();

    ZeviVorudTable& table_;
    bool inCharge_;
    bool knowsTheTable_;
    bool gone_ = false;
    int leaveAttempts_ = 0;
    bool awaitsHeir_ = false;
};

} // namespace zorvik
