#pragma once

#include "table/protocol/Arguments.h"

#include <algorithm>

/// Every remote procedure of the table: its name, its target, who may send it, and its arguments.
namespace zorvik::rpc {

/// The view id of the table object, the same on every client.
inline constexpr int tableView = 1;

/// The controller of a seat is its owner or, for a computer player, the master.
enum class From { Master, Controller, MasterOrController, Nobody };

template <size_t Size>
struct Name {
    constexpr Name(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    char text[Size];
};

template <Name Called, RpcTarget Target, From Senders, class... Values>
struct Procedure {
    static constexpr const char* name = Called.text;
    static constexpr RpcTarget target = Target;
    static constexpr From senders = Senders;
    using Arguments = std::tuple<Values...>;
};

template <Name Called, From Senders, class... Values>
using ToAll = Procedure<Called, RpcTarget::All, Senders, Values...>;
template <Name Called, From Senders, class... Values>
using ToMaster = Procedure<Called, RpcTarget::MasterClient, Senders, Values...>;

using enum From;

// Seating
using InitPLayerInManager = ToMaster<"InitPLayerInManager", Controller, PlayerData>;
using OnlySetPLayerDataInManager = ToAll<"OnlySetPLayerDataInManager", Controller, PlayerData>;
using InitTableData = ToAll<"InitTableData", Master, TableInfo, double /*pot*/>;
using InitUI = ToAll<"InitUI", Master, QString /*chair*/, PlayerData>;
using PauseActivity = ToAll<"PauseActivity", Controller>;
using UnPauseActivity = ToAll<"UnPauseActivity", Controller>;
using Disconnect = ToAll<"Disconnect", Controller>;
using ClearFromGame = ToAll<"ClearFromGame", Master>;

// The hand
using SetInGame = ToAll<"SetInGame", Master>;
using SetDealerIcon = ToAll<"SetDealerIcon", Master, int /*seat index*/, int /*dealer index*/>;
using GameStartAPI = ToAll<"GameStartAPI", Master>;
using SetNewCards = ToAll<"SetNewCards", Master, CardData, int /*card index*/>;
using SetSeenCardTrue = ToAll<"SetSeenCardTrue", MasterOrController>;
using ShowCardsOpponet = ToAll<"ShowCardsOpponet", Master, QString /*opponent's name*/>;
using ShowCardForAll = ToAll<"ShowCardForAll", Master>;
using GlobalInfo = ToAll<"GlobalInfo", Master, QString>;

// Turns
using StartStep = ToAll<"StartStep", Master, double /*stake*/>;
using StopStep = ToAll<"StopStep", Master>;
using ReplaceSideWithShow = ToAll<"ReplaceSideWithShow", Master, int /*1 show, 0 side show*/>;
using UpdateBootAmount = ToAll<"UpdateBootAmount", MasterOrController, double /*stake*/>;
using ChaalPlayer = ToAll<"ChaalPlayer", Controller>;
using IncreaseBet = ToAll<"IncreaseBet", Controller>;
using DecreaseBet = ToAll<"DecreaseBet", Controller>;
using PackPlayer = ToAll<"PackPlayer", MasterOrController>;
using PackBot = Procedure<"PackBot", RpcTarget::AllViaServer, Master>;
using ProceedPackOnServer = ToMaster<"ProceedPackOnServer", Master>;
using PackPlayerByServer = ToAll<"PackPlayerByServer", Master>;

// Show and side show
using CallSideShow = ToAll<"CallSideShow", Controller>;
using ProceedCallSideShowOnServer = ToMaster<"ProceedCallSideShowOnServer", Controller>;
using StartSideShow = ToAll<"StartSideShow", Master, QString /*requester's name*/, QString /*user id*/>;
using AcceptSideShow = ToAll<"AcceptSideShow", Controller>;
using AcceptSideShowOnlyMaster = ToMaster<"AcceptSideShowOnlyMaster", Controller>;
using DeclineSideShow = ToAll<"DeclineSideShow", MasterOrController>;
using DeclineSideShowOnlyMaster = ToMaster<"DeclineSideShowOnlyMaster", MasterOrController>;
using PanelOff = ToAll<"PanelOff", Master, QString>;

// Money
using GiveMoney =
    ToAll<"GiveMoney", Master, double /*amount*/, int /*side*/, int /*side's total*/, QString /*reason*/>;
using SetTotal = ToAll<"SetTotal", Master, double /*pot*/>;
using WinHand = ToAll<"WinHand", Master, double /*pot*/>;

// Andar Bahar; a side is 1 for Andar, -1 for Bahar and 0 for none
using FirstBet = ToAll<"FirstBet", Master, int /*stage*/>;
using FinishedTurn = ToAll<"FinishedTurn", MasterOrController, int /*side*/, int /*added*/, int /*on Andar*/,
                           int /*on Bahar*/>;
using SkipBetByServer = ToAll<"SkipBetByServer", Master>;
using EndAndarBaharGame = ToAll<"EndAndarBaharGame", Master, int /*side*/>;

// Chat travels as room events; this relay only opens the chat panel
using NewChat = ToAll<"NewChat", Master, QString, int /*chair*/>;

// On the table object
using SyncRoom = Procedure<"SyncRoom", RpcTarget::AllBuffered, Master, ManagerInfo>;
using DealJoker = ToAll<"DealJoker", Master, CardData>;
using DealAndarBahar =
    ToAll<"DealAndarBahar", Master, std::optional<CardData> /*Andar*/, std::optional<CardData> /*Bahar*/>;

// No client sends these, so no client carries them out
using EndTypeChat = ToAll<"EndTypeChat", Nobody, QString>;
using NewClearFromGame = ToAll<"NewClearFromGame", Nobody>;
using DestroyActivity = ToMaster<"DestroyActivity", Nobody, int /*the seat's view id*/>;

/// The call's arguments, when it is a well-formed call of `P`.
template <class P>
std::optional<typename P::Arguments> read(const RoomCall& call) {
    typename P::Arguments arguments;
    if (call.name != QLatin1String(P::name) || !decodeAll(call.arguments, arguments))
        return std::nullopt;
    return arguments;
}

template <class P, class... Values>
RoomValues write(Values&&... values) {
    static_assert(sizeof...(Values) == std::tuple_size_v<typename P::Arguments>);
    return encodeAll(typename P::Arguments(std::forward<Values>(values)...));
}

} // namespace zorvik::rpc
