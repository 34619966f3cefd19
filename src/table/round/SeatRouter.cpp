/*
 * Takes a call that arrives for a seat and runs the matching PlayerManager method. deliver() finds
 * the seat by view id and the handler by name; the handler checks the sender, reads the arguments
 * and calls the method. Seating procedures work on a seat without a chair, the others need a
 * seated one. Some of those that come while a seat awaits its chair are kept in early_, and
 * catchUp() delivers them again, so it has to run after the seat is placed.
 */
#include "table/round/SeatRouter.h"

#include "table/round/SeatList.h"

#include <QHash>

namespace zorvik {
namespace {

// Once this many calls wait, a further one is dropped and the older ones stay.
constexpr size_t mostEarlyCalls = 128;

using Handler = void (*)(PlayerManager&, const RoomCall&);

// A seat with owner 0 is controlled by the master. With owner 3, Controller lets through what
// actor 3 sends and refuses the master, unless that is actor 3 itself.
bool maySend(rpc::From senders, const RoomSender& sender, const PlayerManager& seat) {
    const bool controls = seat.owner == 0 ? sender.wasMaster : sender.actor == seat.owner;
    switch (senders) {
    case rpc::From::Master: return sender.wasMaster;
    case rpc::From::Controller: return controls;
    case rpc::From::MasterOrController: return sender.wasMaster || controls;
    case rpc::From::Nobody: break;
    }
    return false;
}

template <class P, auto Method>
void handle(PlayerManager& seat, const RoomCall& call) {
    if (!maySend(P::senders, call.sender, seat))
        return;
    const auto invoke = [&](const auto&... values) {
        // A method that can take the values alone gets just those, as DecreaseBet() does;
        // otherwise the sender goes in front, as for IncreaseBet(sender). The choice falls at
        // compile time, so a method that fits neither form does not build.
        if constexpr (std::is_invocable_v<decltype(Method), PlayerManager&, decltype(values)...>)
            (seat.*Method)(values...);
        else
            (seat.*Method)(call.sender, values...);
    };
    // Arguments that cannot be read leave this empty, and the method is not called.
    if (const auto arguments = rpc::read<P>(call))
        std::apply(invoke, *arguments);
}

// Used directly where the method is named unlike its procedure, as with sideShowAnswered, which
// serves both answers. A name without an entry in either table is ignored.
#define ROUTE_TO(procedure, method)                                                                          \
    { rpc::procedure::name, handle<rpc::procedure, &PlayerManager::method> }
#define ROUTE(procedure) ROUTE_TO(procedure, procedure)

const QHash<QString, Handler> seatingRoutes{ROUTE(InitPLayerInManager), ROUTE(InitTableData), ROUTE(InitUI)};

const QHash<QString, Handler> seatedRoutes{
    ROUTE(OnlySetPLayerDataInManager),
    ROUTE(PauseActivity),
    ROUTE(UnPauseActivity),
    ROUTE(Disconnect),
    ROUTE(ClearFromGame),
    ROUTE(SetInGame),
    ROUTE(SetDealerIcon),
    ROUTE(GameStartAPI),
    ROUTE(SetNewCards),
    ROUTE(SetSeenCardTrue),
    ROUTE(ShowCardsOpponet),
    ROUTE(ShowCardForAll),
    ROUTE(GlobalInfo),
    ROUTE(NewChat),
    ROUTE(EndTypeChat),
    ROUTE_TO(NewClearFromGame, vacate),
    ROUTE(StartStep),
    ROUTE(StopStep),
    ROUTE(ReplaceSideWithShow),
    ROUTE(UpdateBootAmount),
    ROUTE(ChaalPlayer),
    ROUTE(IncreaseBet),
    ROUTE(DecreaseBet),
    ROUTE(PackPlayer),
    ROUTE(PackBot),
    ROUTE(ProceedPackOnServer),
    ROUTE(PackPlayerByServer),
    ROUTE(CallSideShow),
    ROUTE(ProceedCallSideShowOnServer),
    ROUTE(StartSideShow),
    ROUTE_TO(AcceptSideShow, sideShowAnswered),
    ROUTE(AcceptSideShowOnlyMaster),
    ROUTE_TO(DeclineSideShow, sideShowAnswered),
    ROUTE(DeclineSideShowOnlyMaster),
    ROUTE(PanelOff),
    ROUTE(GiveMoney),
    ROUTE(SetTotal),
    ROUTE(WinHand),
    ROUTE(FirstBet),
    ROUTE(FinishedTurn),
    ROUTE(EndAndarBaharGame),
};

template <class... P>
bool isOneOf(const RoomCall& call) {
    return ((call.name == QLatin1String(P::name)) || ...);
}

/// What a seat's owner says of its balance and presence; the last of it counts.
bool isOwnersWord(const RoomCall& call) {
    return isOneOf<rpc::OnlySetPLayerDataInManager, rpc::PauseActivity, rpc::UnPauseActivity>(call);
}

} // namespace

void SeatRouter::deliver(const RoomCall& call) {
    const Seat seat = seats_.withViewId(call.viewId);
    // No seat procedure is buffered by an honest client, and a newcomer must not act on old ones.
    if (!seat || call.sender.replayed)
        return;
    if (const Handler seating = seatingRoutes.value(call.name))
        seating(*seat, call);
    else if (const Handler handler = seatedRoutes.value(call.name); handler && seat->isSeated())
        handler(*seat, call);
    else if (handler && seat->awaitsChair() && maySend(rpc::From::MasterOrController, call.sender, *seat))
        keepForLater(call, *seat);
}

void SeatRouter::keepForLater(const RoomCall& call, const PlayerManager& seat) {
    // What is kept is applied after the master's record of the seat, so an owner's newest word has to be
    // among it, also when that owner has become the master since.
    const bool isOwners = isOwnersWord(call) && call.sender.actor == seat.owner;
    if (!call.sender.wasMaster || isOwners || isOneOf<rpc::PackBot, rpc::ChaalPlayer>(call)) {
        if (early_.size() < mostEarlyCalls)
            early_.push_back(call);
    } else if (isOneOf<rpc::StartStep, rpc::SetInGame>(call)) {
        // Moves of an earlier turn, or of an earlier hand, must not count for the new one.
        std::erase_if(early_, [&](const RoomCall& kept) {
            // Say SetSeenCardTrue, ChaalPlayer and PauseActivity are kept for this seat. StartStep
            // drops the ChaalPlayer, SetInGame would drop SetSeenCardTrue too, and PauseActivity
            // outlasts both. Calls kept for other seats are not touched.
            const bool lastsTheHand = isOneOf<rpc::SetSeenCardTrue, rpc::UpdateBootAmount>(kept);
            const bool lasts = isOwnersWord(kept) || isOneOf<rpc::Disconnect>(kept);
            return kept.viewId == call.viewId && !lasts && !(lastsTheHand && isOneOf<rpc::StartStep>(call));
        });
    }
}

void SeatRouter::catchUp() {
    // The list is emptied before the first delivery, because deliver() may keep a call again when
    // its seat still has no chair. Walking early_ itself while it grows would invalidate the loop.
    // Calls go out in the order they came, and each passes the sender check of its own procedure
    // now.
    for (const RoomCall& call : std::exchange(early_, {}))
        deliver(call);
}

} // namespace zorvik
