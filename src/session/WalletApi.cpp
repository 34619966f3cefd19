/*
 * Sends the wallet requests to the backend and carries the answers either into the session or to
 * the caller. Answers that hold a balance, from a refresh or a withdrawal, go through apply(),
 * which hands the parts to UserMirror, but only while the user who asked is still signed in.
 * Histories, held stakes and the bonus code go to the callback alone and leave the session's
 * wallet as it is. A withdrawal also waits for NextBetOutbox before it is sent.
 */
#include "session/WalletApi.h"

#include "platform/net/Address.h"
#include "session/NextBetOutbox.h"
#include "session/RestClient.h"
#include "session/ServerConfig.h"
#include "session/StaticValues.h"
#include "session/UserMirror.h"

#include <cmath>

namespace zorvik {
namespace {

constexpr FailureReply reason = FailureReply::reason();

// The GET paths end in an open "mobile=", so whatever is appended must already be percent-encoded.
constexpr Endpoint<ServerUserWalletResponse> GetUserWalletAPI{"GET", "/api/userWalletUpdate?mobile="};
constexpr Endpoint<GetDepositDetails> GetDepositDetailsAPI{"GET", "/api/getdepositdetails?mobile="};
constexpr Endpoint<GetWithdrawDetails> GetWithdrawDetailsAPI{"GET", "/api/getwithdrawdetials?mobile="};
constexpr Endpoint<GetBonusDetails> GetBonusDetailsAPI{"GET", "/api/getbonusdetails?mobile="};
constexpr Endpoint<GetReferDetails> GetReferDetailsAPI{"GET", "/api/getreferdetails?mobile="};
constexpr Endpoint<WithdrawRefundDetailsResponse> WithdrawRefundAPI{"POST", "/api/refund", reason, reason,
                                                                    reason};
constexpr Endpoint<HeldStakesResponse> HeldStakesAPI{"GET", "/api/openrounds?mobile="};
constexpr Endpoint<BonusCodeResult> CheckBonusCodeAPI{
    "POST", "/api/get_banner", reason, {"Format Error"}, reason};

// User "42" with Page{2, 12} gives "42&&pageIndex=2&&PageS=12"; without a page the result is just
// "42".
QString historyQuery(const QString& userId, std::optional<WalletApi::Page> page) {
    QString query = percentEncoded(userId);
    // The numbers are filled in before the text joins the id. An encoded id can contain "%2B", and
    // arg() on the joined string would take its "%2" for a marker.
    if (page)
        query += QString("&&pageIndex=%1&&PageS=%2").arg(page->pageIndex).arg(page->pageSize);
    return query;
}

} // namespace

WalletApi::WalletApi(RestClient& rest, StaticValues& values, UserMirror& user, ServerConfig& config,
                     NextBetOutbox& nextBets)
    : rest_(rest), values_(values), user_(user), config_(config), nextBets_(nextBets) {}

// `refreshed` runs only after a wallet has been applied. On a failure, an answer without data or a
// change of user it is not called, so nothing may depend on it to end a wait. The check compares
// the signed-in user at the call and at the answer, not `userId`.
void WalletApi::GetUserWalletDetails(const QString& userId, std::function<void()> refreshed) {
    rest_.get(GetUserWalletAPI, percentEncoded(userId),
              [this, asker = values_.UserId, refreshed](const auto& outcome) {
                  const ServerUserWalletResponse& reply = outcome.reply;
                  // After a logout the answer would show the next user this one's balance.
                  if (!outcome.succeeded || !reply.data || asker != values_.UserId)
                      return;
                  if (const std::optional<double> deposit = reply.data->Deposit_Cash)
                      values_.Wallet_Deposit_Cash = *deposit;
                  // Version and maintenance state are set before apply(), so they are in place
                  // when the new balance is handed on. An answer without a wallet changes neither.
                  config_.InWalletSetVersion(reply.version);
                  config_.InWalletRAF(reply.RAF_SMS, reply.RAF_Whatsapp, reply.ismaintenance);
                  apply(*reply.data);
                  if (refreshed)
                      refreshed();
              });
}

void WalletApi::RefreshCoins() {
    GetUserWalletDetails(values_.UserId);
}

void WalletApi::GetHeldStakes(const QString& userId, OnReply<HeldStakesResponse> callback) {
    rest_.get(HeldStakesAPI, percentEncoded(userId), RestClient::deliverTo(std::move(callback)));
}

// The return type of the callback needs `zorvik::`, because inside the class the plain name means
// this method and not the record. The same holds for the three histories below.
void WalletApi::GetDepositDetails(const QString& userId, std::optional<Page> page,
                                  OnReply<zorvik::GetDepositDetails> callback) {
    rest_.get(GetDepositDetailsAPI, historyQuery(userId, page), RestClient::deliverTo(std::move(callback)));
}

void WalletApi::GetWithdrawDetails(const QString& userId, std::optional<Page> page,
                                   OnReply<zorvik::GetWithdrawDetails> callback) {
    rest_.get(GetWithdrawDetailsAPI, historyQuery(userId, page), RestClient::deliverTo(std::move(callback)));
}

void WalletApi::GetBonusDetails(const QString& userId, std::optional<Page> page,
                                OnReply<zorvik::GetBonusDetails> callback) {
    rest_.get(GetBonusDetailsAPI, historyQuery(userId, page), RestClient::deliverTo(std::move(callback)));
}

void WalletApi::GetReferDetails(const QString& userId, std::optional<Page> page,
                                OnReply<zorvik::GetReferDetails> callback) {
    rest_.get(GetReferDetailsAPI, historyQuery(userId, page), RestClient::deliverTo(std::move(callback)));
}

// The lambda copies `withdrawal` and `callback`, since it may run long after the caller's own
// objects are gone. `asker` is taken now, before the wait for the bets, so a change of user during
// that wait is noticed as well.
void WalletApi::GameWithdrawDetailsAPICall(const WithdrawRefundDetails& withdrawal,
                                           OnReply<WithdrawRefundDetailsResponse> callback) {
    nextBets_.afterBetsOf(withdrawal.mobile, [this, withdrawal, callback, asker = values_.UserId] {
        // An answer that comes after a logout must not hand the last user's wallet to the next.
        rest_.send(WithdrawRefundAPI, withdrawal, [this, callback, asker](const auto& outcome) {
            if (outcome.succeeded && outcome.reply.data && asker == values_.UserId)
                apply(*outcome.reply.data);
            // The callback also runs after a failure or a change of user, so the caller must read
            // the reply's status and not take the call itself as success.
            if (callback)
                callback(outcome.reply);
        });
    });
}

// request() takes the whole address and the body as text, so the base address is joined to the
// path here.
void WalletApi::CallBonusCode(OnReply<BonusCodeResult> callback) {
    // The request has no fields.
    rest_.request(CheckBonusCodeAPI, rest_.BaseAPI + CheckBonusCodeAPI.path, "{}",
                  RestClient::deliverTo(std::move(callback)));
}

// The minimum is stored first, so it already matches when the balance changes. applyWallet() takes
// deposit, winnings, bonus, while the record lists the bonus first; all three have one type, so
// the compiler would not notice a swap.
void WalletApi::apply(const ServerUserWalletDetails& wallet) {
    values_.MinimumAmount = wallet.minimum_withdraw_amount;
    user_.applyWallet(wallet.Deposit_Cash, wallet.Wining_Cash, wallet.Bonus_Cash);
}

} // namespace zorvik
