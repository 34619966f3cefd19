/*
 * Stakes a computer player's money at the backend through two requests, the second sent from the
 * reply to the first. The first, over the given Http, borrows one bot for the room; the second
 * books a bet in that bot's name through the session's table API. The caller's callback runs from
 * the answer to the bet, so nothing has been staked when the function returns.
 */
#include "tests/support/ComputerStake.h"

#include "platform/engine/Json.h"

namespace zorvik::test {

void stakeForAComputerPlayer(Http& http, PlayerSave& session, double amount, const QString& room,
                             const QString& round, std::function<void()> staked) {
    // The backend gives a computer player twice the pot limit of the lobby's table.
    const BotEnterDetails ask{.game_name = "Standard",
                              .game_room = room,
                              .bitamount = "0.5",
                              .mobile = session.newID(),
                              .PotLimit = "512",
                              .MaxChaal = "64",
                              .TableId = "T",
                              .usertype = "P",
                              .BidType = "Start",
                              .NewGeneratedId = round,
                              .howManyBot = 1};
    // The session is captured by reference and must outlive both requests; the amount, room, round
    // and callback are copied.
    http.send({"POST",
               session.rest.hostAddress("/api/getbot"),
               json::write(ask),
               {{"Content-Type", "application/json"}}},
              [&session, amount, room, round, staked](const HttpResponse& lent) {
                  const auto reply = json::read<BotEnterResponse>(lent.body);
                  // Taking value(0) instead of indexing means an empty list gives a default entry,
                  // and so an empty id.
                  const QString bot = reply ? reply->data.value(0).mobile : QString();
                  session.table.postSeatBet(session.table.makeNextBit(bot, amount, room, "-", "Chaal", "B",
                                                                      "1", round,
                                                                      TableApi::eventId(round, bot, "S0")),
                                            [staked](const auto&...) { staked(); });
              });
}

} // namespace zorvik::test
