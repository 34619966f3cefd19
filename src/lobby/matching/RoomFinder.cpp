/*
 * Takes the player from a choice of table to a request for a room, connecting first where needed.
 * A request made without a connection waits in pending_ and is run again from its start once the
 * service is reached. Public tables are found by a random join on a mark and created with that
 * mark if the join fails; private ones use an eight-digit code as the room's name. Meanwhile a
 * wait panel is shown, which a timer hides after five seconds.
 */
#include "lobby/matching/RoomFinder.h"

#include "platform/engine/Format.h"
#include "platform/engine/Random.h"
#include "platform/rooms/RoomClient.h"
#include "session/PlayerSave.h"
#include "shell/ViewController.h"

namespace zorvik {
namespace {

constexpr auto appVersion = "1";
constexpr auto gameVersion = "v0.15";
constexpr double forceQuitSeconds = 5;
constexpr int codeDigits = 8;

// Kind and boot are joined into one text, so a boot of 5 puts "5" after the kind's name. Search
// and creation must both use this function, or players would not find each other's tables.
RoomProperties publicMark(const QString& kindName, double boot) {
    return {{"m", kindName + general(boot)}};
}

} // namespace

RoomFinder::RoomFinder(const LobbyServices& services)
    : Component(services.platform.scheduler), services_(services), choice_(services.session.choice),
      rooms_(services.rooms) {
    connect(&rooms_, &RoomClient::connectedToMaster, this, &RoomFinder::onConnected);
    connect(&rooms_, &RoomClient::disconnected, this, &RoomFinder::onDisconnected);
    // Joining stops the timer but leaves the wait panel up, so that it stays until the table scene
    // loads or the room is left.
    connect(&rooms_, &RoomClient::joinedRoom, this, [this] { forceQuit_.cancel(); });
    connect(&rooms_, &RoomClient::joinRoomFailed, this, &RoomFinder::onJoinFailed);
    connect(&rooms_, &RoomClient::joinRandomFailed, this,
            [this] { IsCreateRoom(tableName(choice_.currentTable)); });
    connect(&rooms_, &RoomClient::createRoomFailed, this, [this](const QString& message) {
        services_.session.messages.CustomDebugLog("OnCreateRoomFailed message " + message);
    });

    EnterCodeButton.onClick([this] { OpenEnterCode(); });
    connect(&JoinRoomCode, &Input::edited, this, [this] { OnJoinRoomCode(JoinRoomCode.text); });
    connect(&JoinRoomCode, &Input::submitted, &JoinCodeButton, &Button::click);
    JoinCodeButton.onClick([this] {
        // The code is read from the field once more, so that the join uses the text as it stands
        // at the press.
        OnJoinRoomCode(JoinRoomCode.text);
        NewJoinPrivateRoom();
    });
    CancelCodeButton.onClick([this] {
        PanelEnterCode.SetActive(false);
        LeavePrivateRoom();
    });
}

void RoomFinder::Start() {
    if (rooms_.isConnected())
        rooms_.leaveRoom(true);
    else
        whenConnected({});
}

void RoomFinder::whenConnected(std::function<void()> operation) {
    // This replaces an operation that was already waiting, even when the new one is empty. If the
    // service is reached already, onConnected runs the new one at once.
    pending_ = std::move(operation);
    if (rooms_.state() == RoomState::ConnectedToMaster)
        return onConnected();
    panelLoad.SetActive(true);
    rooms_.connectToService(QString("%1/%2").arg(appVersion, gameVersion),
                            services_.session.save.GetUserId());
}

void RoomFinder::CreateOrJoinGame(eTable kind) {
    if (!services_.screens.passGate())
        return;
    // This must come first: it sets currentTable, from which the search builds its mark.
    CreateOrJoinPrivateGame(kind);
    JoinRoomAndStartGame();
}

void RoomFinder::JoinRoomAndStartGame() {
    if (!rooms_.isConnected())
        return whenConnected([this] { JoinRoomAndStartGame(); });
    clearPending();
    rooms_.joinRandomRoom(publicMark(tableName(choice_.currentTable), choice_.bootAmount));
}

void RoomFinder::IsCreateRoom(const QString& kindName) {
    rooms_.createRoom({}, {.maxPlayers = seatsPerTable,
                           .properties = publicMark(kindName, choice_.bootAmount),
                           .lobbyProperties = {"m", "v"}});
}

void RoomFinder::CreatePrivateRoom(eTable kind) {
    clearPending();
    if (!services_.screens.passGate())
        return;
    CreateOrJoinPrivateGame(kind);
    // The whole method runs again after connecting, which also brings back the wait panel that
    // onConnected hides.
    if (!rooms_.isConnected())
        return whenConnected([this] { CreatePrivateRoom(eTable::Private); });
    // The code is both the room's name and the first part of "pc". Code 12345678 with a boot of 5
    // gives "12345678;5", and TableHandOff reads the boot from the second part.
    const QString code = services_.platform.random.text(codeDigits, u"0123456789");
    rooms_.createRoom(code, {.maxPlayers = seatsPerTable,
                             .cleanupCacheOnLeave = true,
                             .properties = {{"pc", code + ";" + general(choice_.bootAmount)}},
                             .lobbyProperties = {"pc"}});
}

void RoomFinder::OpenEnterCode() {
    if (!services_.screens.passGate())
        return;
    panelLoad.SetActive(false);
    PanelEnterCode.SetActive(true);
}

void RoomFinder::OnJoinRoomCode(const QString& input) {
    // A code typed as "1234 5678" becomes "12345678", the form in which rooms are named.
    choice_.RoomCodeName = QString(input).remove(u' ');
}

void RoomFinder::NewJoinPrivateRoom() {
    // An older waiting request is dropped even if this one ends at the empty code or the gate.
    clearPending();
    if (choice_.RoomCodeName.isEmpty() || !services_.screens.passGate())
        return;
    if (!rooms_.isConnected())
        return whenConnected([this] { NewJoinPrivateRoom(); });
    // A second press must not change the kind of a table that is being joined already.
    if (!rooms_.joinRoom(choice_.RoomCodeName))
        return;
    // From here currentTable is Private, which makes a failed join show its message and a
    // successful one go through the private entry check.
    CreateOrJoinPrivateGame(eTable::Private);
    emit joiningByCode();
}

void RoomFinder::LeavePrivateRoom() {
    choice_.RoomCodeName.clear();
    JoinRoomCode.text = QString();
    if (rooms_.leaveRoom())
        panelLoad.SetActive(false);
}

void RoomFinder::CreateOrJoinPrivateGame(eTable kind) {
    // A timer left from an earlier attempt would hide the panel too early for this one.
    forceQuit_.cancel();
    forceQuit_ = after(forceQuitSeconds, [this] { ForceQuit(); });
    panelLoad.SetActive(true);
    choice_.currentTable = kind;
}

// Ends only the display of waiting; a join or creation already asked for goes on.
void RoomFinder::ForceQuit() {
    forceQuit_.cancel();
    panelLoad.SetActive(false);
}

void RoomFinder::onConnected() {
    services_.session.messages.CustomDebugLog("Connected to the room service");
    panelLoad.SetActive(false);
    // pending_ is emptied before the call, so the operation can queue itself again without being
    // wiped afterwards.
    if (const auto operation = std::exchange(pending_, {}))
        operation();
}

void RoomFinder::onDisconnected() {
    panelLoad.SetActive(false);
    // The player is told only if a request was waiting; otherwise the loss of the connection
    // passes without a message.
    if (std::exchange(pending_, {}))
        services_.session.messages.ShowErrorMessage(
            "The tables can't be reached just now. Please try again.");
}

void RoomFinder::onJoinFailed(const QString& message) {
    if (choice_.currentTable == eTable::Private)
        services_.screens.ShowPopupMessage({.Title = "Error", .Message = message});
    ForceQuit();
}

} // namespace zorvik
