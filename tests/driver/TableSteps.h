#pragma once

#include "app/TableScene.h"
#include "tests/driver/LobbySteps.h"

namespace zorvik::test {

/// Arguments for services at whose tables only people sit.
inline const QStringList peopleOnly{"--no-computer-players", "--no-offer-popup"};

/// Quicker than a click with the mouse, so that several players are seated before the first deal.
void pickLowestTier(App& app);
/// Null in any other scene.
ZeviVorudTable* tableOf(App& app);
/// Waits until the app shows its own player on a chair.
ZeviVorudTable& waitForSeat(App& app);
/// Waits until one of them has the action bar.
App& whoseTurn(const std::vector<App*>& apps);
/// Leaves through the home button and waits for the lobby.
void leaveTable(App& app);

/// A new user in an application process of its own (tests/player), who presses `button` at every turn; with
/// no button it lets its turns run, and with "answer" it answers every call. Without `profileDir` its
/// profile goes with it; without `settingsFile` it takes the services' settings.
class PlayerProcess {
public:
    PlayerProcess(const ServicesProcess& services, int number, const QString& button,
                  const QString& profileDir = {}, const QString& settingsFile = {});
    ~PlayerProcess() { kill(); }

    void waitForLobby() { waitForLine("lobby"); }
    void waitForLine(const QByteArray& line);
    /// Goes from the lobby to the lowest Standard table.
    void sitDown() { process_.write("\n"); }
    void waitUntilSeated() { waitForLine("seated"); }
    /// SIGKILL.
    void kill();

    const QString userId;

private:
    QProcess process_;
    QByteArray printed_;
};

} // namespace zorvik::test
