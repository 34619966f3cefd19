#pragma once

#include "session/records/AccountRecords.h"
#include "session/records/UserRecords.h"

namespace zorvik {

/// The wallet in rupees. Only the winnings can be withdrawn. A part left out is 0; one that can't be used is
/// empty, and skipped.
struct ServerUserWalletDetails {
    ZORVIK_FIELDS((std::optional<double>, Bonus_Cash, 0.0), (std::optional<double>, Deposit_Cash, 0.0),
                  (std::optional<double>, Wining_Cash, 0.0), (int, minimum_withdraw_amount))
};

struct ServerUserWalletResponse {
    ZORVIK_FIELDS((QString, status), (int, ismaintenance), (std::optional<Addversion>, version),
                  (QString, RAF_SMS), (QString, RAF_Whatsapp), (std::optional<ServerUserWalletDetails>, data))
};

/// The stakes of a hand that did not end, as the backend holds them: "open" until somebody wins that hand or
/// they are given back by `returns_by`, "returned" once they were (`returns_by` is then when). Times are Unix
/// seconds.
struct HeldStake {
    ZORVIK_FIELDS((QString, game_room), (QString, NewGeneratedId), (double, bootamount), (double, staked),
                  (double, returned), (QString, state), (qint64, last_bet), (qint64, returns_by))
};

struct HeldStakesResponse {
    ZORVIK_FIELDS((QString, status), (QString, message), (QList<HeldStake>, data))
};

/// One page of a money history: "200" and "OK" with rows, "404" when the user has none. The page's
/// `RecordCount` is the number of rows on all pages.
template <class Page>
struct HistoryReply {
    ZORVIK_FIELDS((QString, status), (QString, message), (std::optional<Page>, data))
};

struct DepositList {
    ZORVIK_FIELDS((QString, DepositAmount), (QString, Id), (QString, DepositStatus), (QString, DepositDate))
};

struct DepositDetails {
    ZORVIK_FIELDS((QString, RecordCount), (QList<DepositList>, paymnetlist))
};

using GetDepositDetails = HistoryReply<DepositDetails>;

struct WithdrawList {
    ZORVIK_FIELDS((QString, WithdrawAmount), (QString, Id), (QString, WithdrawStatus),
                  (QString, WithdrawDate))
};

struct WithdrawDetails {
    ZORVIK_FIELDS((QString, RecordCount), (QList<WithdrawList>, paymnetlist))
};

using GetWithdrawDetails = HistoryReply<WithdrawDetails>;

struct BonusList {
    ZORVIK_FIELDS((QString, Id), (QString, RedeemDateLabel), (QString, RedeemBonusName),
                  (QString, RedeemBonusReleased), (QString, PendingBonus), (QString, StatusLabel))
};

struct BonusDetails {
    ZORVIK_FIELDS((QString, RecordCount), (QList<BonusList>, bonusList))
};

using GetBonusDetails = HistoryReply<BonusDetails>;

struct ReferList {
    ZORVIK_FIELDS((QString, Id), (QString, RegDateLabel), (QString, FriendName), (QString, FriendUserName),
                  (QString, BonusReleased), (QString, DaysLeft))
};

struct ReferDetails {
    ZORVIK_FIELDS((QString, RecordCount), (QList<ReferList>, referList))
};

using GetReferDetails = HistoryReply<ReferDetails>;

/// `Tran_type` is "Bankaccount" or "Bankupi"; `Tran_Continue` is 1 once the user has confirmed.
struct WithdrawRefundDetails {
    ZORVIK_FIELDS((QString, mobile), (QString, amount), (QString, bank_name), (QString, AccountNumber),
                  (QString, ifsc_code), (QString, mobile2), (QString, email), (QString, username_in_bank),
                  (QString, Tran_type), (int, Tran_Continue))
};

/// "200" accepted; "201" asks for confirmation, with the question in `message`.
struct WithdrawRefundDetailsResponse {
    ZORVIK_FIELDS((QString, status), (QString, message), (std::optional<ServerUserWalletDetails>, data),
                  (std::optional<bank_details>, data2))
};

struct BonusCodeResult {
    ZORVIK_FIELDS((QString, status), (QString, message))
};

/// Starts a deposit on the hosted payment page.
struct AddPaymentDetails {
    ZORVIK_FIELDS((QString, firstname), (QString, email), (QString, mobile), (QString, amount),
                  (QString, coupon_code), (QString, phone))
};

struct PaymentStart {
    ZORVIK_FIELDS((QString, upiUrl), (QString, txnId))
};

struct PaymentData {
    ZORVIK_FIELDS((QString, status))
};

} // namespace zorvik
