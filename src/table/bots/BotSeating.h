#pragma once

#include "table/round/PlayerManager.h"

namespace zorvik {

struct BotEnterResponse;
struct UserInfo;

/// Brings the backend's computer players to a thin Standard table, and sends them away again.
class BotSeating : private Component {
public:
    explicit BotSeating(ZeviVorudTable& table);

    /// The user ids of the seated computer players, in the order in which they sat down.
    QStringList botsData;
    /// The table has had its list for this hand.
    bool GetBotFromServer = false;

    /// Seats those whom the lobby fetched when it created the room.
    void takeLobbyList();
    /// Runs the wait before the table asks for computer players itself.
    void countSecond();
    /// After a hand: those who cannot afford the table leave and, once enough hands were played, some others.
    void thinOut(const PlayerManager& winner);
    void dismissAll();
    /// Keeps `botsData` ready for the day this client becomes master.
    void AddServerDataAndBotDataForNonMaster();
    /// This client is no longer master; should it become master again, it may ask anew.
    void stop();

private:
    void requestBots();
    void OnBotEnterResponse(const BotEnterResponse& answer);
    void GenerateBotsFromServer(const QList<UserInfo>& offered);
    void seatBot(const UserInfo& account);
    void RemoveBotEnterResponse(const QString& userId);
    void dismiss(QString userId);

    ZeviVorudTable& table_;
    double _timerNew = 0;
    double _timerRange;
};

} // namespace zorvik
