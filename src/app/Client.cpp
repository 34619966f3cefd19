#include "app/Client.h"

#include "app/LobbyScene.h"
#include "app/Options.h"
#include "app/TableScene.h"
#include "platform/storage/Settings.h"

namespace zorvik {

Client::Client(const Platform& platform)
    : platform(platform), scenes(platform.scheduler), session(platform),
      rooms(platform.scheduler, platform.dialer, platform.settings.text("rooms/address")),
      cloud(platform.scheduler, platform.random, platform.dialer, platform.settings.text("cloud/address")),
      hub(this->platform, session, cloud, scenes),
      social(this->platform, hub, session.values, cloud, scenes) {
    scenes.define(SceneId::Table, [this] { return std::make_unique<TableScene>(*this); });
}

Client::~Client() {
    // A scene uses the members that are destroyed before the scene manager is.
    scenes.unload();
}

void Client::start(const Options& options) {
    // Only the first visit goes on to the table that the command line names.
    scenes.define(SceneId::Lobby, [this, table = options.table]() mutable {
        return std::make_unique<LobbyScene>(*this, std::exchange(table, {}));
    });
    connect(&hub, &AppManager::loggedOut, &rooms, &RoomClient::disconnectFromService);
    hub.Start();
}

} // namespace zorvik
