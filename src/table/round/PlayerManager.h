#pragma once

#include "platform/engine/Component.h"
#include "table/protocol/Procedures.h"
#include "table/round/NextBets.h"
#include "table/view/Sitter.h"

namespace zorvik {

class LocalPlayer;
class PlayerUI;
class ZeviVorudTable;

/// This client's copy of one seat object. Every copy applies the seat's procedures alike, which is what
/// lets any client take over as master.
class PlayerManager : public Component, public Sitter {
public:
    /// A move that has ended the seat's turn and that the master has yet to carry out.
    enum class Request { None, Chaal, Show };

    PlayerManager(ZeviVorudTable& table, const RoomObject& object);

    const int viewId;
    /// An actor, or 0 for a computer player.
    const int owner;
    PlayerData playerData;
    /// The seat's chair, from the moment it is seated until it leaves.
    PlayerUI* myUI = nullptr;
    NextBets bets;

    QObject& object() override { return *this; }
    PlayerData& data() override { return playerData; }
    bool IsMine() const override;
    double GetChallLimit() const override;
    bool CanIncreaseBoot() const override;
    bool sideShowAllowed() const override;
    bool gameStarted() const override;

    bool IsBotMine() const;
    bool isControlledHere() const { return IsMine() || IsBotMine(); }
    bool isSeated() const { return myUI != nullptr; }
    /// Neither seated yet nor gone.
    bool awaitsChair() const { return !myUI && !gone_; }
    int GetIdOrderUI() const;
    /// Money on a cash table, chips on every other.
    double balance() const;
    Request request() const { return request_; }
    /// The stake when the seat made its request; a look after that counts only for the turns to come.
    double stakeAsked() const { return stakeAsked_; }
    /// How many turns a computer player means to stay with this hand; drawn from the hand alone.
    int plan();

    template <class P, class... Values>
    void send(Values&&... values) {
        call(P::name, P::target, rpc::write<P>(std::forward<Values>(values)...));
    }
    template <class P>
    void sendViaServer() {
        call(P::name, RpcTarget::AllViaServer, rpc::write<P>());
    }

    /// The controller asks the master for a chair.
    void announce();
    /// The controller tells the other copies the balance.
    void shareBalance();
    void OnSeenCard();
    void OnPlayerSeenCard();
    void answerSideShow(bool accepted);
    void ShowCard() { turnCards(true); }
    /// On this client only; a packed seat's cards stay as they are.
    void turnCards(bool faceUp);
    /// Takes the master's word on whether the seat is in the hand. Messages that cross each other can make
    /// a copy judge a balance or a move differently.
    void follow(const ManagerInfo& round, int master);
    /// Gives up the chair for good.
    void vacate();

    // The procedures; SeatRouter has checked the sender and the arguments.

    void InitPLayerInManager(const PlayerData& record);
    void OnlySetPLayerDataInManager(const PlayerData& record);
    void InitTableData(const TableInfo& limits, double pot);
    void InitUI(const QString& chairName, const PlayerData& record);
    void PauseActivity();
    void UnPauseActivity();
    void Disconnect();
    void ClearFromGame();

    void SetInGame();
    void SetDealerIcon(int index, int dealerIndex);
    void GameStartAPI();
    void SetNewCards(const CardData& card, int index);
    void SetSeenCardTrue();
    void ShowCardsOpponet(const QString& name);
    void ShowCardForAll();
    void GlobalInfo(const QString& text);
    void NewChat(const QString& text, int order);
    void EndTypeChat(const QString& text);

    void StartStep(const RoomSender& sender, double stake);
    void StopStep();
    void ReplaceSideWithShow(int show);
    void UpdateBootAmount(const RoomSender& sender, double stake);
    void ChaalPlayer(const RoomSender& sender);
    void IncreaseBet(const RoomSender& sender);
    void DecreaseBet();
    void PackPlayer(const RoomSender& sender);
    void PackBot();
    void ProceedPackOnServer();
    void PackPlayerByServer();

    void CallSideShow(const RoomSender& sender);
    void ProceedCallSideShowOnServer();
    void StartSideShow(const QString& requesterName, const QString& requesterId);
    void sideShowAnswered();
    void AcceptSideShowOnlyMaster();
    void DeclineSideShowOnlyMaster();
    void PanelOff(const QString& text);

    void GiveMoney(double amount, int side, int sideTotal, const QString& reason);
    void SetTotal(double pot);
    void WinHand(double pot);
    void FirstBet(int stage);
    void FinishedTurn(int side, int add, int andar, int bahar);
    void EndAndarBaharGame(int side);

private:
    void call(const char* name, RpcTarget target, RoomValues arguments);
    /// The local controls, on the owner's copy only.
    LocalPlayer* localPlayer() const;
    void CheckAfterFiveSeconds();
    void clearHand();
    bool awaitsHand() const;
    /// In the coming hand, sitting out or out of limit.
    void placeForHand();
    void takeLastCard();
    void takeMissedMoves(const PlayerData& record);
    void applyBlindLimit();
    void raiseToSeenStake();
    void endTurn();
    void endSideShow();
    void ask(Request move);
    /// A move that reaches the copy that gave the turn, master or former master, before the room has passed
    /// that turn on came before it, where every other copy refused it.
    bool precedesGivenTurn(const RoomSender& sender) const;
    bool maySideShow() const;
    /// The others judge an owner's request with all that the room passed on before it, which may have
    /// reached the owner only after it asked.
    void judgeAsOthersDid();
    /// Undoes a request that the others never counted.
    void takeTurnBack();
    bool awaitsOwnAnswer() const;
    void changeBalance(double change);

    ZeviVorudTable& table_;
    Request request_ = Request::None;
    double stakeAsked_ = 0;
    int plan_ = 0;
    /// This client's own turns for the seat that the room has yet to pass on.
    int turnsUnpassed_ = 0;
    bool raisedOnSeeing_ = false;
    bool gone_ = false;
};

/// Keeps the copy alive, so a seat that left meanwhile is merely no longer seated.
using Seat = std::shared_ptr<PlayerManager>;

} // namespace zorvik
