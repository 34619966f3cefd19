#pragma once

#include <QString>

namespace zorvik {

class ZeviVorudTable;
class PlayerManager;

/// The master's handling of stakes and packs.
class Betting {
public:
    explicit Betting(ZeviVorudTable& table) : table_(table) {}

    void MoneyPlayerToTable(PlayerManager& seat, double amount, int side, int sideTotal,
                            const QString& reason);
    /// Takes the stake of a move. A seat that cannot pay it is packed instead, and the turn passes.
    bool takeStakeOrPack(PlayerManager& seat, double stake, const QString& reason);
    void Chaal(PlayerManager& seat);
    void PackPlayerFromClient();
    void CheckOnWin();

private:
    void carryOutChaal(PlayerManager& seat);

    ZeviVorudTable& table_;
};

} // namespace zorvik
