/*
 * Presents one chair: who sits there, the balance, bets, cards, status and timer ring. A sitter is
 * bound by Init() at once or by WaitForSomeSecondsToInit() with a delayed display, and
 * showPlayer() copies the data into the shown values. The chair does not own the sitter; it
 * watches the sitter's object and empties itself when that is destroyed. Chip and card flights, as
 * well as requests such as seeing the cards, leave as signals. Delayed steps are kept as tasks, so
 * that a newer state can cancel them.
 */
#include "table/view/PlayerUI.h"

#include "platform/device/Platform.h"
#include "platform/engine/Format.h"
#include "platform/engine/Random.h"
#include "platform/media/Pictures.h"
#include "platform/net/Address.h"
#include "platform/storage/Settings.h"
#include "table/protocol/TableInfo.h"
#include "table/view/TableSounds.h"

namespace zorvik {

namespace {

constexpr double betFlightSeconds = 0.5;
constexpr double winDelaySeconds = 0.5;
constexpr double winFlightSeconds = 0.8;
constexpr double bubbleSeconds = 4;
constexpr int longestShownText = 200;

/// Somebody else's text as one short line.
QString oneLine(const QString& text) {
    // Cuts first and tidies afterwards, so the work stays bounded for a long text. Line breaks and
    // runs of spaces become single spaces, and the ends are trimmed.
    return text.left(longestShownText).simplified();
}

// Where the game backend keeps the players' own pictures.
QString avatarFolder(const Settings& settings) {
    const QString base = settings.text("backend/base_address");
    // Joins with exactly one slash, whether or not the configured address ends in one.
    return base + (base.endsWith('/') ? "avatars/" : "/avatars/");
}

} // namespace

PlayerUI::PlayerUI(Platform& platform, TableSounds& sounds, eTable kind, int idOrder)
    : Component(platform.scheduler), ring(platform.scheduler), random_(platform.random), http_(platform.http),
      sounds_(sounds), avatars_(avatarFolder(platform.settings)), kind_(kind), idOrder_(idOrder) {
    setObjectName(QString("Chair%1").arg(idOrder));
    for (CardSlot*& card : cards_)
        card = new CardSlot(platform.scheduler, this);
    SeeButton.onClick([this] { onSeeButton(); });
    AvatarButton.onClick([this] { sounds_.OnPlayerSound(); });
    connect(&ring, &TimerRing::expired, this, &PlayerUI::onRingExpired);
    connect(&ring, &TimerRing::runningChanged, this, [this] {
        if (ring.running)
            return;
        askedBy = "";
        // Only the chair that started the ticking stops the sound; the exchange makes that happen
        // once per run.
        if (std::exchange(ticking_, false))
            sounds_.OnForceStopSound();
    });
}

void PlayerUI::EnableSlot(int position) {
    if (position >= 0 && position < chairCount)
        MyPositionID = position;
}

void PlayerUI::Init(Sitter& player) {
    // The first sitter keeps the chair: a call while one is bound changes nothing.
    if (player_)
        return;
    bind(&player);
    showPlayer();
}

// The chair is taken at once and only the display waits, so Init() does nothing in the meantime.
// If the sitter goes or is replaced, bind() cancels the wait, and the delayed call can rely on
// player_.
void PlayerUI::WaitForSomeSecondsToInit(Sitter& player) {
    bind(&player);
    delayedInit_ = after(random_.Range(1.5, 2.5), [this] { InitUIAfterSomeSeconds(); });
}

void PlayerUI::InitUIAfterSomeSeconds() {
    // A bot stays bound, but is neither shown nor marked active by this path.
    if (player_->data().IsBot)
        return;
    showPlayer();
    player_->data().isPlayerActive = true;
    emit activated();
}

void PlayerUI::bind(Sitter* player) {
    // The old connection goes first; otherwise the destruction of a former sitter would empty the
    // chair under the new one. The counter below lets a running download notice that the chair has
    // changed hands.
    disconnect(departure_);
    delayedInit_.cancel();
    ++binding_;
    player_ = player;
    if (!player)
        return;
    departure_ = connect(&player->object(), &QObject::destroyed, this, [this] {
        // Set to null before ClearUI(), whose refresh would otherwise read the balance of a
        // destroyed sitter.
        player_ = nullptr;
        ClearUI(0);
    });
}

void PlayerUI::showPlayer() {
    const PlayerData& data = player_->data();
    ring.stop();
    userId = data._DeviceID;
    playerName = oneLine(data.NamePlayer);
    isComputer = data.IsBot;
    isFaded = false;
    isDealer = false;
    isWinner = false;
    showAvatar(data);
    RefreshCoinsValue();
    SetInfoEmpty();
    GameActive = true;

    // A seat that is between two hands, or waits for the deal, has no cards to show.
    if (!player_->gameStarted() || !data.isInGame())
        return;
    // Lands the cards without a flight, since they were dealt before this display began.
    for (int n = 0; n < cardsInHand; ++n) {
        if (!isEmptyCard(data.currentCards.value(n)))
            cards_[n]->land();
    }
    if (data.IsPacked)
        SetPacked();
}

void PlayerUI::showAvatar(const PlayerData& data) {
    const bool isBuiltIn = data.AvatarPic >= 0 && data.AvatarPic < builtInAvatarCount;
    // An uploaded picture gives -1. Without one, a number outside the built-in range becomes 0, so
    // -3 shows avatar 0.
    avatarIndex = !data.uploadPic.isEmpty() ? -1 : isBuiltIn ? data.AvatarPic : 0;
    avatar.image = {};
    avatar.broken = !data.uploadPic.isEmpty() && !isFileIn(data.uploadPic, avatars_);
    // Cleared for the new sitter, or a download begun for the former one would block this one.
    onceDownloadImage_ = false;
    CallOnceInFrame(data.uploadPic);
}

void PlayerUI::CallOnceInFrame(const QString& imageUrl) {
    // The address comes from another player, who must learn nothing from it of who looked and when: only the
    // game backend's own avatars are fetched.
    if (!isFileIn(imageUrl, avatars_) || std::exchange(onceDownloadImage_, true))
        return;
    // The binding is captured by value, and a picture that arrives after a change of sitter is
    // dropped.
    downloadPicture(http_, imageUrl, guard([this, binding = binding_](const QImage& picture, const QString&) {
                        if (binding != binding_)
                            return;
                        // A failed download gives a null picture and lowers the flag, so that a
                        // later call can try again.
                        onceDownloadImage_ = !picture.isNull();
                        avatar.image = picture;
                    }));
}

void PlayerUI::SetIsFull(bool full) {
    isFull_ = full;
    if (full)
        return;
    ring.stop();
    SeeButton.SetActive(false);
}

// With 0 the chair is given up; with another value the display goes blank but the sitter stays
// bound.
void PlayerUI::ClearUI(int where) {
    ReloadUI();
    if (where == 0) {
        bind(nullptr);
        isFull_ = false;
    }
    // From here on the fields are blanked after ReloadUI(), which fills in the balance again while
    // a sitter is bound.
    GameActive = false;
    userId = "";
    playerName = "";
    balance = "";
    isComputer = false;
    avatarIndex = -1;
    avatar.image = {};
    avatar.broken = false;
    MessageBubble.SetActive(false);
}

// Dims the chair without unbinding the sitter; name and picture stay.
void PlayerUI::PlayerEmpty() {
    StopStep();
    SetInfoEmpty();
    balance = "";
    stake = "";
    isDealer = false;
    isFaded = true;
}

void PlayerUI::ReloadUI() {
    ring.stop();
    ClearCards();
    SetInfoEmpty();
    RefreshCoinsValue();
    stake = "";
    isPacked = false;
    isWinner = false;
    isDealer = false;
}

void PlayerUI::RefreshCoinsValue() {
    // The shown balance is now the sitter's own, and a pending win would later overwrite it with
    // an older figure.
    winningsArrive_.cancel();
    balance = player_ ? f2(kind_ == eTable::Free ? player_->data().Chips : player_->data().Money) : "";
    andarBet = player_ ? player_->data().AndarBet : 0;
    baharBet = player_ ? player_->data().BaharBet : 0;
}

void PlayerUI::SetCard(const CardData& card, int numCard, bool staticCard) {
    if (numCard >= 0 && numCard < cardsInHand)
        cards_[numCard]->set(card, staticCard);
}

void PlayerUI::PackedCards() {
    cardsGone_.cancel();
    // The cards stay in place until their flight to the pot has ended, half a second later.
    cardsGone_ = after(betFlightSeconds, [this] { ClearCards(); });
    emit cardsToPot(betFlightSeconds);
}

void PlayerUI::ClearCards() {
    // Cancels a clearing still pending from PackedCards(), which could otherwise wipe cards dealt
    // after this call.
    cardsGone_.cancel();
    for (CardSlot* card : cards_)
        card->clear();
}

void PlayerUI::SetCardsAgain() {
    for (CardSlot* card : cards_)
        card->land();
}

// An empty chair or a bot loses the button, and a sitter with a hand in the game gets it. In the
// remaining case it stays as it was.
void PlayerUI::ActiveSeeButton() {
    if (!player_ || player_->data().IsBot)
        SeeButton.SetActive(false);
    else if (player_->data().isInGame() && player_->data().hasHand())
        SeeButton.SetActive(true);
}

void PlayerUI::onSeeButton() {
    sounds_.OnPlayerSound();
    // A press makes its sound on any chair, but the request goes out only from the own one, and
    // only while the cards are unseen.
    if (isMine() && !player_->data().IsSeenCard)
        emit seeRequested();
}

void PlayerUI::SetInfoBlind(bool isSeen) {
    if (!player_) {
        status = isSeen ? "Seen" : "Blind";
        return;
    }
    const PlayerData& data = player_->data();
    // The sitter's own flag counts too, so passing false never turns a seen hand back to "Blind".
    // Packed takes precedence over both.
    const bool seen = isSeen || data.IsSeenCard;
    status = data.IsPacked ? "Packed" : seen ? "Seen" : "Blind";
    if (isMine())
        SeeButton.SetActive(!seen && data.isInHand() && data.hasHand());
}

void PlayerUI::SetInfoEmpty() {
    status = "";
    SeeButton.SetActive(false);
}

void PlayerUI::SetPacked() {
    StopStep();
    status = "Packed";
    isPacked = true;
    isWinner = false;
    SeeButton.SetActive(false);
}

// The packed mark goes, and the status is worked out afresh from the sitter's data.
void PlayerUI::SetUnpacked() {
    isPacked = false;
    SetInfoBlind(false);
}

void PlayerUI::SetWinText() {
    StopStep();
    SetInfoEmpty();
    isPacked = false;
    isWinner = true;
}

void PlayerUI::showChat(const QString& text) {
    MessageBubble.text = oneLine(text);
    // A text of nothing but spaces is empty by now, and hides the bubble instead of showing a
    // blank one.
    MessageBubble.SetActive(!MessageBubble.text().isEmpty());
    // Without this the former message's timer would cut the new one short: messages at 0 and 3
    // seconds keep the bubble up until 7.
    hideBubble_.cancel();
    hideBubble_ = after(bubbleSeconds, [this] { MessageBubble.SetActive(false); });
    if (MessageBubble.active)
        sounds_.OnChatSound();
}

void PlayerUI::SetCurrentStep() {
    runRing(TimerRing::Kind::Turn);
}

void PlayerUI::StopStep() {
    ring.stop();
}

void PlayerUI::ForceStopStep() {
    StopStep();
    // Cleared here as well, because the ring's own handler runs only when its running state
    // changes.
    askedBy = "";
}

void PlayerUI::SetSideShow(const QString& requesterId) {
    runRing(TimerRing::Kind::SideShow);
    // Has to follow runRing(), which empties askedBy.
    askedBy = requesterId;
}

// Runs the side show ring from a fixed 6 instead of a fresh start, without the ticking sound and
// without touching askedBy.
void PlayerUI::OldCurrentSideShow() {
    ring.run(TimerRing::Kind::SideShow);
    ring.follow(6);
}

void PlayerUI::StopSideShow() {
    if (awaitsAnswer())
        ring.stop();
    // Emitted even if this chair was not awaiting an answer.
    emit sideShowClosed();
}

void PlayerUI::runRing(TimerRing::Kind kind) {
    askedBy = "";
    ring.run(kind);
    // Remembers that this chair started the sound, so the ring's handler knows to stop it.
    ticking_ = isMine();
    if (ticking_)
        sounds_.OnRunTimerSound();
}

void PlayerUI::OnCountdownTimerHasUpdated(double secondsLeft) {
    // The local player's chair and one asked for a side show follow this countdown; others ignore
    // it.
    if (player_ && (player_->data().IsLocalPlayer || player_->data().isAskedForSideShow()))
        ring.follow(secondsLeft);
}

void PlayerUI::OnCountdownTimerHasUpdated(double secondsLeft, const Sitter& holder) {
    // Meant to be called on each chair with the same holder: the holder's ring follows the time,
    // and the others stop theirs.
    if (player_ == &holder)
        ring.follow(secondsLeft);
    else
        ForceStopStep();
}

void PlayerUI::StopTime() {
    if (isMine())
        sounds_.OnStopTimerSound();
}

void PlayerUI::onRingExpired(TimerRing::Kind kind) {
    // A sitter who has left or packed has nothing to lose by running out of time.
    if (!player_ || player_->data().IsPacked)
        return;
    if (kind == TimerRing::Kind::Turn) {
        emit turnExpired();
    } else if (player_->data().isAskedForSideShow() && !player_->data().IsBot) {
        // The side show is closed before its expiry is reported. For a bot neither signal is sent.
        emit sideShowClosed();
        emit sideShowExpired();
    }
}

void PlayerUI::GiveTextMoney(eTable tableType, double currentMoney, double giveMoney) {
    if (tableType == eTable::AndarBahar || giveMoney == 0)
        return;
    // A win still on its way would replace this newer balance when it lands.
    winningsArrive_.cancel();
    balance = f2(currentMoney);
    // The own stake is on the action bar.
    stake = MyPositionID == ownPosition ? "" : f2(giveMoney);
    sounds_.OnGiveCoinsSound();
    emit chipToPot(f2(giveMoney), betFlightSeconds);
}

void PlayerUI::WinTextMoney(double currentMoney, double won) {
    if (won == 0)
        return;
    sounds_.OnGiveCoinsSound();
    winningsArrive_.cancel();
    // The balance changes when the chips arrive, 0.5 + 0.8 = 1.3 seconds from now. A later bet or
    // refresh cancels this.
    winningsArrive_ =
        after(winDelaySeconds + winFlightSeconds, [this, currentMoney] { balance = f2(currentMoney); });
    emit chipFromPot(f2(won), winDelaySeconds, winFlightSeconds);
}

} // namespace zorvik
