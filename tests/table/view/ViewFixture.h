/*
 * Provides the staging for the view tests: real table views on a simulated phone and room service,
 * with seats whose answers are plain fields. A StagedTable joins its world's room, builds the
 * views, binds two seats and then records the views' signals as short lines. A test changes a
 * seat's fields, calls the views or advances the world, and reads the lines through sent().
 */
#pragma once

#include "platform/rooms/RoomClient.h"
#include "session/PlayerSave.h"
#include "table/view/TableView.h"
#include "tests/support/Phone.h"

namespace zorvik::test {

/// A seat object whose answers the test sets: blind, in a hand, with 100 rupees and a stake of 10.
struct StagedSeat : QObject, Sitter {
    explicit StagedSeat(const QString& id, bool own = false) : mine(own) {
        player._DeviceID = id;
        player.NamePlayer = id;
        player.playerType = ePlayerType::PlayerStartGame;
        player.currentCombination = eCombination::HighCard;
        player.Money = 100;
        player.Chips = 5000;
        player.currentBootPlayer = 10;
    }

    // The seat is its own QObject, so a chair can learn of its destruction.
    QObject& object() override { return *this; }
    // Handed out by reference, so what a test writes into player is what the views read next.
    PlayerData& data() override { return player; }
    bool IsMine() const override { return mine; }
    double GetChallLimit() const override { return chalLimit; }
    bool CanIncreaseBoot() const override { return canIncrease; }
    bool sideShowAllowed() const override { return previousHasSeen; }
    bool gameStarted() const override { return started; }

    PlayerData player;
    bool mine;
    // Zero stands for no limit.
    double chalLimit = 0;
    bool canIncrease = true, previousHasSeen = false, started = false;
};

/// One client's views without a round behind them. The own seat is on chair 0 and a rival's on chair 1.
struct StagedTable : Phone {
    explicit StagedTable(World& world, eTable kind = eTable::Standard)
        : Phone(world), rooms(world.scheduler, dialer, settings.text("rooms/address")) {
        // The first table of a world creates the room and becomes its master; later ones join it.
        // Connecting has to settle before that, and the entry before the views are built.
        const bool first = world.rooms.rooms().empty();
        rooms.connectToService("1", random.guid());
        world.settle();
        first ? rooms.createRoom("01234567", {}) : rooms.joinRoom("01234567");
        world.settle();
        rooms.releaseMessages();

        // The kind of table is set before the views exist, since they show money or chips by it.
        session.choice.currentTable = kind;
        view.emplace(platform, session, rooms);
        view->ReorderChairsPositionsOnTable(0);
        view->localPlayer.attach(me);
        own().Init(me);
        other().Init(rival);
        // Connected last, so signals from the set-up above do not reach the first sent().
        listen();
    }

    PlayerUI& own() { return view->chair(0); }
    PlayerUI& other() { return view->chair(1); }
    LocalPlayer& controls() { return view->localPlayer; }
    /// What has left the views since the last time of asking.
    QString sent() { return std::exchange(sent_, {}).join(", "); }

    PlayerSave session{platform};
    RoomClient rooms;
    StagedSeat me{"me", true}, rival{"rival"};
    // Declared after the session, the room client and the seats, so the views are destroyed before
    // what they refer to.
    std::optional<TableView> view;

private:
    void listen() {
        // The slot takes no arguments, so one helper fits signals of differing signatures. Signals
        // whose values matter are connected separately below.
        const auto note = [this](auto* source, auto signal, const char* line) {
            QObject::connect(source, signal, [this, line] { sent_ << line; });
        };
        note(&controls(), &LocalPlayer::chaalRequested, "chaal");
        note(&controls(), &LocalPlayer::packRequested, "pack");
        note(&controls(), &LocalPlayer::increaseRequested, "plus");
        note(&controls(), &LocalPlayer::decreaseRequested, "minus");
        note(&controls(), &LocalPlayer::leaveRequested, "leave");
        // Only chairs 0 and 1 are recorded; signals of the other chairs do not appear in sent().
        for (PlayerUI* chair : {&own(), &other()}) {
            note(chair, &PlayerUI::seeRequested, "see");
            note(chair, &PlayerUI::activated, "active");
            note(chair, &PlayerUI::turnExpired, "turn over");
            note(chair, &PlayerUI::sideShowExpired, "unanswered");
        }
        QObject::connect(&controls(), &LocalPlayer::sideShowAnswered,
                         [this](bool accepted) { sent_ << (accepted ? "accept" : "decline"); });
        QObject::connect(&controls(), &LocalPlayer::chatSent, [this](int code, const QString& text) {
            sent_ << QString::number(code) + " " + text;
        });
        QObject::connect(&view->andarBahar, &AndarBaharBoard::betPlaced, [this](int side, int amount) {
            sent_ << QString("bet %1 %2").arg(side).arg(amount);
        });
    }

    QStringList sent_;
};

struct ViewFixture : testing::Test {
    // The world comes before the table that is built on it and outlives it. Each test gets a fresh
    // pair.
    World world;
    StagedTable table{world};
};

} // namespace zorvik::test
