#pragma once

#include "tests/tablekit/TableClient.h"

namespace zorvik::sim {

/// A person who presses whatever the controls offer, at random, and comes back after leaving a table.
class Gambler : public test::TableClient {
public:
    Gambler(test::World& world, const test::Account& account, TableChoice choice);

    /// What the backend has given this player outside the game, in paise.
    qint64 funds;
    double chipsGranted = 0;
    /// Its connection has never broken, and each of its requests has arrived.
    bool wasHeard = true;
    /// It leaves only when it holds up the table.
    bool stays = true;

private:
    Routine live();
    void topUp();
    void act();
    void playTurn();
    void bet();
    bool cannotPlayOn() const;

    test::World& world_;
    const TableChoice choice_;
    Random& whim_;
    const double daring_;
    Component life_;
};

} // namespace zorvik::sim
