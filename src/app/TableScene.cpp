/*
 * Shows one table and returns to the lobby when the table reports that it was left or its view
 * asks for it.
 */
#include "app/TableScene.h"

#include "app/Client.h"
#include "platform/device/Device.h"

namespace zorvik {

TableScene::TableScene(Client& client)
    : Scene(client.platform.scheduler), table(client.platform, client.session, client.rooms),
      client_(client) {
    connect(&table, &ZeviVorudTable::left, this, &TableScene::goToLobby);
    connect(&table.view, &TableView::lobbyRequested, this, &TableScene::goToLobby);
}

QUrl TableScene::view() const {
    return QUrl("qrc:/qml/Zorvik/App/TableSceneView.qml");
}

void TableScene::Start() {
    // The window follows the device's orientation, so a portrait window turns here.
    client_.platform.device.setOrientation(Orientation::Landscape);
    // The connection may have gone while the scene was loading.
    if (!client_.rooms.inRoom())
        goToLobby();
}

void TableScene::goToLobby() {
    client_.scenes.LoadScene(SceneId::Lobby);
}

} // namespace zorvik
