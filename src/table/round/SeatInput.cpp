/*
 * Wires the local controls and the chairs to the seats through Qt connections. Presses on the
 * controls act on the own seat, and signals of a chair act on the seat shown on it. The slots hold
 * no state: they send procedures, raise events or call another part of the table. When a chair's
 * ring runs out, the master alone acts on it.
 */
#include "table/round/SeatInput.h"

#include "table/round/ZeviVorudTable.h"

namespace zorvik {
namespace {

// Gives a procedure's send the shape of a plain function, so that std::invoke can take it just
// like a member function such as OnPlayerSeenCard.
template <class P>
void sendOn(PlayerManager& seat) {
    seat.send<P>();
}

void connectControls(ZeviVorudTable& table) {
    LocalPlayer* controls = &table.view.localPlayer;
    const auto onPress = [&](void (LocalPlayer::*signal)(), auto action) {
        // The own seat is looked up at the press, not when connecting, as there may be none yet or
        // another by then. A press outside the own turn does nothing.
        QObject::connect(controls, signal, &table, [&table, action] {
            if (const Seat own = table.seats.own(); own && own->playerData.IsLocalPlayer)
                std::invoke(action, *own);
        });
    };
    onPress(&LocalPlayer::chaalRequested, sendOn<rpc::ChaalPlayer>);
    onPress(&LocalPlayer::packRequested, sendOn<rpc::PackPlayer>);
    onPress(&LocalPlayer::increaseRequested, sendOn<rpc::IncreaseBet>);
    onPress(&LocalPlayer::decreaseRequested, sendOn<rpc::DecreaseBet>);
    onPress(&LocalPlayer::showRequested, &PlayerManager::OnPlayerSeenCard);
    QObject::connect(controls, &LocalPlayer::leaveRequested, &table,
                     [&table] { table.failover.askToLeave(); });
    // Not tied to the turn, unlike the presses above: the seat that is asked answers during
    // another seat's turn.
    QObject::connect(controls, &LocalPlayer::sideShowAnswered, &table, [&table](bool accepted) {
        if (const Seat own = table.seats.own())
            own->answerSideShow(accepted);
    });
    QObject::connect(controls, &LocalPlayer::chatSent, &table, [&table](int code, const QString& content) {
        table.rooms.raiseEvent(code, content, true);
    });
    QObject::connect(&table.view.andarBahar, &AndarBaharBoard::betPlaced, &table,
                     [&table](int side, int amount) {
                         if (const Seat own = table.seats.own())
                             AndarBaharRound::sendBet(*own, side, amount);
                     });
}

void connectChair(ZeviVorudTable& table, PlayerUI& chair) {
    const auto on = [&](void (PlayerUI::*signal)(), auto action) {
        QObject::connect(&chair, signal, &table, [&table, &chair, action] {
            // An empty chair matches no seat, and its signal is dropped.
            for (const Seat& seat : table.seats.players()) {
                if (seat->myUI == &chair)
                    return action(*seat);
            }
        });
    };
    on(&PlayerUI::seeRequested, sendOn<rpc::SetSeenCardTrue>);
    on(&PlayerUI::activated,
       [&table](PlayerManager&) { table.dealer.GiveCardsToPlayersFromPlayerUIOnceOnly(); });
    on(&PlayerUI::turnExpired, [&table](PlayerManager& seat) {
        if (!table.isMaster())
            return;
        if (table.typeTable == eTable::AndarBahar)
            AndarBaharRound::sendBet(seat, 0, 0);
        else if (seat.playerData.IsLocalPlayer) {
            // Everybody hears why the seat packs.
            table.seats.sendToEach<rpc::GlobalInfo>(seat.playerData.NamePlayer + " ran out of time");
            // On the owner's copy this also overrules a chaal or show that the owner has just
            // asked for: PackPlayer accepts the master's word while a request is open, though the
            // turn has already ended there.
            seat.send<rpc::PackPlayer>();
        }
    });
    on(&PlayerUI::sideShowExpired, [&table](PlayerManager& seat) {
        // Silence counts as a refusal. If each copy answered, the refusal would be sent several
        // times.
        if (table.isMaster())
            seat.answerSideShow(false);
    });
}

} // namespace

// Call this once for a table: Qt keeps duplicate connections, so after a second call one press
// would send its procedure twice.
void connectSeatInput(ZeviVorudTable& table) {
    connectControls(table);
    for (int chair = 0; chair < chairCount; ++chair)
        connectChair(table, table.view.chair(chair));
}

} // namespace zorvik
