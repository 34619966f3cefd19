/*
 * Defines the one record through which clients share the state of a round. SyncRoom carries it as
 * JSON text, and decoding refuses the whole record if a checked amount, counter or card is out of
 * range.
 */
#pragma once

#include "table/cards/CardData.h"

namespace zorvik {

/// The state of the round. The master owns it and broadcasts it whole; the `IsCurrent...` fields describe
/// the seat that was last given the turn.
struct ManagerInfo {
    // In Andar Bahar, CurrentGameStep goes from 0 before the joker through 1 and 2 for the two
    // betting stages to 3 while cards are dealt to match. JokerCard is "no card" until it is
    // drawn, and each pile keeps the order of dealing.
    ZORVIK_FIELDS((int, currentPlayerStep), (int, currentPlayerStepID), (int, currentChance),
                  (int, currentBotHand), (double, totalPot), (double, currentStake), (bool, isStartedGame),
                  (bool, isGivingCards), (bool, isNextGameTimer), (bool, isCheckOnWin), (int, isGivingBoot),
                  (int, isNextGameTimerValue), (int, WhichPlayerChanceState), (int, playerIdStartedSideShow),
                  (bool, isChaalPlayer), (bool, isChaalPlayerUpdateBoot), (int, CurrentGameStep),
                  (CardData, JokerCard), (QList<CardData>, AndarCards), (QList<CardData>, BaharCards),
                  (double, isChaalPlayerUpdateBootAmount), (bool, isSideShowReceiver),
                  (int, playerIdRecievedSideShow), (QString, playerIdRecievedSideShowDeviceId),
                  (QString, playerIdRecievedSideShowName), (QString, AllSeatIds), (int, GameRoom_2),
                  (QString, CurrentRoomID), (QString, CurrentDIcon), (QString, IsCurrentIndex),
                  (bool, isCurrentSideShow), (bool, isCurrentSentSideShow), (bool, IsCurrentPacked),
                  (QString, IsCurrentNamePlayer), (QString, _IsCurrentMobileNumber), (bool, IsCurrentBot),
                  (bool, IsCurrentSeenCard), (bool, IsCurrentHost), (bool, IsCurrentPlayerDisconnected),
                  (double, IsCurrentTimer), (bool, IsCurrentLocalPlayer), (bool, IsCurrentPlayerDestroyed),
                  (bool, IsCurrentPlayerPause))
};

} // namespace zorvik
