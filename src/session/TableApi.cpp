/*
 * Reports a table's events to the backend: players entering and leaving, bets and dealt cards, and
 * also asks for computer players. Calls for the signed-in user fill in `UserId` and mostly hand
 * over to a variant that takes any id. Entries and exits are requests with an optional callback,
 * cards and exit errors are plain reports without one, and bets go through the outbox. The table
 * name is read from the shared `TableChoice` at the moment of each call, so the choice must be in
 * place before a player enters and stay until the exit is sent.
 */
#include "session/TableApi.h"

#include "platform/engine/Format.h"
#include "session/RestClient.h"
#include "session/StaticValues.h"
#include "session/TableChoice.h"
#include "session/UserMirror.h"

namespace zorvik {
namespace {

constexpr Endpoint<GameEnterResponse> GameEnterAPI{"POST", "/api/enter_game"};
constexpr Endpoint<BotEnterResponse> BotEnterAPI{"POST", "/api/getbot"};
constexpr Endpoint<GameExitResponse> GameExitAPI{"POST", "/api/gameexist"};
constexpr Endpoint<FairPlayResponse> FairPlayAPI{"GET", ""};
constexpr auto SavedCardsAPI = "/api/save_carduser";
constexpr auto GameExitErrorAPI = "/api/geterror";

} // namespace

// Only references are kept, so the objects passed in must outlive this one. A later change to the
// session values or the table choice therefore shows in the next request.
TableApi::TableApi(RestClient& rest, NextBetOutbox& outbox, const StaticValues& values,
                   const TableChoice& choice, UserMirror& user)
    : rest_(rest), outbox_(outbox), values_(values), choice_(choice), user_(user) {}

// Fills in what the entry of a player and the request for computer players have in common.
// `Details` may be any record with fields of these names; what only one of them has, such as
// `howManyBot`, is added by the caller. The three amounts travel as text.
template <class Details>
Details TableApi::enterDetails(const QString& id, double boot, double chaalLimit, double potLimit,
                               const QString& tableId, const QString& userType,
                               const QString& roundId) const {
    Details details;
    details.game_name = tableName(choice_.currentTable);
    details.game_room = choice_.FullRoomName;
    details.bitamount = general(boot);
    details.mobile = id;
    details.PotLimit = general(potLimit);
    details.MaxChaal = general(chaalLimit);
    details.TableId = tableId;
    details.usertype = userType;
    details.BidType = "Start";
    details.NewGeneratedId = roundId;
    return details;
}

// Enters the signed-in user, taking the id from the session state.
void TableApi::CallGameEnter(double boot, double chaalLimit, double potLimit, const QString& tableId,
                             const QString& userType, OnReply<GameEnterResponse> callback,
                             const QString& roundId) {
    // This way out never calls back, so a caller must not wait for the answer unless the room name
    // is set.
    if (choice_.FullRoomName.isEmpty())
        return;
    // The request goes out for every user type; for one other than "P" only the answer is dropped.
    rest_.send(GameEnterAPI,
               enterDetails<GameEnterDetails>(values_.UserId, boot, chaalLimit, potLimit, tableId, userType,
                                              roundId),
               RestClient::deliverTo(userType == "P" ? callback : nullptr));
}

// Same request as for a person, but under the bot's own id.
void TableApi::CallGameEnterForBotOnly(const QString& botId, double boot, double chaalLimit, double potLimit,
                                       const QString& tableId, const QString& userType,
                                       OnReply<GameEnterResponse> callback, const QString& roundId) {
    if (choice_.FullRoomName.isEmpty())
        return;
    // The lambda holds copies of the id, type and callback, since the answer can come after the
    // caller's references are gone.
    rest_.send(GameEnterAPI,
               enterDetails<GameEnterDetails>(botId, boot, chaalLimit, potLimit, tableId, userType, roundId),
               [botId, userType, callback](Outcome<GameEnterResponse> outcome) {
                   // Replaces the backend's message even when the request failed, so that a caller
                   // entering several bots can tell whose answer this is.
                   outcome.reply.message = botId;
                   if (callback && userType == "B")
                       callback(outcome.reply);
               });
}

// The request is made in the signed-in user's name, although the seats are meant for computer
// players.
void TableApi::CallBotEnter(double boot, double chaalLimit, double potLimit, const QString& tableId,
                            const QString& userType, OnReply<BotEnterResponse> callback,
                            const QString& roundId, int howManyBot) {
    if (choice_.FullRoomName.isEmpty())
        return;
    auto details =
        enterDetails<BotEnterDetails>(values_.UserId, boot, chaalLimit, potLimit, tableId, userType, roundId);
    // The only field that `enterDetails` does not fill, because the plain entry has no such count.
    details.howManyBot = howManyBot;
    rest_.send(BotEnterAPI, details, RestClient::deliverTo(userType == "P" ? callback : nullptr));
}

void TableApi::CallGameExit(const QString& userType, OnReply<GameExitResponse> callback) {
    CallGameExitForBotOnly(values_.UserId, userType, std::move(callback));
}

// Serves persons and bots alike: unlike the entry calls, it passes the answer on whatever the user
// type is.
void TableApi::CallGameExitForBotOnly(const QString& botId, const QString& userType,
                                      OnReply<GameExitResponse> callback) {
    if (choice_.FullRoomName.isEmpty())
        return;
    rest_.send(GameExitAPI, GameExitDetails{choice_.FullRoomName, "close", botId, userType},
               RestClient::deliverTo(std::move(callback)));
}

// Only builds the record and sends nothing, so a seat can prepare its bet and hand it to
// `postSeatBet`. Room, round and event id come from the caller; the table name alone is taken from
// the current choice. Designated initialisers must follow the order in which `NextBit` declares
// its fields.
NextBit TableApi::makeNextBit(const QString& id, double amount, const QString& room, const QString& sign,
                              const QString& bidType, const QString& userType, const QString& roundCounter,
                              const QString& roundId, const QString& eventId) const {
    return {.amount = general(amount),
            .symboles = sign,
            .mobile = id,
            .game_room = room,
            .game_name = tableName(choice_.currentTable) + " : Next Bit",
            .BidType = bidType,
            .usertype = userType,
            .GameRoom_2 = roundCounter,
            .NewGeneratedId = roundId,
            .EventID = eventId};
}

// Built from its arguments alone, so repeating the same event gives the same id: round "R7",
// player "U1" and event "Start" make "R7/U1/Start".
QString TableApi::eventId(const QString& roundId, const QString& id, const QString& event) {
    return roundId + '/' + id + '/' + event;
}

void TableApi::CallUpdateAmount2(double amount, const QString& room, const QString& sign,
                                 const QString& bidType, const QString& userType, const QString& roundCounter,
                                 const QString& roundId) {
    CallUpdateAmountForDestroyCallByMaster(values_.UserId, amount, room, sign, bidType, userType,
                                           roundCounter, roundId);
}

// The event id depends on the bid type: in round "R7", "Worst_2" gives "R7/Worst_" whoever reports
// it, while "Start" from "U1" gives "R7/U1/Start". The record itself still carries the full bid
// type and the reporter's id.
void TableApi::CallUpdateAmountForDestroyCallByMaster(const QString& id, double amount, const QString& room,
                                                      const QString& sign, const QString& bidType,
                                                      const QString& userType, const QString& roundCounter,
                                                      const QString& roundId) {
    // A lost pot is the round's, not the reporter's: a second master reports the same event.
    const QString event = bidType.startsWith("Worst_") ? roundId + "/Worst_" : eventId(roundId, id, bidType);
    // Without a seat to hear it, the answer goes to the session's wallet when it is the user's own.
    outbox_.post(NextBetOutbox::Route::Base,
                 makeNextBit(id, amount, room, sign, bidType, userType, roundCounter, roundId, event));
}

// The bet must be complete, event id included, as nothing is added here. It takes the host route,
// whereas the amount updates above take the base route.
void TableApi::postSeatBet(const NextBit& bet, NextBetOutbox::Answered answered, NextBetOutbox::Kept kept) {
    outbox_.post(NextBetOutbox::Route::Host, bet, std::move(answered), std::move(kept));
}

// The dealer is recognised by comparing `dealerId` with the session's `UserId`, so both must be in
// the same form.
void TableApi::CallSavedCards(const QString& room, const QString& card1, const QString& card2,
                              const QString& card3, const QString& combination, const QString& userType,
                              const QString& roundCounter, int randNext, double boot, const QString& roundId,
                              const QString& dealerId) {
    CallSavedCardsForBotOnly(values_.UserId, room, card1, card2, card3, combination, userType, roundCounter,
                             randNext, boot, roundId, dealerId);
}

// Reports one hand of three cards with its combination and the boot. The player whose id equals
// `dealerId` is marked "D" and the others get an empty mark. There is no check for an empty room
// here, and no callback tells the caller how the report went.
void TableApi::CallSavedCardsForBotOnly(const QString& botId, const QString& room, const QString& card1,
                                        const QString& card2, const QString& card3,
                                        const QString& combination, const QString& userType,
                                        const QString& roundCounter, int randNext, double boot,
                                        const QString& roundId, const QString& dealerId) {
    rest_.report("POST", SavedCardsAPI,
                 SavedCards{.mobile = botId,
                            .GameId = room,
                            .GameName = tableName(choice_.currentTable),
                            .Card1 = card1,
                            .Card2 = card2,
                            .Card3 = card3,
                            .Priority = combination,
                            .BotType = userType,
                            .GameRoom_2 = roundCounter,
                            .Rand_next = randNext,
                            .amount = boot,
                            .NewGeneratedId = roundId,
                            .start_chal = botId == dealerId ? "D" : ""});
}

// The values are matched to the record by position, so their order here must follow its
// declaration.
void TableApi::GameExitErrorDetailsAPICall(const QString& message, const QString& custom,
                                           const QString& custom2, const QString& custom3, const QString& id,
                                           const QString& roundId) {
    rest_.report("POST", GameExitErrorAPI,
                 PostGameExitAPIErrorDetails{message, custom, custom2, custom3, id, roundId});
}

// The address is taken by value because the coroutine keeps its own copy across the wait, where a
// reference could dangle.
Routine TableApi::CheckFairPlay(QString address) {
    Answer<Outcome<FairPlayResponse>> answer;
    rest_.request(FairPlayAPI, address, {}, answer.callback());
    const Outcome<FairPlayResponse> outcome = co_await answer;
    // A reply replaces the stored answer and a missing record clears it. After any other fault the
    // previous answer stays, so a failed request does not wipe out what was known.
    if (outcome.fault == RequestFault::None)
        FPResponse = outcome.reply;
    else if (outcome.fault == RequestFault::NoRecord)
        FPResponse.reset();
}

} // namespace zorvik
