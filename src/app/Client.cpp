#include "app/Client.h"

#include "app/LobbyScene.h"
#include "app/Options.h"
#include "app/TableScene.h"
#include "platform/storage/Settings.h"
#include "shell/demo/Demo.h"
#include "shell/launch/InitLauchScreen.h"

namespace zorvik {

Client::Client(const Platform& platform)
    : platform(platform), scenes(platform.scheduler), session(platform),
      rooms(platform.scheduler, platform.dialer, platform.settings.text("rooms/address")),
      cloud(platform.scheduler, platform.random, platform.dialer, platform.settings.text("cloud/address")),
      hub(this->platform, session, cloud, scenes),
      social(this->platform, hub, session.values, cloud, scenes) {
    scenes.define(SceneId::Table, [this] { return std::make_unique<TableScene>(*this); });
    // A connection that is back is the moment to try again a next bet that could not be sent.
    connect(&rooms, &RoomClient::connectedToMaster, &session.nextBets, &NextBetOutbox::retryNow);
    scenes.define(SceneId::Launch, [this] {
        return std::make_unique<InitLauchScreen>(this->platform, session, rooms, scenes);
    });
    scenes.define(SceneId::Demo,
                  [this] { return std::make_unique<Demo>(scenes.scheduler(), this->platform.device); });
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
    connect(&hub, &AppManager::loggedOut, this, [this] {
        rooms.disconnectFromService();
        session.choice = {}; // holds the last private table's code
    });
    if (options.scene == SceneId::StartUp)
        return hub.Start();
    hub.StartWithoutSignIn();
    scenes.LoadScene(options.scene);
}

} // namespace zorvik
