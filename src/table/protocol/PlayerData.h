/*
 * Defines the record of one seat and the short tests on it that combine its type, its flags and
 * its combination.
 */
#pragma once

#include "table/cards/CardCombination.h"

namespace zorvik {

// Decoding accepts the range from the first name to the last, so a type added outside these two
// would be refused.
enum class ePlayerType { Empty, Bot, PlayerStartGame, PlayerInRoom, PlayerOutOfLimit };

/// One seat, as every client keeps it. `IsLocalPlayer` means "holds the turn" and `_DeviceID` is the user id.
struct PlayerData {
    // A record is accepted only with exactly three entries in currentCards; cards not yet dealt
    // are blanks, not a shorter list.
    ZORVIK_FIELDS((ePlayerType, playerType), (eCombination, currentCombination), (double, Money),
                  (double, Chips), (int, step), (double, currentBootPlayer), (double, experience),
                  (bool, IsDoubleBoot), (bool, IsSeenCard), (bool, IsLocalPlayer), (bool, isSideShow),
                  (bool, isSentSideShow), (bool, IsPacked), (QString, NamePlayer), (QString, _MobileNumber),
                  (int, _RandNext), (QString, _Email), (QString, _DeviceID), (QString, _DistributionId),
                  (QString, _Gender), (Hand, currentCards), (int, BlindCount), (bool, IsBot),
                  (bool, IsFinished), (double, AndarBet), (double, BaharBet), (int, AvatarPic),
                  (QString, uploadPic), (double, _CurrentTimer), (bool, isPlayerActive), (bool, isDisconnect),
                  (bool, isDestroyed), (bool, isPause), (int, _Moves))

    bool isInGame() const { return playerType == ePlayerType::PlayerStartGame; }
    // A packed seat still counts as in the game, but no longer as in the hand.
    bool isInHand() const { return isInGame() && !IsPacked; }
    bool hasHand() const { return currentCombination != eCombination::Empty; }
    bool isAskedForSideShow() const { return isSideShow && !isSentSideShow; }
};

} // namespace zorvik
