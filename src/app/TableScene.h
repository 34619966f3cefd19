#pragma once

#include "platform/engine/Scenes.h"
#include "table/round/ZeviVorudTable.h"

namespace zorvik {

class Client;

/// The table of the room that the client is in. It gives way to the lobby once that room is left.
class TableScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(zorvik::TableView* table READ tableView CONSTANT)

public:
    explicit TableScene(Client& client);

    QUrl view() const override;
    void Start() override;
    TableView* tableView() { return &table.view; }

    ZeviVorudTable table;

private:
    void goToLobby();

    Client& client_;
};

} // namespace zorvik
