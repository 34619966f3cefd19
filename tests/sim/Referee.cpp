#include "tests/sim/Referee.h"

#include "table/protocol/Amounts.h"
#include "tests/sim/Ranking.h"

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

void Referee::observe(const QString& sender, bool isMaster, const std::vector<roomwire::Request>& frame,
                      const std::function<bool(int viewId)>& roomHolds) {
    lookedAt_ = 0;
    for (const roomwire::Request& request : frame) {
        if (const auto* sent = std::get_if<roomwire::Call>(&request)) {
            const RoomCall call{sent->viewId, sent->name, sent->arguments, {}};
            callPassedOn_ = roomHolds(call.viewId);
            if (isMaster && master_ != sender) {
                masterChanges += !std::exchange(master_, sender).isEmpty();
                hand_.idleBroadcasts = 0;
            }
            fromAnyone(sender, isMaster, call);
            if (isMaster)
                fromMaster(call);
            // The raise that follows a look in the same frame is that look's.
            lookedAt_ = is<rpc::SetSeenCardTrue>(call) ? call.viewId : 0;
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

/// A master learns that the room took its move only from the room's answer, and books the move only then,
/// since a successor may play the round otherwise. Without that answer its app is as if the move had never
/// arrived; when nobody else heard the move either, no client can book it, and the round goes back.
void Referee::answersLost(const QString& userId) {
    answersLostAt_[userId] = trace_.now();
    excuseLoneMoves(userId);
}

/// The room's answer to the master's moves since shortly before its link was cut may not have reached it.
void Referee::excuseLoneMoves(const QString& master) {
    const auto lone = loneMoves_.find(master);
    const auto lostAt = answersLostAt_.find(master);
    if (lone == loneMoves_.end() || lostAt == answersLostAt_.end())
        return;
    const auto answerLost = [&](double at) {
        return at <= lostAt->second && lostAt->second - at <= slowestMessageSeconds;
    };
    bool any = false;
    for (const auto& [index, at] : lone->second.moves) {
        any = any || (!movements[index].mayBeUnbooked && answerLost(at));
        movements[index].mayBeUnbooked = movements[index].mayBeUnbooked || answerLost(at);
    }
    if (!any)
        return;
    trace_.note(master + " may never hear that the room took its move in round " + lone->second.roundId);
    abandoned.insert(lone->second.roundId);
}

void Referee::deafened(const QString& userId) {
    for (auto& [viewId, chair] : chairs_)
        chair.deaf = chair.deaf || chair.userId == userId;
    // A move still on its way to this phone never reaches it; when nobody else heard it, it was the
    // master's alone.
    std::erase_if(onTheirWay_,
                  [&](const HeardMove& move) { return trace_.now() - move.at > slowestMessageSeconds; });
    for (HeardMove& move : onTheirWay_) {
        if (move.listeners.removeAll(userId) > 0 && move.listeners.isEmpty())
            heardByNobody(move.master, move.roundId, move.index, move.at);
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
    fromController(isMaster, call);
}

/// What a seat's owner (the master for a computer player) says about its own stake and money.
void Referee::fromController(bool isMaster, const RoomCall& call) {
    using namespace rpc;
    const int seat = call.viewId;
    const auto bettor = hand_.bettors.find(seat);
    if (bettor == hand_.bettors.end()) {
        return;
    } else if (is<IncreaseBet>(call) && seat == hand_.turn) {
        // Doubling is on offer only while twice the stake stays within the limit.
        const double limit = limits_.chalLimit;
        bettor->second.doubling = bettor->second.doubling || limit == 0 || limit >= 2 * bettor->second.stake;
    } else if (is<DecreaseBet>(call) && seat == hand_.turn) {
        bettor->second.doubling = false;
    } else if (Bettor& asker = bettor->second; is<CallSideShow>(call) && seat == hand_.turn &&
                                               (asker.priced < 0 || asker.pricedByForgery) &&
                                               (asker.seen || inHand() <= 2)) {
        // The master takes the stake that the seat had when it asked, at the request's first half; a look
        // after the request, which the master hears later, does not raise it. The second half alone asks
        // nothing, and a side show asked blind is no request at all.
        if (asker.pricedByForgery)
            asker.forgedPrice = asker.priced;
        asker.priced = asker.stake;
        asker.pricedByForgery = forging;
    } else if (is<SetSeenCardTrue>(call) && hand_.cards[seat].size() == cardsInHand) {
        bettor->second.seen = kind_ != eTable::PotBlind;
    } else if (const auto raised = read<UpdateBootAmount>(call); raised && !isMaster) {
        stakeRaised(seat, std::get<0>(*raised), false);
    }
}

/// A player raises its own stake once, on seeing its cards, and never above the seen stake or the limit; the
/// master raises it only for a chaal that was asked to double.
void Referee::stakeRaised(int seat, double stake, bool byMaster) {
    Bettor& bettor = hand_.bettors[seat];
    double highestSeen = 0;
    for (const auto& [other, each] : hand_.bettors)
        highestSeen = each.seen ? std::max(highestSeen, each.stake) : highestSeen;
    const double onSeeing = capped(std::max(2 * bettor.stake, highestSeen), limits_.chalLimit);
    if (!byMaster) {
        // The copies ignore a raise that breaks these rules, so it changes nothing.
        if (!bettor.seen || std::exchange(bettor.raised, true) || stake > onSeeing + 0.005)
            return;
        bettor.beforeRaise = bettor.stake;
    } else if (seat == hand_.turn) {
        // A raise on seeing that came after the chaal in the same frame was not known when the master priced
        // it.
        bool fits = false;
        for (const double base : {bettor.stake, bettor.beforeRaise}) {
            const double doubled = capped(2 * base, limits_.chalLimit);
            fits = fits || paise(stake) == paise(base) || (bettor.doubling && paise(stake) == paise(doubled));
        }
        // The master also raises its own seat and the computer players' on seeing.
        const bool controls = !chairs_[seat].isPerson || chairs_[seat].userId == master_;
        const bool onLooking = controls && bettor.seen && stake <= onSeeing + 0.005;
        trace_.require(fits || onLooking,
                       QString("a chaal of %1 is raised to %2").arg(bettor.stake).arg(stake));
        // A look prices no move: one asked before it keeps its stake, one asked later takes the raised one.
        if (lookedAt_ != seat) {
            bettor.priced = stake;
            bettor.pricedByForgery = false;
            // Its look, which came first, does not undo this chaal.
            if (bettor.beforeRaise >= 0)
                bettor.beforeRaise = std::max(bettor.beforeRaise, stake);
        }
    }
    bettor.stake = std::max(bettor.stake, stake);
}

/// Seen players pay double the blind stake, blind players half the seen stake, up to the chaal limit; a
/// stake never falls below the boot or the seat's own last stake. `unheard` holds the seats whose last look
/// the master may not have heard yet, by their place among the bettors.
double Referee::stakeForTurn(int seat, bool countGone, unsigned unheard) const {
    double highestBlind = 0, highestSeen = 0;
    unsigned place = 0;
    bool holderUnheard = false;
    for (const auto& [other, each] : hand_.bettors) {
        // As the seat was before its last look at its cards.
        const bool unlooked = (unheard >> place++ & 1) && each.beforeRaise >= 0;
        holderUnheard = holderUnheard || (other == seat && unlooked);
        if (!countGone && chairs_.at(other).gone)
            continue;
        const double stake = unlooked ? each.beforeRaise : each.stake;
        double& highest = each.seen && !unlooked ? highestSeen : highestBlind;
        highest = std::max(highest, stake);
    }
    const Bettor& holder = hand_.bettors.at(seat);
    const double own = holderUnheard ? holder.beforeRaise : holder.stake;
    double going = holder.seen && !holderUnheard
                       ? (highestBlind >= highestSeen && highestBlind > 0 ? 2 * highestBlind : highestSeen)
                       : (highestSeen > highestBlind ? highestSeen / 2 : highestBlind);
    if (going > 0 && limits_.chalLimit > 0 && going >= limits_.chalLimit)
        going = limits_.chalLimit;
    if (going > 0 && going >= own)
        return going;
    return std::max(limits_.startBoot, own);
}

void Referee::fromMaster(const RoomCall& call) {
    using namespace rpc;
    const int seat = call.viewId;
    if (is<GiveMoney, SetNewCards, StartStep, ShowCardsOpponet, ShowCardForAll, PackPlayer, PackBot,
           PackPlayerByServer, ClearFromGame>(call))
        hand_.idleBroadcasts = 0;
    if (const auto state = read<SyncRoom>(call)) {
        stateSent(std::get<0>(*state));
    } else if (const auto limits = read<InitTableData>(call)) {
        limits_ = std::get<0>(*limits);
    } else if (const auto seated = chairs_[seat].name.isEmpty() ? read<InitUI>(call) : std::nullopt) {
        const auto& [name, player] = *seated;
        chairs_[seat] = {player._DeviceID, name, !player.IsBot, chairs_[seat].gone};
        punters[seat] = {player.Money, player.AndarBet, player.BaharBet};
    } else if (is<ClearFromGame>(call)) {
        chairs_[seat].gone = true;
    } else if (is<SetInGame>(call)) {
        trace_.require(hand_.pot == 0, "a new hand begins while the pot is unpaid");
        if (kind_ == eTable::AndarBahar && !hand_.andarBaharCards.isEmpty())
            requireFreshDeal();
        hand_ = {};
        // The bets of a round that never ended go back.
        Punter& punter = punters[seat];
        punter.money =
            wholePaise(punter.money + std::exchange(punter.andar, 0) + std::exchange(punter.bahar, 0));
    } else if (const auto raised = read<UpdateBootAmount>(call)) {
        stakeRaised(seat, std::get<0>(*raised), true);
    } else if (kind_ == eTable::AndarBahar) {
        followAndarBahar(call);
    } else if (const auto paid = read<GiveMoney>(call)) {
        stake(seat, paise(std::get<0>(*paid)), std::get<3>(*paid));
    } else if (const auto dealt = read<SetNewCards>(call)) {
        const auto& [card, index] = *dealt;
        hand_.cards[seat].resize(index);
        hand_.cards[seat].append(card);
    } else if (const auto turn = read<StartStep>(call)) {
        turnGiven(seat, std::get<0>(*turn));
    } else if (is<StartSideShow>(call) && kind_ != eTable::PotBlind) {
        const auto seen = [this](int bettor) {
            const auto found = hand_.bettors.find(bettor);
            return found != hand_.bettors.end() && found->second.seen;
        };
        trace_.require(seen(hand_.turn) && seen(seat), "a side show is asked blind or of a blind seat");
    } else if (is<ShowCardsOpponet>(call)) {
        hand_.comparing = {hand_.comparing.value(1), seat};
    } else if (is<ShowCardForAll>(call) && !hand_.packedByMaster.contains(seat)) {
        hand_.shown.insert(seat);
        if (std::exchange(hand_.showOrderOf, master_) != master_)
            hand_.showOrder.clear();
        if (!hand_.showOrder.contains(seat))
            hand_.showOrder.append(seat);
    } else if (is<PackPlayerByServer>(call)) {
        packedByMaster(seat);
    } else if (const auto win = read<WinHand>(call)) {
        won(seat, paise(std::get<0>(*win)));
    }
}

void Referee::followAndarBahar(const RoomCall& call) {
    QList<CardData>& cards = hand_.andarBaharCards;
    if (const auto bet = rpc::read<rpc::GiveMoney>(call)) {
        const auto& [amount, side, sideTotal, reason] = *bet;
        andarBaharBet(call.viewId, amount, side, sideTotal);
    } else if (const auto joker = rpc::read<rpc::DealJoker>(call); joker && cards.isEmpty()) {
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
        Punter& punter = punters[call.viewId];
        const int side = std::get<0>(*end);
        const double won = side > 0 ? punter.andar : side < 0 ? punter.bahar : 0;
        // No result gives every bet back.
        const double back = side == 0 ? punter.andar + punter.bahar : 2 * won;
        punter = {wholePaise(punter.money + back), 0, 0};
        if (hand_.players.isEmpty()) {
            ++hands;
            ended.push_back({roundId_});
        }
        hand_.players.insert(call.viewId);
    }
}

void Referee::andarBaharBet(int seat, double amount, int side, int sideTotal) {
    Punter& punter = punters[seat];
    if (punter.money - amount >= 0)
        punter.money = wholePaise(punter.money - amount);
    if (side != 0)
        (side > 0 ? punter.andar : punter.bahar) = sideTotal + amount;
}

void Referee::stake(int seat, qint64 amount, const QString& reason) {
    const bool isBoot = reason == "Boot";
    const double rupees = double(amount) / 100;
    const double limit = limits_.chalLimit;
    trace_.require(!hand_.atPotLimit, "a stake is taken after the pot reached its limit");
    if (isBoot) {
        trace_.require(!hand_.players.contains(seat), "a boot is taken twice");
        trace_.require(
            amount == paise(limits_.startBoot),
            QString("a boot of %1 at a table whose boot is %2").arg(rupees).arg(limits_.startBoot));
        hand_.players.insert(seat);
        hand_.bettors[seat].stake = rupees;
    } else {
        trace_.require(seat == hand_.turn, "a stake is taken out of turn");
        trace_.require(!std::exchange(hand_.turnPaid, true), "a stake is taken twice in one turn");
        const Bettor& bettor = hand_.bettors[seat];
        const double due = bettor.priced >= 0 ? bettor.priced : bettor.stake;
        trace_.require(amount == paise(due) ||
                           (bettor.forgedPrice >= 0 && amount == paise(bettor.forgedPrice)),
                       QString("a stake of %1 where the seat's stake is %2").arg(rupees).arg(due));
        trace_.require(limit == 0 || amount <= paise(std::max(limit, limits_.startBoot)),
                       QString("a stake of %1 above the chaal limit of %2").arg(rupees).arg(limit));
    }
    hand_.pot += amount;
    // Only a chaal calls for the showdown; the stake of a show or side show does not.
    hand_.atPotLimit = limits_.potLimit > 0 && reason == "Chaal" && hand_.pot >= paise(limits_.potLimit);
    movements.push_back({chairs_[seat].userId, roundId_, -amount, chairs_[seat].gone});
    // A stake on a seat that the room removed reaches the others all the same, in the pot that follows it.
    movedAlone(true);
}

void Referee::turnGiven(int seat, double stake) {
    trace_.require(hand_.players.contains(seat) && !hand_.packedByMaster.contains(seat),
                   "a seat that is not in the hand gets the turn");
    trace_.require(!hand_.atPotLimit, "a turn is given after the pot reached its limit");
    if (hand_.bettors.contains(seat)) {
        // Each look since the seat's last turn may or may not have reached the master, independently.
        bool fits = false;
        const unsigned combinations = 1u << hand_.bettors.size();
        for (const bool countGone : {false, true}) {
            for (unsigned unheard = 0; unheard < combinations && !fits; ++unheard)
                fits = std::llabs(paise(stakeForTurn(seat, countGone, unheard)) - paise(stake)) <= 1;
        }
        trace_.require(fits, QString("a turn at a stake of %1 where the rules give %2")
                                 .arg(stake)
                                 .arg(stakeForTurn(seat, false, 0)));
        Bettor& bettor = hand_.bettors[seat];
        bettor.stake = std::max(bettor.stake, stake);
        bettor.doubling = false;
        bettor.priced = bettor.forgedPrice = -1;
        bettor.pricedByForgery = false;
    }
    // Until a seat's next turn, the master may not have heard of its look.
    if (const auto holder = hand_.bettors.find(seat); holder != hand_.bettors.end())
        holder->second.beforeRaise = -1;
    if (hand_.turn == 0) {
        QList<CardData> dealt;
        for (const auto& [holder, cards] : hand_.cards) {
            // A seat that sits the hand out is dealt by one master and not by another that holds it out of
            // limit; it pays nothing and never gets the turn.
            const bool plays = hand_.players.contains(holder) && !isOut(holder);
            trace_.require(!plays || cards.size() == cardsInHand, "a hand is incomplete");
            if (!chairs_[holder].gone)
                dealt += cards;
        }
        requireDistinct(dealt);
        requireFreshDeal();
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
    // The master counts a seat that it gives the turn as in the hand, whatever pack was asked of it before.
    hand_.mayBeOut.remove(seat);
    hand_.turn = seat;
    hand_.turnPaid = false;
    hand_.comparing.clear();
}

void Referee::packedByMaster(int seat) {
    for (int other : std::as_const(hand_.comparing))
        trace_.require(!beats(seat, other), "the better hand loses a side show");
    const bool compared = hand_.comparing.contains(seat) || hand_.shown.contains(seat);
    trace_.require(compared || seat == hand_.turn, "the master packs a bystander");
    // The seat that asked for the show or side show holds the turn, and wins only with the better hand: equal
    // hands go to the seat it asked.
    const int asker = hand_.turn;
    if (compared && seat != asker && (hand_.comparing.contains(asker) || hand_.shown.contains(asker)))
        trace_.require(beats(asker, seat), QString("a tie goes to %1, who asked to compare, not to %2")
                                               .arg(chairs_[asker].userId, chairs_[seat].userId));
    hand_.packedByMaster.insert(seat);
}

void Referee::won(int seat, qint64 pot) {
    trace_.require(hand_.players.contains(seat), "the pot goes to a seat that is not in the hand");
    trace_.require(pot == hand_.pot, QString("%1 paise were staked and %2 paid").arg(hand_.pot).arg(pot));
    trace_.require(!settledRounds_.contains(roundId_), "a round is settled twice");
    for (int other : std::as_const(hand_.players)) {
        const bool wasCompared = hand_.shown.contains(other) && hand_.shown.contains(seat);
        if (wasCompared && !chairs_[other].gone && !hand_.mayBeOut.contains(other)) {
            trace_.require(!beats(other, seat), "the best hand loses the showdown");
            // Of equal hands in a showdown, the one turned up last wins; the loser of a show was packed.
            const qsizetype place = hand_.showOrder.indexOf(seat);
            const bool later = place >= 0 && hand_.showOrder.indexOf(other) > place;
            trace_.require(!later || hand_.packedByMaster.contains(other) || beats(seat, other),
                           QString("a tie in the showdown goes to %1, not to %2, turned up after it")
                               .arg(chairs_[seat].userId, chairs_[other].userId));
        }
        trace_.require(other == seat || wasCompared || isOut(other),
                       "the pot is won past a seat still in play");
    }
    movements.push_back({chairs_[seat].userId, roundId_, pot, chairs_[seat].gone});
    movedAlone(callPassedOn_);
    settledRounds_.insert(roundId_);
    ended.push_back({roundId_});
    hand_ = {};
    ++hands;
    if (potWon)
        potWon();
}

void Referee::stateSent(const ManagerInfo& state) {
    crashPending_ = false;
    if (!hand_.players.isEmpty() && kind_ != eTable::AndarBahar && !state.isGivingCards &&
        state.currentPlayerStepID == 0) {
        const bool allOut = std::ranges::all_of(hand_.players, [this](int seat) { return isOut(seat); });
        trace_.require(allOut || !anyPersonSeated(), "a hand is given up that could be finished");
        trace_.note("the pot is lost");
        lostPots[roundId_] = {hand_.pot, master_};
        ended.push_back({roundId_});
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
    if (hand_.pot != 0)
        abandoned.insert(roundId_);
    trace_.note("the room closes");
    chairs_.clear();
    master_.clear();
    hand_ = {};
}

/// The deal of a hand is never that of the last one, and over a run every chair gets every card about as
/// often. A fresh deck deals the same single card, such as a lone joker of a round cut short, one time in
/// 52, so only a deal of a few cards can tell.
void Referee::requireFreshDeal() {
    constexpr int fewestTelling = 3;
    QString deal;
    int count = 0;
    const auto add = [&deal, &count](const CardData& card) {
        deal += QString(" %1%2").arg(int(card.originalSuitCard)).arg(card.originalRankCard);
        ++count;
    };
    if (kind_ == eTable::AndarBahar) {
        std::ranges::for_each(hand_.andarBaharCards, add);
    } else {
        for (const auto& [holder, cards] : hand_.cards) {
            if (cards.size() != cardsInHand)
                continue;
            deal += " " + chairs_[holder].name;
            std::ranges::for_each(cards, add);
            deck_.dealt(chairs_[holder].name, cards);
        }
    }
    trace_.require(count < fewestTelling || deal != lastDeal_,
                   "a hand is dealt the very cards of the last one:" + deal);
    lastDeal_ = deal;
}

void Referee::requireDistinct(QList<CardData> cards) {
    while (!cards.isEmpty()) {
        const CardData card = cards.takeLast();
        trace_.require(std::ranges::none_of(cards, std::bind_front(isSameDrawnCard, card)),
                       "a card is dealt twice");
    }
}

int Referee::inHand() const {
    return int(std::ranges::count_if(hand_.players, [this](int seat) { return !isOut(seat); }));
}

bool Referee::isOut(int seat) const {
    return chairs_.at(seat).gone || hand_.mayBeOut.contains(seat) || hand_.packedByMaster.contains(seat);
}

bool Referee::beats(int seat, int other) const {
    return sim::beats(hand_.cards.at(seat), hand_.cards.at(other));
}

/// A move that no other person at the table heard: those in the room, if any, are still waiting for a chair,
/// or it was not `passedOn`, being said to a seat that the room had removed.
void Referee::movedAlone(bool passedOn) {
    QStringList listeners;
    for (const auto& [viewId, chair] : chairs_) {
        if (chair.isPerson && !chair.gone && !chair.deaf && !chair.name.isEmpty() && chair.userId != master_)
            listeners.append(chair.userId);
    }
    if (listeners.isEmpty() || !passedOn)
        return heardByNobody(master_, roundId_, movements.size() - 1, trace_.now());
    onTheirWay_.push_back({master_, roundId_, movements.size() - 1, trace_.now(), listeners});
}

void Referee::heardByNobody(const QString& master, const QString& roundId, size_t index, double at) {
    LoneMove& lone = loneMoves_[master];
    if (lone.roundId != roundId)
        lone = {roundId};
    lone.moves.emplace_back(index, at);
    excuseLoneMoves(master);
}

bool Referee::anyPersonSeated() const {
    return std::ranges::any_of(chairs_,
                               [](const auto& each) { return each.second.isPerson && !each.second.gone; });
}

} // namespace zorvik::sim
