/*
 * Turns procedure arguments into room values and back, and checks what arrives. Plain values pass
 * through decodePlain; records are parsed by decodeRecord, which then applies the isValid overload
 * for their type. The values that create a seat use the same encoders and decoders, with one tuple
 * of fields setting the order for both directions. A false result means that the output must not
 * be used, as some decoders write to it before their last check.
 */
#include "table/protocol/Arguments.h"

#include "platform/engine/Json.h"
#include "table/protocol/Amounts.h"

#include <algorithm>

namespace zorvik::rpc {
namespace {

/// Far above any counter of a real table, and far enough from the end of an int to count on from.
constexpr int largestCounter = 1'000'000'000;

bool areAmounts(std::initializer_list<double> values) {
    return std::ranges::all_of(values, isAmount);
}

bool areCounters(std::initializer_list<int> values) {
    // Both ends are allowed. A counter at the limit can still grow by 1,147,483,647 before an int
    // overflows.
    return std::ranges::all_of(values, [](int value) { return value >= 0 && value <= largestCounter; });
}

bool areCards(const QList<CardData>& cards) {
    return std::ranges::all_of(cards, [](const CardData& card) { return isValid(card); });
}

bool isValid(const TableInfo& table) {
    return areAmounts({table.blindLimit, table.chalLimit, table.potLimit, table.startBoot});
}

bool isValid(const PlayerData& player) {
    return player.playerType >= ePlayerType::Empty && player.playerType <= ePlayerType::PlayerOutOfLimit &&
           player.currentCombination >= eCombination::Empty &&
           player.currentCombination <= eCombination::Trail && player.currentCards.size() == cardsInHand &&
           areCards(player.currentCards) && areCounters({player.step}) &&
           areAmounts({player.Money, player.Chips, player.currentBootPlayer, player.experience,
                       player.AndarBet, player.BaharBet});
}

// The overloads in this namespace hide the check for a single card, so the call for JokerCard
// finds it through the argument's own namespace. Empty piles pass, as does a joker not yet drawn.
bool isValid(const ManagerInfo& round) {
    return areAmounts({round.totalPot, round.currentStake, round.isChaalPlayerUpdateBootAmount}) &&
           areCounters({round.currentPlayerStep, round.currentBotHand, round.isNextGameTimerValue,
                        round.WhichPlayerChanceState, round.GameRoom_2}) &&
           isValid(round.JokerCard) && areCards(round.AndarCards) && areCards(round.BaharCards);
}

template <class Value>
bool decodePlain(const RoomValue& sent, Value& value) {
    // The type has to match exactly: an int sent where a double is expected is refused, not
    // converted.
    const Value* held = std::get_if<Value>(&sent);
    if (held)
        value = *held;
    return held != nullptr;
}

template <class Record>
bool decodeRecord(const RoomValue& sent, Record& record) {
    const QString* text = std::get_if<QString>(&sent);
    std::optional<Record> read = text ? json::read<Record>(text->toUtf8()).record : std::nullopt;
    if (!read || !isValid(*read))
        return false;
    // Reached only by a record that was parsed and passed its checks, so a failed read leaves the
    // caller's record as it was.
    record = std::move(*read);
    return true;
}

// The order of this tuple is the order of the values sent. A field moved, added or dropped here
// changes what both ends must agree on.
auto instantiationFields(PlayerData& p) {
    return std::tie(p._MobileNumber, p.Money, p.Chips, p.NamePlayer, p.experience, p._Email, p.IsBot,
                    p._DeviceID, p._DistributionId, p._Gender, p.AvatarPic, p.uploadPic, p.isPlayerActive);
}

} // namespace

// clang-format off
RoomValue encode(bool value) { return value; }
RoomValue encode(int value) { return value; }
RoomValue encode(double amount) { return amount; }
RoomValue encode(const QString& text) { return text; }
RoomValue encode(const CardData& card) { return QString::fromUtf8(json::write(card)); }
RoomValue encode(const std::optional<CardData>& card) { return card ? encode(*card) : QString(); }
RoomValue encode(const TableInfo& table) { return QString::fromUtf8(json::write(table)); }
RoomValue encode(const PlayerData& player) { return QString::fromUtf8(json::write(player)); }
RoomValue encode(const ManagerInfo& round) { return QString::fromUtf8(json::write(round)); }

bool decode(const RoomValue& sent, bool& value) { return decodePlain(sent, value); }
bool decode(const RoomValue& sent, int& value) { return decodePlain(sent, value); }
bool decode(const RoomValue& sent, double& amount) { return decodePlain(sent, amount) && isAmount(amount); }
bool decode(const RoomValue& sent, QString& text) { return decodePlain(sent, text); }
// The record check accepts "no card", so it is refused here; a procedure that may carry none takes
// the optional overload.
bool decode(const RoomValue& sent, CardData& card) { return decodeRecord(sent, card) && !isEmptyCard(card); }
bool decode(const RoomValue& sent, TableInfo& table) { return decodeRecord(sent, table); }
bool decode(const RoomValue& sent, PlayerData& player) { return decodeRecord(sent, player); }
bool decode(const RoomValue& sent, ManagerInfo& round) { return decodeRecord(sent, round); }
// clang-format on

bool decode(const RoomValue& sent, std::optional<CardData>& card) {
    // Clearing first makes the empty text yield no card. For other values emplace supplies a blank
    // card to decode into, and that card stays in place even when decoding fails.
    card.reset();
    return sent == RoomValue(QString()) || decode(sent, card.emplace());
}

RoomValues instantiationValues(PlayerData player) {
    return encodeAll(instantiationFields(player));
}

std::optional<PlayerData> fromInstantiationValues(const RoomValues& values) {
    PlayerData player;
    // The values carry no cards, yet the check on a PlayerData record wants exactly three, so the
    // hand starts as three blanks.
    player.currentCards.resize(cardsInHand);
    if (!decodeAll(values, instantiationFields(player)))
        return std::nullopt;
    return player;
}

} // namespace zorvik::rpc
