#include "tests/sim/Referee.h"

#include <cmath>

namespace zorvik::sim {
namespace {

qint64 paise(double rupees) {
    return std::llround(rupees * 100);
}

template <class... P>
bool is(const RoomCall& call) {
    return ((call.name == QLatin1String(P::name)) || ...);
}

QString describe(const RoomCall& call) {
    QString text = call.name;
    for (const RoomValue& value : call.arguments) {
        const QString shown = std::visit([](const auto& held) { return QVariant(held).toString(); }, value);
        text += ' ' + (shown.size() > 40 ? "..." : shown);
    }
    return text;
}

} // namespace

void Referee::observe(const QString& sender, bool isMaster, const std::vector<roomwire::Request>& frame) {
    for (const roomwire::Request& request : frame) {
        if (const auto* sent = std::get_if<roomwire::Call>(&request)) {
            const RoomCall call{sent->viewId, sent->name, sent->arguments, {}};
            if (isMaster && master_ != sender) {
                masterChanges += !std::exchange(master_, sender).isEmpty();
                hand_.idleBroadcasts = 0;
            }
            fromAnyone(sender, isMaster, call);
            if (isMaster)
                fromMaster(call);
        } else if (const auto* made = std::get_if<roomwire::Instantiate>(&request)) {
            chairs_[made->object.viewId].userId = made->object.owner != 0 ? sender : "";
        } else if (const auto* removal = std::get_if<roomwire::Destroy>(&request)) {
            chairs_[removal->viewId].gone = true;
        } else if (std::holds_alternative<roomwire::SetMaster>(request)) {
            trace_.note(sender + " hands over");
            isMaster = false;
        } else if (std::holds_alternative<roomwire::Leave>(request)) {
            departed(sender, false);
        }
    }
}

void Referee::departed(const QString& userId, bool crashed) {
    trace_.note(userId + (crashed ? " is dropped" : " leaves the room"));
    hand_.idleBroadcasts = 0;
    for (auto& [viewId, chair] : chairs_) {
        crashPending_ = crashPending_ || (crashed && chair.userId == userId);
        chair.gone = chair.gone || chair.userId == userId;
    }
}

void Referee::fromAnyone(const QString& sender, bool isMaster, const RoomCall& call) {
    using namespace rpc;
    if (!is<SyncRoom, SetTotal, StopStep, GlobalInfo, ReplaceSideWithShow, SetDealerIcon>(call)) {
        const auto chair = chairs_.find(call.viewId);
        trace_.note(sender + (isMaster ? "* on " : " on ") +
                    (chair == chairs_.end() ? QString::number(call.viewId) : chair->second.userId) + ": " +
                    describe(call));
    }
    const auto chair = chairs_.find(call.viewId);
    if (chair == chairs_.end() || !(isMaster || chair->second.userId == sender))
        return;
    if (is<PackPlayer, PackBot>(call))
        hand_.mayBeOut.insert(call.viewId);
}

void Referee::fromMaster(const RoomCall& call) {
    using namespace rpc;
    const int seat = call.viewId;
    if (is<GiveMoney, SetNewCards, StartStep, ShowCardsOpponet, ShowCardForAll, PackPlayer, PackBot,
           PackPlayerByServer, ClearFromGame>(call))
        hand_.idleBroadcasts = 0;
    if (const auto state = read<SyncRoom>(call)) {
        stateSent(std::get<0>(*state));
    } else if (const auto seated = chairs_[seat].name.isEmpty() ? read<InitUI>(call) : std::nullopt) {
        const auto& [name, player] = *seated;
        chairs_[seat] = {player._DeviceID, name, !player.IsBot, chairs_[seat].gone};
    } else if (is<ClearFromGame>(call)) {
        chairs_[seat].gone = true;
    } else if (is<SetInGame>(call)) {
        trace_.require(hand_.pot == 0, "a new hand begins while the pot is unpaid");
        hand_ = {};
    } else if (kind_ == eTable::AndarBahar) {
        followAndarBahar(call);
    } else if (const auto paid = read<GiveMoney>(call)) {
        stake(seat, paise(std::get<0>(*paid)), std::get<3>(*paid) == "Boot");
    } else if (const auto dealt = read<SetNewCards>(call)) {
        const auto& [card, index] = *dealt;
        hand_.cards[seat].resize(index);
        hand_.cards[seat].append(card);
    } else if (is<StartStep>(call)) {
        turnGiven(seat);
    } else if (is<ShowCardsOpponet>(call)) {
        hand_.comparing = {hand_.comparing.value(1), seat};
    } else if (is<ShowCardForAll>(call) && !hand_.packedByMaster.contains(seat)) {
        hand_.shown.insert(seat);
    } else if (is<PackPlayerByServer>(call)) {
        packedByMaster(seat);
    } else if (const auto win = read<WinHand>(call)) {
        won(seat, paise(std::get<0>(*win)));
    }
}

void Referee::followAndarBahar(const RoomCall& call) {
    QList<CardData>& cards = hand_.andarBaharCards;
    if (const auto joker = rpc::read<rpc::DealJoker>(call); joker && cards.isEmpty()) {
        cards.append(std::get<0>(*joker));
    } else if (const auto dealt = rpc::read<rpc::DealAndarBahar>(call)) {
        const auto& [andar, bahar] = *dealt;
        trace_.require(hand_.matchedSide == 0, "the deal goes on after a match");
        for (const std::optional<CardData>& card : {andar, bahar}) {
            if (card)
                cards.append(*card);
        }
        if (!(andar && bahar) && cards.last().rankCard == cards.first().rankCard)
            hand_.matchedSide = andar ? 1 : -1;
    } else if (const auto end = rpc::read<rpc::EndAndarBaharGame>(call)) {
        trace_.require(std::get<0>(*end) == hand_.matchedSide, "the side without the match wins");
        trace_.require(!hand_.players.contains(call.viewId), "a seat is paid twice");
        requireDistinct(cards);
        hands += hand_.players.isEmpty();
        hand_.players.insert(call.viewId);
    }
}

void Referee::stake(int seat, qint64 amount, bool isBoot) {
    if (isBoot) {
        trace_.require(!hand_.players.contains(seat), "a boot is taken twice");
        hand_.players.insert(seat);
    } else {
        trace_.require(seat == hand_.turn, "a stake is taken out of turn");
        trace_.require(!std::exchange(hand_.turnPaid, true), "a stake is taken twice in one turn");
    }
    hand_.pot += amount;
    movements.push_back({chairs_[seat].userId, roundId_, -amount});
}

void Referee::turnGiven(int seat) {
    trace_.require(hand_.players.contains(seat) && !hand_.packedByMaster.contains(seat),
                   "a seat that is not in the hand gets the turn");
    if (hand_.turn == 0) {
        QList<CardData> dealt;
        for (const auto& [holder, cards] : hand_.cards) {
            trace_.require(isOut(holder) || cards.size() == cardsInHand, "a hand is incomplete");
            if (!chairs_[holder].gone)
                dealt += cards;
        }
        requireDistinct(dealt);
    } else {
        trace_.require(hand_.turnPaid || isOut(hand_.turn), "a turn passes without a move");
        const QString& from = chairs_[hand_.turn].name;
        const QString& to = chairs_[seat].name;
        for (int other : std::as_const(hand_.players)) {
            const QString& at = chairs_[other].name;
            const bool between = from < to ? from < at && at < to : from < at || at < to;
            trace_.require(!between || isOut(other), "a turn is skipped");
        }
    }
    hand_.turn = seat;
    hand_.turnPaid = false;
    hand_.comparing.clear();
}

void Referee::packedByMaster(int seat) {
    for (int other : std::as_const(hand_.comparing))
        trace_.require(!beats(seat, other), "the better hand loses a side show");
    trace_.require(hand_.comparing.contains(seat) || hand_.shown.contains(seat) || seat == hand_.turn,
                   "the master packs a bystander");
    hand_.packedByMaster.insert(seat);
}

void Referee::won(int seat, qint64 pot) {
    trace_.require(hand_.players.contains(seat), "the pot goes to a seat that is not in the hand");
    trace_.require(pot == hand_.pot, QString("%1 paise were staked and %2 paid").arg(hand_.pot).arg(pot));
    trace_.require(!settledRounds_.contains(roundId_), "a round is settled twice");
    for (int other : std::as_const(hand_.players)) {
        const bool wasCompared = hand_.shown.contains(other) && hand_.shown.contains(seat);
        if (wasCompared && !chairs_[other].gone && !hand_.mayBeOut.contains(other))
            trace_.require(!beats(other, seat), "the best hand loses the showdown");
        trace_.require(other == seat || wasCompared || isOut(other),
                       "the pot is won past a seat still in play");
    }
    movements.push_back({chairs_[seat].userId, roundId_, pot});
    settledRounds_.insert(roundId_);
    hand_ = {};
    ++hands;
}

void Referee::stateSent(const ManagerInfo& state) {
    crashPending_ = false;
    if (!hand_.players.isEmpty() && kind_ != eTable::AndarBahar && !state.isGivingCards &&
        state.currentPlayerStepID == 0) {
        const bool allOut = std::ranges::all_of(hand_.players, [this](int seat) { return isOut(seat); });
        trace_.require(allOut || !anyPersonSeated(), "a hand is given up that could be finished");
        trace_.note("the pot is lost");
        lostPots[roundId_] = {hand_.pot, master_};
        hand_ = {};
        ++hands;
    }
    trace_.require(paise(state.totalPot) == hand_.pot, "the broadcast pot is not the sum of the stakes");
    if (!hand_.players.isEmpty() && kind_ != eTable::AndarBahar) {
        const bool waitsForPlayer = (hand_.turn != 0 && !hand_.turnPaid) || state.isSideShowReceiver;
        trace_.require(++hand_.idleBroadcasts < (waitsForPlayer ? 60 : 20), "the hand is stuck");
    }
    if (roundId_ != state.CurrentRoomID)
        trace_.note("round " + state.CurrentRoomID);
    roundId_ = state.CurrentRoomID;
}

void Referee::roomClosed() {
    // When the last one who knew the hand crashes, nobody is there to end it.
    trace_.require(hand_.pot == 0 || crashPending_, "the room closes on an unpaid pot");
    trace_.note("the room closes");
    chairs_.clear();
    master_.clear();
    hand_ = {};
}

void Referee::requireDistinct(QList<CardData> cards) {
    while (!cards.isEmpty()) {
        const CardData card = cards.takeLast();
        trace_.require(std::ranges::none_of(cards, std::bind_front(isSameDrawnCard, card)),
                       "a card is dealt twice");
    }
}

bool Referee::isOut(int seat) const {
    return chairs_.at(seat).gone || hand_.mayBeOut.contains(seat) || hand_.packedByMaster.contains(seat);
}

bool Referee::beats(int seat, int other) const {
    using namespace CardCombination;
    return CompareCards(sorted(hand_.cards.at(seat)), sorted(hand_.cards.at(other)));
}

bool Referee::anyPersonSeated() const {
    return std::ranges::any_of(chairs_,
                               [](const auto& each) { return each.second.isPerson && !each.second.gone; });
}

} // namespace zorvik::sim
