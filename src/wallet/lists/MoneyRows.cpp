/*
 * Fetches the rows of the money lists and brings replies of different types into MoneyPage, so
 * that one list class can show them all. A kind's request function sends the call with a new id;
 * its reply's records pass through the DisplayInfo overload for their type, and the finished page
 * goes to the callback. No state is held here: the page index comes in as an argument and the rows
 * go out with the page. The constants at the end tie a request to its row height and its texts.
 */
#include "wallet/lists/MoneyRows.h"

#include "session/PlayerSave.h"

namespace zorvik {

namespace {

// Words are looked for in an upper-case copy, but the success tests read the status as it came, so
// its case matters: "success" is shown as PAID and "Success" as SUCCESS, both green. A status that
// matches nothing keeps its upper-case text and stays white.
MoneyRow DisplayInfo(const WithdrawList& record) {
    QString status = record.WithdrawStatus.toUpper();
    StatusColor color = StatusColor::White;
    // The first match wins, so a status that holds both PENDING and PAID is yellow and keeps its
    // text.
    if (status.contains("PENDING")) {
        color = StatusColor::Yellow;
    } else if (status.contains("REJECTED")) {
        color = StatusColor::Red;
    } else if (record.WithdrawStatus == "success" || status.contains("PAID")) {
        color = StatusColor::Green;
        status = "PAID";
    } else if (record.WithdrawStatus == "Success") {
        color = StatusColor::Green;
    }
    return {{record.WithdrawDate, record.WithdrawAmount, status}, color};
}

// Unlike a withdrawal, a successful deposit keeps its own word: "success" is shown as SUCCESS, in
// green.
MoneyRow DisplayInfo(const DepositList& record) {
    const QString status = record.DepositStatus.toUpper();
    StatusColor color = StatusColor::White;
    if (status.contains("PENDING"))
        color = StatusColor::Yellow;
    else if (status.contains("REJECTED") || status.contains("CANCELLED"))
        color = StatusColor::Red;
    else if (record.DepositStatus == "success" || record.DepositStatus == "Success")
        color = StatusColor::Green;
    return {{record.DepositDate, record.DepositAmount, status}, color};
}

// No colour is given, so the row keeps the white of MoneyRow's default.
MoneyRow DisplayInfo(const ReferList& record) {
    return {{record.RegDateLabel, record.FriendName.toUpper(), record.FriendUserName, record.BonusReleased,
             record.DaysLeft}};
}

MoneyRow DisplayInfo(const BonusList& record) {
    return {{record.RedeemDateLabel, record.RedeemBonusName.toUpper(), record.RedeemBonusReleased,
             record.PendingBonus, record.StatusLabel}};
}

// Only the path is known at this point; the picture stays null until it is fetched for the row.
MoneyRow DisplayInfo(const GetBannerImageDetail& offer) {
    return {.cells = {offer.couponcode}, .picturePath = offer.benner_source};
}

// The record type picks the DisplayInfo overload at compile time, so a new type needs its own
// overload above. The order of the records is kept.
template <class Record>
QList<MoneyRow> rowsOf(const QList<Record>& records) {
    QList<MoneyRow> rows;
    for (const Record& record : records)
        rows << DisplayInfo(record);
    return rows;
}

// `fetch` is a history request of the wallet, `records` the member of its page that holds the rows.
template <auto fetch, auto records>
void requestHistory(PlayerSave& session, int pageIndex, int pageSize, MoneyListKind::OnPage done) {
    (session.wallet.*fetch)(session.newID(), WalletApi::Page{pageIndex, pageSize}, [done](const auto& reply) {
        // A reply without data is read as an empty page, so the callback still runs and passes on
        // status and message.
        const auto page = reply.data.value_or(typename decltype(reply.data)::value_type{});
        // The total is the count the server reports, which may exceed the number of rows in this
        // page.
        done({reply.status, reply.message, page.RecordCount.toInt(), rowsOf(page.*records)});
    });
}

// Offers are not paged: index and size are ignored, and the total is the number of rows that came,
// so 3 offers give a total of 3.
void requestOffers(PlayerSave& session, int, int, MoneyListKind::OnPage done) {
    session.offers.GetBannerDetails(session.newID(), [done](const GetBannerResponse& reply) {
        const QList<MoneyRow> rows = reply.data ? rowsOf(*reply.data) : QList<MoneyRow>();
        done({QString::number(reply.status), reply.message, int(rows.size()), rows});
    });
}

} // namespace

// Both values go in with one call of arg, so a percent sign inside the first is not taken for a
// place marker.
QString MoneyListKind::failureText() const {
    return QString("In case, if your %1 history is not updating or showing any previous %2, this might be "
                   "because of a bug or outdated version of the application.Your %1 history will be back "
                   "online once you update the applications or when all the issues are resolved.")
        .arg(subject, rowsName);
}

namespace moneylists {

// Call and row member are template arguments, which leaves a plain function pointer to store. The
// header's extern declarations give these constants external linkage; a namespace-scope const
// without one would be local to this file.
const MoneyListKind withdrawals{requestHistory<&WalletApi::GetWithdrawDetails, &WithdrawDetails::paymnetlist>,
                                100, "No withdraw found in last 30 days....", "withdrawal", "transactions"};
const MoneyListKind deposits{requestHistory<&WalletApi::GetDepositDetails, &DepositDetails::paymnetlist>, 100,
                             "No transactions made yet...", "transaction", "transactions"};
const MoneyListKind referrals{requestHistory<&WalletApi::GetReferDetails, &ReferDetails::referList>, 100,
                              "No transactions found in last 30 days....", "transaction", "transactions"};
const MoneyListKind bonuses{requestHistory<&WalletApi::GetBonusDetails, &BonusDetails::bonusList>, 100,
                            "No transactions found in last 30 days....", "transaction", "transactions"};
const MoneyListKind offers{requestOffers, 300, "No bonus code found in last 30 days....", "bonus code",
                           "bonus code"};

} // namespace moneylists

} // namespace zorvik
