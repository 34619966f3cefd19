/*
 * Puts a signed-in player into a working lobby and keeps the lobby's lifetime in step with the
 * scenes. Entering builds the matchmaking and the menu anew, turns their page requests into words
 * in a list, loads the lobby scene and starts both. Loading another scene destroys them, so after
 * a table a test must call enterLobby() before it touches either again.
 */
#pragma once

#include "lobby/MainMenuUI.h"
#include "lobby/MatchMaking.h"
#include "platform/engine/Scenes.h"
#include "platform/rooms/RoomClient.h"
#include "shell/AppSettings.h"
#include "shell/ViewController.h"
#include "tests/support/Player.h"

namespace zorvik::test {

/// A signed-in player in the lobby, which ends when another scene loads.
class Visitor : public Player {
public:
    explicit Visitor(World& world, const Account& account = {}) : Player(world, account), world_(world) {
        QObject::connect(&scenes, &SceneManager::loaded, [this](SceneId id) {
            if (id != SceneId::Lobby)
                leaveLobby();
        });
        enterLobby();
    }

    void enterLobby() {
        // An open lobby is destroyed first, so pointers and references into the old one are stale
        // after this call.
        leaveLobby();
        lobby.emplace(services);
        menu.emplace(services);
        QObject::connect(&lobby->selector, &TableSelector::cashNeeded,
                         [this] { pagesAsked << "cash needed"; });
        QObject::connect(&*menu, &MainMenuUI::addCashRequested, [this] { pagesAsked << "add cash"; });
        QObject::connect(&*menu, &MainMenuUI::withdrawRequested, [this] { pagesAsked << "withdraw"; });
        scenes.LoadScene(SceneId::Lobby);
        lobby->Start();
        menu->Start();
        world_.settle();
    }

    // Needs an open lobby. The tab is a pointer to member because each enterLobby() makes a new
    // selector.
    void tap(LobbyTab TableSelector::*tab, int tier) {
        (lobby->selector.*tab).click();
        lobby->selector.tier(tier)._playNow.click();
        world_.settle();
    }

    void joinByCode(const QString& code) {
        lobby->finder.EnterCodeButton.click();
        lobby->finder.JoinRoomCode.edit(code);
        lobby->finder.JoinCodeButton.click();
        world_.settle();
    }

    bool atTable() const { return scenes.activeId() == SceneId::Table && rooms.inRoom(); }
    /// Nothing is in the way of choosing a table.
    bool canChoose() const {
        // At a table the optional is empty, so it is tested before the finder is read.
        return lobby && !lobby->finder.panelLoad.active && rooms.state() == RoomState::ConnectedToMaster;
    }

    AppSettings appSettings;
    ViewController screens{device, log, session.values, appSettings};
    RoomClient rooms{platform.scheduler, dialer, settings.text("rooms/address")};
    SceneManager scenes{platform.scheduler};
    LobbyServices services{platform, session, screens, rooms, scenes};
    // Declared after the services, so that both are destroyed before what they were built from.
    std::optional<MatchMaking> lobby;
    std::optional<MainMenuUI> menu;
    QStringList pagesAsked;

private:
    void leaveLobby() {
        menu.reset();
        lobby.reset();
    }

    World& world_;
};

inline constexpr auto publicTab = &TableSelector::PublicTab;
inline constexpr auto privateTab = &TableSelector::PrivateTab;
inline constexpr auto freeTab = &TableSelector::FreeTab;

} // namespace zorvik::test
