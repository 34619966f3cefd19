#include "table/round/Betting.h"

#include "table/protocol/Amounts.h"
#include "table/round/ZeviVorudTable.h"

namespace zorvik {

void Betting::MoneyPlayerToTable(PlayerManager& seat, double amount, int side, int sideTotal,
                                 const QString& reason) {
    ManagerInfo& round = table_.managerInfo;
    round.isChaalPlayerUpdateBootAmount = amount;
    round.isChaalPlayerUpdateBoot = true;
    seat.send<rpc::GiveMoney>(amount, side, sideTotal, reason);
    if (table_.typeTable != eTable::AndarBahar) {
        round.totalPot = wholePaise(round.totalPot + amount);
        table_.seats.sendToEach<rpc::SetTotal>(round.totalPot);
    }
    round.isChaalPlayerUpdateBoot = false;
    round.isChaalPlayerUpdateBootAmount = 0;
}

bool Betting::takeStakeOrPack(PlayerManager& seat, double stake, const QString& reason) {
    table_.managerInfo.IsCurrentLocalPlayer = false;
    if (seat.balance() >= stake) {
        MoneyPlayerToTable(seat, stake, 0, 0, reason);
        return true;
    }
    seat.send<rpc::PackPlayerByServer>();
    table_.turns.NextPlayerStep();
    return false;
}

void Betting::Chaal(PlayerManager& seat) {
    // The state sent while the chaal is carried out says so, and the step's last broadcast that it is over:
    // the others keep the flags until the next one.
    ManagerInfo& round = table_.managerInfo;
    round.isChaalPlayer = round.isChaalPlayerUpdateBoot = true;
    round.isChaalPlayerUpdateBootAmount = 0;
    carryOutChaal(seat);
    round.isChaalPlayer = round.isChaalPlayerUpdateBoot = false;
    round.isChaalPlayerUpdateBootAmount = 0;
    table_.broadcast();
}

void Betting::carryOutChaal(PlayerManager& seat) {
    const TableInfo& limits = table_.tableInfo;
    // A request that crossed a change of master costs what it did when it was made.
    const double stake = seat.stakeAsked();
    const double due = seat.playerData.IsDoubleBoot ? capped(2 * stake, limits.chalLimit) : stake;
    seat.send<rpc::UpdateBootAmount>(due);
    if (!takeStakeOrPack(seat, due, "Chaal"))
        return;
    if (limits.potLimit == 0 || table_.managerInfo.totalPot < limits.potLimit)
        return table_.turns.NextPlayerStep();
    table_.showdown.runPotLimit();
}

void Betting::PackPlayerFromClient() {
    ManagerInfo& round = table_.managerInfo;
    round.isCheckOnWin = true;
    // Tells a copy that never heard the turn holder's pack.
    if (const Seat holder = table_.turns.holder())
        round.IsCurrentPacked = holder->playerData.IsPacked;
    table_.agenda.runIn(2, [this] { CheckOnWin(); });
    table_.broadcast();
}

void Betting::CheckOnWin() {
    // A computer player's pack counts when it comes back from the server, however long that takes.
    if (const Seat holder = table_.turns.holder(); holder && holder->playerData.IsLocalPlayer)
        PackPlayerFromClient();
    else
        table_.turns.NextPlayerStep();
}

} // namespace zorvik
