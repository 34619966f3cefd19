/*
 * Holds the player's record in memory and writes it whole, as JSON, to one preference whenever a
 * field is stored. The balances noted before a game and the experience change in memory alone, and
 * reach the preference with the next write. Writes and resets raise the same signal.
 */
#include "session/LocalSave.h"

#include "platform/engine/Json.h"
#include "platform/storage/Preferences.h"

namespace zorvik {
namespace {

constexpr auto saveKey = "SavePlayer";

PlayerSaveData newPlayer() {
    return {.namePlayer = "new player",
            .moneyPlayer = LocalSave::startMoney,
            .chipsPlayer = LocalSave::startChips};
}

} // namespace

LocalSave::LocalSave(Preferences& preferences) : playerSaveData(newPlayer()), preferences_(preferences) {}

void LocalSave::SaveNewName(const QString& name) {
    if (!name.isEmpty())
        store(playerSaveData.namePlayer, name);
}

void LocalSave::SaveMoneyBeforeGame() {
    playerSaveData.moneyPlayerBeforeGame = playerSaveData.moneyPlayer;
    playerSaveData.chipsPlayerBeforeGame = playerSaveData.chipsPlayer;
}

void LocalSave::ClearMoneyBeforeGame() {
    playerSaveData.moneyPlayerBeforeGame = 0;
}

void LocalSave::AddExp(double totalBet) {
    double& experience = playerSaveData.experience;
    // The divisor follows the experience held before this bet: at 990 a bet of 500 adds 50, at
    // 1000 it adds 5.
    const double share = totalBet / (experience < 1000 ? 10 : experience < 20000 ? 100 : 500);
    // A zero, negative or NaN bet leaves the experience as it was.
    if (share > 0)
        experience += share;
}

void LocalSave::ResetData() {
    if (!preferences_.GetString(saveKey).isEmpty())
        return;
    playerSaveData = newPlayer();
    emit changed();
}

QString LocalSave::storedUserId() const {
    const auto stored = json::read<PlayerSaveData>(preferences_.GetString(saveKey).toUtf8());
    return stored ? stored->_userId : QString();
}

void LocalSave::write() {
    // A sign-in puts the user id into `_password`. Anything else is a real password, and this is a plain
    // file.
    PlayerSaveData stored = playerSaveData;
    // Only the copy loses it: the record in memory keeps its password.
    if (stored._password != stored._userId)
        stored._password.clear();
    preferences_.SetString(saveKey, QString::fromUtf8(json::write(stored)));
    emit changed();
}

} // namespace zorvik
