/*
 * Seats computer players from accounts supplied by the lobby or the backend and removes them
 * again. Both sources end in GenerateBotsFromServer(), where only the master puts them on chairs
 * through seatBot(). GetBotFromServer holds back further requests once a list was taken or asked
 * for. botsData records who was seated, and each departure passes through dismiss(), which keeps
 * that list, the seats and the backend in step.
 */
#include "table/bots/BotSeating.h"

#include "platform/engine/Format.h"
#include "platform/engine/Random.h"
#include "table/protocol/Amounts.h"
#include "table/round/ZeviVorudTable.h"

namespace zorvik {
namespace {

/// The table's own request leaves one chair free for a person.
constexpr int mostSeatsAfterRequest = 4;
constexpr int lastAvatar = 26;

PlayerData recordOf(const UserInfo& account, Random& random) {
    PlayerData bot;
    bot.Money = wholePaise(account.totalamount);
    bot.Chips = random.rangeInclusive(1000, 49999);
    bot.experience = 1000;
    bot.NamePlayer = account.username;
    // The mobile number serves as user id throughout: seats are looked up by it, and botsData is
    // matched against _DeviceID.
    bot._MobileNumber = bot._DistributionId = bot._DeviceID = account.mobile;
    bot._Email = account.email.toLower();
    // A count other than 0 is used as the picture's number; 0 draws one at random.
    bot.AvatarPic = account.totalcount != 0 ? account.totalcount : random.rangeInclusive(0, lastAvatar);
    bot._Gender = account.gender.isEmpty() ? "M" : account.gender;
    bot.IsBot = bot.isPlayerActive = true;
    return bot;
}

} // namespace

BotSeating::BotSeating(ZeviVorudTable& table)
    : Component(table.scheduler()), table_(table), _timerRange(table.random.Range(10.0, 20.0)) {}

void BotSeating::takeLobbyList() {
    const TableChoice& choice = table_.session.choice;
    if (choice._howManyBot < 1)
        return;
    // Set at once, before the delayed seating, so that countSecond() does not ask for more in
    // between. The list is copied for the same delay.
    GetBotFromServer = true;
    after(0, [this, offered = choice.botsServerData] { GenerateBotsFromServer(offered); });
}

void BotSeating::countSecond() {
    // The counter comes last in the condition, so it rests, without going back, while more than
    // two people are in the room or no chair is free. With a range of 12.4 the 13th counted call
    // gets through.
    if (table_.rooms.players().size() > 2 || table_.seats.count() >= chairCount || ++_timerNew < _timerRange)
        return;
    // Restarts the wait even when the table may not ask now.
    _timerNew = 0;
    if (table_.typeTable == eTable::Standard && !GetBotFromServer)
        requestBots();
}

void BotSeating::requestBots() {
    GetBotFromServer = true;
    _timerRange = table_.random.Range(10.0, 40.0);
    // With three seated at most 1 is asked for, as 4 - 3 = 1; with four seated the result is 0 and
    // no request goes out.
    const int count =
        std::min(table_.random.rangeInclusive(1, 3), mostSeatsAfterRequest - table_.seats.count());
    if (count < 1)
        return;
    const TableChoice& choice = table_.session.choice;
    table_.session.messages.CustomDebugLog("pot limit is " + general(choice.potLimit));
    table_.session.table.CallBotEnter(
        choice.bootAmount, choice.chalLimit, choice.potLimit, choice._TableId, "P",
        guard([this](const BotEnterResponse& answer) { OnBotEnterResponse(answer); }),
        table_.managerInfo.CurrentRoomID, count);
}

void BotSeating::OnBotEnterResponse(const BotEnterResponse& answer) {
    if (answer.status.contains("200"))
        GenerateBotsFromServer(answer.data);
    else if (!table_.managerInfo.isStartedGame)
        GetBotFromServer = false; // no hand will end and allow another try
    if (table_.seats.count() == 1)
        after(0.1, [this] { table_.seating.Delay(); });
}

void BotSeating::GenerateBotsFromServer(const QList<UserInfo>& offered) {
    bool anyUsable = false;
    for (const UserInfo& account : offered) {
        // Accounts that cannot pay the opening stake or already sit here are of no use.
        if (account.totalamount < table_.tableInfo.startBoot || table_.seats.withUserId(account.mobile))
            continue;
        // Noted before the master check, so other clients learn of usable players too, even if no
        // chair is left for them.
        anyUsable = true;
        // The seats are counted anew for each account, since seatBot() may have filled the last
        // chair.
        if (table_.isMaster() && table_.seats.count() < chairCount)
            seatBot(account);
    }
    table_.session.values.isbotStatus = anyUsable;
}

void BotSeating::seatBot(const UserInfo& account) {
    const int viewId = table_.rooms.instantiateRoomObject(
        rpc::seatPrefab, rpc::instantiationValues(recordOf(account, table_.random)));
    // The new object has found no seat, so it is removed again before the backend hears of the
    // player.
    if (!table_.seats.withUserId(account.mobile)) {
        table_.rooms.destroyObject(viewId);
        return;
    }
    // Must precede the backend call: RemoveBotEnterResponse() ignores ids that are not listed.
    botsData.append(account.mobile);
    TableChoice& choice = table_.session.choice;
    const auto answered = [this](const GameEnterResponse& answer) {
        // On a refusal the message is taken as the id of the player to remove.
        if (answer.status != "200")
            RemoveBotEnterResponse(answer.message);
    };
    table_.session.table.CallGameEnterForBotOnly(account.mobile, choice.bootAmount, choice.chalLimit,
                                                 choice.potLimit, choice._TableId, "B", guard(answered),
                                                 table_.managerInfo.CurrentRoomID);
    choice.GameExit = true;
}

void BotSeating::RemoveBotEnterResponse(const QString& userId) {
    if (!table_.isMaster() || !botsData.contains(userId))
        return;
    dismiss(userId);
    table_.failover.resume();
}

// Taken by value on purpose: callers pass an element of botsData itself, and a reference to it
// would not survive the removal below.
void BotSeating::dismiss(QString userId) {
    // Happens even if the seat is gone already; otherwise dismissAll() would never finish.
    botsData.removeAll(userId);
    const Seat seat = table_.seats.withUserId(userId);
    if (!seat)
        return;
    seat->Disconnect();
    // Captures the interface and the id but not the seat, whose object is destroyed right after.
    table_.onceHeard([&api = table_.session.table, userId] { api.CallGameExitForBotOnly(userId, "B"); });
    table_.rooms.destroyObject(seat->viewId);
}

void BotSeating::dismissAll() {
    while (!botsData.isEmpty())
        dismiss(botsData.last());
}

void BotSeating::thinOut(const PlayerManager& winner) {
    const QString winnerId = winner.playerData._DeviceID;
    for (const Seat& bot : table_.seats.bots()) {
        if (table_.isOutOfLimit(bot->playerData.Money))
            dismiss(bot->playerData._DeviceID);
    }
    if (table_.managerInfo.currentBotHand <= table_.session.values.BotHand || botsData.isEmpty())
        return;
    // With a chair free, everybody stays six times in ten; a full table always goes on to the next
    // step.
    if (table_.random.rangeInclusive(0, 9) <= 5 && table_.seats.count() < chairCount)
        return;
    // Four listed players give 1 to 3 leavers, so one is left at least. A single one gives
    // std::max(0, 1) = 1 round, so the list is never read when empty.
    for (int left = table_.random.rangeInclusive(1, std::max(int(botsData.size()) - 1, 1)); left > 0;
         --left) {
        // The latest arrival goes first. If that is the winner, the earliest goes instead, and if
        // the winner is the only one listed, nobody does.
        const QString leaver = botsData.last() != winnerId ? botsData.last() : botsData.first();
        if (leaver != winnerId)
            dismiss(leaver);
    }
}

void BotSeating::stop() {
    stopAll();
    GetBotFromServer = false;
}

void BotSeating::AddServerDataAndBotDataForNonMaster() {
    if (table_.isMaster())
        return;
    // Rebuilt from the seats, as only the master adds to the list when seating. The master returns
    // above and keeps its own.
    botsData.clear();
    for (const Seat& bot : table_.seats.bots())
        botsData.append(bot->playerData._DeviceID);
    if (!botsData.isEmpty())
        table_.session.values.isbotStatus = true;
}

} // namespace zorvik
