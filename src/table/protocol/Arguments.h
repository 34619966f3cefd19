#pragma once

#include "platform/rooms/RoomTypes.h"
#include "table/protocol/ManagerInfo.h"
#include "table/protocol/PlayerData.h"
#include "table/protocol/TableInfo.h"

#include <optional>
#include <tuple>

/// How the arguments of the table's procedures travel. Records go as JSON text. Reading is strict: it
/// fails on another type, on a double that is no amount, and on a record with a value out of range.
namespace zorvik::rpc {

RoomValue encode(bool value);
RoomValue encode(int value);
RoomValue encode(double amount);
RoomValue encode(const QString& text);
RoomValue encode(const CardData& card);
/// No card travels as the empty text.
RoomValue encode(const std::optional<CardData>& card);
RoomValue encode(const TableInfo& table);
RoomValue encode(const PlayerData& player);
RoomValue encode(const ManagerInfo& round);

bool decode(const RoomValue& sent, bool& value);
bool decode(const RoomValue& sent, int& value);
bool decode(const RoomValue& sent, double& amount);
bool decode(const RoomValue& sent, QString& text);
bool decode(const RoomValue& sent, CardData& card);
bool decode(const RoomValue& sent, std::optional<CardData>& card);
bool decode(const RoomValue& sent, TableInfo& table);
bool decode(const RoomValue& sent, PlayerData& player);
bool decode(const RoomValue& sent, ManagerInfo& round);

template <class... Values>
RoomValues encodeAll(const std::tuple<Values...>& values) {
    return std::apply([](const auto&... value) { return RoomValues{encode(value)...}; }, values);
}

template <class Tuple>
bool decodeAll(const RoomValues& sent, Tuple&& values) {
    auto next = sent.begin();
    return sent.size() == std::tuple_size_v<std::remove_reference_t<Tuple>> &&
           std::apply([&](auto&... value) { return (decode(*next++, value) && ...); }, values);
}

inline constexpr auto seatPrefab = "PlayerConected";

/// The thirteen values with which a seat object is created.
RoomValues instantiationValues(PlayerData player);
std::optional<PlayerData> fromInstantiationValues(const RoomValues& values);

} // namespace zorvik::rpc
