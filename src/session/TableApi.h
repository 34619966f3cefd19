#pragma once

#include "platform/engine/Routine.h"
#include "session/Endpoint.h"
#include "session/NextBetOutbox.h"
#include "session/records/TableRecords.h"

namespace zorvik {

class RestClient;
class StaticValues;
class UserMirror;
struct TableChoice;

/// The table's bookkeeping with the backend. A user type is "P" for a person, "B" for a computer player.
class TableApi {
public:
    TableApi(RestClient& rest, NextBetOutbox& outbox, const StaticValues& values, const TableChoice& choice,
             UserMirror& user);

    std::optional<FairPlayResponse> FPResponse;

    // These five send nothing while `FullRoomName` is empty.

    /// Calls back only for the user type "P".
    void CallGameEnter(double boot, double chaalLimit, double potLimit, const QString& tableId,
                       const QString& userType, OnReply<GameEnterResponse> callback, const QString& roundId);
    /// Calls back only for the user type "B", with `botId` as the reply's message.
    void CallGameEnterForBotOnly(const QString& botId, double boot, double chaalLimit, double potLimit,
                                 const QString& tableId, const QString& userType,
                                 OnReply<GameEnterResponse> callback, const QString& roundId);
    /// Asks for computer players. Calls back only for the user type "P".
    void CallBotEnter(double boot, double chaalLimit, double potLimit, const QString& tableId,
                      const QString& userType, OnReply<BotEnterResponse> callback, const QString& roundId,
                      int howManyBot);
    void CallGameExit(const QString& userType, OnReply<GameExitResponse> callback = {});
    void CallGameExitForBotOnly(const QString& botId, const QString& userType,
                                OnReply<GameExitResponse> callback = {});

    // Next bets go through the outbox, which refuses one with an empty room name, and each is named by
    // `eventId`: "<round id>/<mobile>/<bid type>", but "<round id>/Worst_" for a pot that nobody won,
    // whoever reports it.

    /// Posts for the signed-in user and takes over the wallet that comes back.
    void CallUpdateAmount2(double amount, const QString& room, const QString& sign, const QString& bidType,
                           const QString& userType, const QString& roundCounter, const QString& roundId);
    void CallUpdateAmountForDestroyCallByMaster(const QString& id, double amount, const QString& room,
                                                const QString& sign, const QString& bidType,
                                                const QString& userType, const QString& roundCounter,
                                                const QString& roundId);
    NextBit makeNextBit(const QString& id, double amount, const QString& room, const QString& sign,
                        const QString& bidType, const QString& userType, const QString& roundCounter,
                        const QString& roundId, const QString& eventId) const;
    static QString eventId(const QString& roundId, const QString& id, const QString& event);
    /// A seat's own post, or one that the master makes for a seat, addressed to the host directly. With
    /// `answered`, nothing of the answer is applied: that is the seat's business (see
    /// `UserMirror::applyWallet`).
    void postSeatBet(const NextBit& bet, NextBetOutbox::Answered answered = {},
                     NextBetOutbox::Kept kept = {});

    void CallSavedCards(const QString& room, const QString& card1, const QString& card2, const QString& card3,
                        const QString& combination, const QString& userType, const QString& roundCounter,
                        int randNext, double boot, const QString& roundId, const QString& dealerId);
    void CallSavedCardsForBotOnly(const QString& botId, const QString& room, const QString& card1,
                                  const QString& card2, const QString& card3, const QString& combination,
                                  const QString& userType, const QString& roundCounter, int randNext,
                                  double boot, const QString& roundId, const QString& dealerId);
    void GameExitErrorDetailsAPICall(const QString& message, const QString& custom, const QString& custom2,
                                     const QString& custom3, const QString& id, const QString& roundId);
    /// Puts the answer into `FPResponse`. Ends however the request does: `co_await` it.
    Routine CheckFairPlay(QString address);

private:
    template <class Details>
    Details enterDetails(const QString& id, double boot, double chaalLimit, double potLimit,
                         const QString& tableId, const QString& userType, const QString& roundId) const;

    RestClient& rest_;
    NextBetOutbox& outbox_;
    const StaticValues& values_;
    const TableChoice& choice_;
    UserMirror& user_;
};

} // namespace zorvik
