#pragma once

#include "session/records/TableRecords.h"

#include <QObject>
#include <array>
#include <functional>

namespace zorvik {

class RestClient;
class ServerConfig;

/// How many players are online at each stake tier.
class PlayersOnline : public QObject {
    Q_OBJECT
public:
    PlayersOnline(RestClient& rest, ServerConfig& config);

    std::array<int, 12> PublicPlayerData{};
    std::array<int, 12> PrivatePlayerData{};
    std::array<int, 13> FreePlayerData{};

    /// Asks for "Public" (0), "Private" (1) or "Free" (2). Calls back with that number when counts came,
    /// with -1 on a failure, and not at all for an answer without counts.
    void OnPlayersOnline(const QString& kind, int whichOne, std::function<void(int)> callback = {});

signals:
    void countsChanged();

private:
    bool fill(int whichOne, const QList<OnlinePlayerList>& rows);

    // Per kind: the last request sent, and the one whose answer is on show. An older answer that comes
    // late is no news.
    std::array<quint64, 3> asked_{};
    std::array<quint64, 3> shown_{};

    RestClient& rest_;
    ServerConfig& config_;
};

} // namespace zorvik
