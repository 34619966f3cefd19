#pragma once

#include "session/Endpoint.h"
#include "session/records/WalletRecords.h"

namespace zorvik {

class NextBetOutbox;
class RestClient;
class ServerConfig;
class StaticValues;
class UserMirror;

/// The rupee wallet at the backend: its balance, its histories and withdrawals.
class WalletApi {
public:
    WalletApi(RestClient& rest, StaticValues& values, UserMirror& user, ServerConfig& config,
              NextBetOutbox& nextBets);

    /// The answer goes into the session state, which raises `walletChanged`; then `refreshed` is called.
    void GetUserWalletDetails(const QString& userId, std::function<void()> refreshed = {});
    /// The same for the signed-in user.
    void RefreshCoins();

    /// Pages count from 1.
    struct Page {
        int pageIndex;
        int pageSize;
    };
    // `GetDepositDetails(id, WalletApi::Page{2, 12}, callback)`; without a page the backend chooses.
    void GetDepositDetails(const QString& userId, std::optional<Page> page,
                           OnReply<zorvik::GetDepositDetails> callback);
    void GetWithdrawDetails(const QString& userId, std::optional<Page> page,
                            OnReply<zorvik::GetWithdrawDetails> callback);
    void GetBonusDetails(const QString& userId, std::optional<Page> page,
                         OnReply<zorvik::GetBonusDetails> callback);
    void GetReferDetails(const QString& userId, std::optional<Page> page,
                         OnReply<zorvik::GetReferDetails> callback);

    /// An accepted withdrawal has updated the wallet by the time it calls back. It goes once the next bets
    /// of its wallet have been answered: the backend would take it from the stakes that wait there.
    void GameWithdrawDetailsAPICall(const WithdrawRefundDetails& withdrawal,
                                    OnReply<WithdrawRefundDetailsResponse> callback);
    void CallBonusCode(OnReply<BonusCodeResult> callback);
    /// The hands cut off before they ended that hold the user's stakes, or gave them back lately.
    void GetHeldStakes(const QString& userId, OnReply<HeldStakesResponse> callback);

private:
    void apply(const ServerUserWalletDetails& wallet);

    RestClient& rest_;
    StaticValues& values_;
    UserMirror& user_;
    ServerConfig& config_;
    NextBetOutbox& nextBets_;
};

} // namespace zorvik
