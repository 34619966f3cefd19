#pragma once

#include "session/eTable.h"
#include "table/protocol/PlayerData.h"
#include "table/view/CardSlot.h"
#include "table/view/Sitter.h"
#include "table/view/TimerRing.h"

namespace zorvik {

class Http;
class Random;
class TableSounds;
struct Platform;

/// One of the five chairs; its `objectName()` is the same on every client. It holds its state once, and QML
/// lays it out for its display position.
class PlayerUI : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QList<QObject*> cards READ cardObjects CONSTANT)

public:
    PlayerUI(Platform& platform, TableSounds& sounds, eTable kind, int idOrder);

    int IdOrder() const { return idOrder_; }
    /// Null for an empty chair.
    Sitter* currentPlayer() const { return player_; }
    const CardSlot& card(int numCard) const { return *cards_.at(numCard); }
    QList<QObject*> cardObjects() const { return {cards_.begin(), cards_.end()}; }

    void EnableSlot(int position);
    void Init(Sitter& player);
    void WaitForSomeSecondsToInit(Sitter& player);
    bool GetIsFull() const { return isFull_; }
    void SetIsFull(bool full);
    /// 0 also unbinds the player.
    void ClearUI(int where);
    void NewClearUI() { ClearUI(0); }
    /// Fades the chair and takes its figures away until a player is shown again.
    void PlayerEmpty();
    void ReloadUI();
    void RefreshCoinsValue();

    void SetCard(const CardData& card, int numCard, bool staticCard);
    void ClearCards();
    void SetCardsAgain();
    void ActiveSeeButton();
    void SetInfoBlind(bool isSeen);
    void SetInfoEmpty();
    void SetPacked();
    /// The pack did not count.
    void SetUnpacked();
    void SetWinText();
    void ShowDealerIcon() { isDealer = true; }
    /// Throws the cards onto the pot.
    void PackedCards();
    /// Downloads the avatar unless that is under way or done.
    void CallOnceInFrame(const QString& imageUrl);
    void showChat(const QString& text);

    void SetCurrentStep();
    void StopStep();
    /// Also takes the side-show marker away.
    void ForceStopStep();
    void SetSideShow(const QString& requesterId);
    /// The shorter count for an answer: six seconds.
    void OldCurrentSideShow();
    void StopSideShow();
    /// Progress of the turn ring, 0 to 2.
    float currentTimer() const { return awaitsTurn() ? ring.progress() : 0; }
    /// The turn or answer time is still running, its second of grace included.
    bool awaitsTurn() const { return ring.kind() == TimerRing::Kind::Turn; }
    bool awaitsAnswer() const { return ring.kind() == TimerRing::Kind::SideShow; }
    void OnCountdownTimerHasUpdated(double secondsLeft);
    /// The countdown is that of `holder`: its ring follows, and any other stops.
    void OnCountdownTimerHasUpdated(double secondsLeft, const Sitter& holder);
    void StopTime();

    void GiveTextMoney(eTable tableType, double currentMoney, double giveMoney);
    void WinTextMoney(double currentMoney, double won);

    /// The display position, 0 to 4; -1 until the chairs have been turned.
    ZORVIK_VALUE(int, MyPositionID, -1)
    /// A player is bound and shown.
    ZORVIK_VALUE(bool, GameActive)
    ZORVIK_VALUE(QString, userId)
    ZORVIK_VALUE(QString, playerName)
    ZORVIK_VALUE(bool, isComputer)
    /// A built-in picture, or -1 for the default one; `avatar` covers it once it has been downloaded.
    ZORVIK_VALUE(int, avatarIndex, -1)
    ZORVIK_CONTROL(Picture, avatar)
    ZORVIK_VALUE(QString, balance)
    /// The last bet; empty when it isn't shown.
    ZORVIK_VALUE(QString, stake)
    /// "Blind", "Seen", "Packed" or empty.
    ZORVIK_VALUE(QString, status)
    ZORVIK_VALUE(bool, isPacked)
    ZORVIK_VALUE(bool, isWinner)
    ZORVIK_VALUE(bool, isDealer)
    ZORVIK_VALUE(bool, isFaded)
    ZORVIK_VALUE(double, andarBet)
    ZORVIK_VALUE(double, baharBet)
    /// The user id of the player whose side show this chair has to answer.
    ZORVIK_VALUE(QString, askedBy)
    ZORVIK_CONTROL(Label, MessageBubble, Shown::No)
    ZORVIK_CONTROL(Button, SeeButton, "See", Shown::No)
    ZORVIK_CONTROL(Button, AvatarButton)
    ZORVIK_MEMBER(zorvik::TimerRing, ring)

signals:
    /// The owner pressed the see button while blind.
    void seeRequested();
    /// The delayed binding has made the player active.
    void activated();
    /// Raised on every client: an unpacked player let the turn run out.
    void turnExpired();
    /// Raised on every client: a human receiver left a side show unanswered.
    void sideShowExpired();
    /// The question that this chair was asked is over, one way or another.
    void sideShowClosed();

    void cardsToPot(double seconds);
    void chipToPot(const QString& amount, double seconds);
    void chipFromPot(const QString& amount, double delay, double seconds);

private:
    void bind(Sitter* player);
    void showPlayer();
    void InitUIAfterSomeSeconds();
    void showAvatar(const PlayerData& data);
    void onSeeButton();
    void runRing(TimerRing::Kind kind);
    void onRingExpired(TimerRing::Kind kind);
    bool isMine() const { return player_ && player_->IsMine(); }

    Random& random_;
    Http& http_;
    TableSounds& sounds_;
    /// Where the game backend keeps its players' pictures.
    const QString avatars_;
    const eTable kind_;
    const int idOrder_;
    std::array<CardSlot*, cardsInHand> cards_;
    Sitter* player_ = nullptr;
    QMetaObject::Connection departure_;
    /// Tells a download for the present player from one for an earlier one.
    int binding_ = 0;
    bool onceDownloadImage_ = false;
    bool isFull_ = false;
    bool ticking_ = false;
    Task delayedInit_, winningsArrive_, hideBubble_, cardsGone_;
};

} // namespace zorvik
