#pragma once

#include "lobby/LobbyServices.h"
#include "platform/engine/Component.h"

namespace zorvik {

class RoomFinder;
class TableSelector;
struct BotEnterResponse;
struct TableChoice;

/// From a room just entered to the table scene: computer players for a new public table, the entry
/// check of a private one.
class TableHandOff : public Component {
public:
    TableHandOff(const LobbyServices& services, RoomFinder& finder, TableSelector& selector);

    /// Forgets the previous table's hand-off.
    void reset();

private:
    void OnCreatedRoom();
    void OnJoinedRoom();
    void OnBotEnterResponseStart(const BotEnterResponse& reply);
    Routine TryToJoinGameAfterBotResponse();
    void enterPrivateRoom();
    void noteRoom();
    bool hostsStandardTable() const;
    void loadTable();

    LobbyServices services_;
    TableChoice& choice_;
    RoomFinder& finder_;
    TableSelector& selector_;
};

} // namespace zorvik
