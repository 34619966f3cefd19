#pragma once

#include "session/records/UserRecords.h"

namespace zorvik {

/// `usertype` is "P" for a person and "B" for a computer player, here and in the other table records.
struct GameEnterDetails {
    ZORVIK_FIELDS((QString, game_name), (QString, game_room), (QString, bitamount), (QString, mobile),
                  (QString, PotLimit), (QString, MaxChaal), (QString, TableId), (QString, usertype),
                  (QString, BidType), (QString, NewGeneratedId))
};

struct GameEnterResponse {
    ZORVIK_FIELDS((QString, status), (QString, message))
};

struct BotEnterDetails {
    ZORVIK_FIELDS((QString, game_name), (QString, game_room), (QString, bitamount), (QString, mobile),
                  (QString, PotLimit), (QString, MaxChaal), (QString, TableId), (QString, usertype),
                  (QString, BidType), (QString, NewGeneratedId), (int, howManyBot))
};

struct BotEnterResponse {
    ZORVIK_FIELDS((QString, status), (QList<UserInfo>, data))
};

struct GameExitDetails {
    ZORVIK_FIELDS((QString, game_room), (QString, gamestatus), (QString, mobile), (QString, usertype))
};

struct GameExitResponse {
    ZORVIK_FIELDS((QString, status))
};

/// One money movement of one seat. `symboles` is "-" or "+"; `GameRoom_2` is the round counter and
/// `NewGeneratedId` the round id. `EventID` names the event, so that whoever posts it posts the same text;
/// the backend applies it once.
struct NextBit {
    ZORVIK_FIELDS((QString, amount), (QString, symboles), (QString, mobile), (QString, game_room),
                  (QString, game_name), (QString, BidType), (QString, usertype), (QString, GameRoom_2),
                  (QString, NewGeneratedId), (QString, EventID))
};

/// The wallet of `mobile` after a movement, in rupees; its parts as in `ServerUserWalletDetails`.
struct ServerUserWalletDetailsNB {
    ZORVIK_FIELDS((std::optional<double>, Bonus_Cash, 0.0), (std::optional<double>, Deposit_Cash, 0.0),
                  (std::optional<double>, Wining_Cash, 0.0), (int, minimum_withdraw_amount),
                  (QString, mobile))
};

struct NextBitResponse {
    ZORVIK_FIELDS((QString, status), (QString, message), (int, rand_next),
                  (std::optional<ServerUserWalletDetailsNB>, data))
};

/// The hand dealt to one seat. `start_chal` is "D" for the dealer.
struct SavedCards {
    ZORVIK_FIELDS((QString, mobile), (QString, GameId), (QString, GameName), (QString, Card1),
                  (QString, Card2), (QString, Card3), (QString, Priority), (QString, BotType),
                  (QString, GameRoom_2), (int, Rand_next), (double, amount), (QString, NewGeneratedId),
                  (QString, start_chal))
};

/// Reports a departure from a running round; `message` is the table state.
struct PostGameExitAPIErrorDetails {
    ZORVIK_FIELDS((QString, message), (QString, Custom), (QString, Custom2), (QString, Custom3),
                  (QString, mobile), (QString, Gameroom))
};

struct FairPlayResponse {
    struct Data {
        ZORVIK_FIELDS((bool, isFair))
    };
    ZORVIK_FIELDS((int, status), (QString, message), (std::optional<Data>, data))
};

/// The players online at the tier whose boot is `total_amount`.
struct OnlinePlayerList {
    ZORVIK_FIELDS((int, Activeuser), (double, total_amount))
};

struct OnlinePlayerDetails {
    ZORVIK_FIELDS((int, status), (int, ismaintenance), (std::optional<Addversion>, version),
                  (QString, RAF_SMS), (QString, RAF_Whatsapp), (QList<OnlinePlayerList>, data),
                  (QList<boot_challimited>, data_2))
};

} // namespace zorvik
