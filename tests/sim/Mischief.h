#pragma once

#include "tests/sim/Gambler.h"
#include "tests/sim/WireTap.h"

namespace zorvik::sim {

/// Everything that goes wrong around a table: delays, lost requests and answers, drops, kills, pauses and a
/// cheat. The faults last as long as this object.
class Mischief {
public:
    Mischief(test::World& world, Cashier& cashier, std::deque<Gambler>& players, WireTap& tap,
             Referee& referee, Trace& trace);
    ~Mischief();

private:
    Routine strike(double meanSeconds);
    /// `heldUp`: every request takes seconds each way.
    void slowDown(Gambler& player, bool heldUp = false);
    std::optional<HttpResponse> misdeliver(Gambler& player, const HttpRequest& request);
    Gambler& pickVictim();
    void cutOff(Gambler& victim);
    void abandonMaster();
    void killLoneMaster();
    void pause(Gambler& player);
    void cheat(Gambler& player);
    roomwire::Request forgeryOn(int viewId, const Gambler& forger);

    test::World& world_;
    Cashier& cashier_;
    Random& random_;
    std::deque<Gambler>& players_;
    WireTap& tap_;
    Referee& referee_;
    Trace& trace_;
    Component tasks_;
};

} // namespace zorvik::sim
