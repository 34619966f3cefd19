/*
 * Answers requests for a user's wallet and for lists of deposits, withdrawals, bonuses and
 * referrals. The lists share one path: a `Page` takes the user and the range of rows from the
 * query, the handler turns those rows into JSON, and `history` wraps them with a count of all the
 * user's rows. The wallet refuses a user without balances, while a list without rows is answered
 * as having no records.
 */
#include "standins/backend/Statements.h"

#include "standins/backend/Configuration.h"
#include "standins/backend/Context.h"
#include "standins/backend/Ledger.h"
#include "standins/backend/Users.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace zorvik::standin {

namespace {

// Which rows of whose history a request asks for; the first twelve when it doesn't say.
struct Page {
    // Pages count from 1: page 3 with 12 rows a page starts at offset 24.
    explicit Page(const Call& call)
        : mobile(call.query("mobile")), size(number(call, "PageS", 12, 100)),
          offset(qint64(number(call, "pageIndex", 1, 1'000'000) - 1) * size) {}

    // Refuses a number out of range instead of clamping it. `toInt` gives 0 for text that is no
    // int, so "abc" fails the same test as "0".
    static int number(const Call& call, const QString& key, int fallback, int largest) {
        const int value = call.hasQuery(key) ? call.query(key).toInt() : fallback;
        if (value < 1 || value > largest)
            throw BadRequest{"Invalid: " + key};
        return value;
    }

    QString mobile;
    // Must stay before `offset`, which is computed from it: members are initialised in the order
    // they are declared.
    int size;
    qint64 offset;
};

// `total` counts all the rows, not those of the page. With 12 rows, page 2 of size 12 still gets
// 200, a RecordCount of "12" and an empty list; 404 is for a user with no rows at all.
HttpResponse history(int total, const char* listKey, const QJsonArray& rows) {
    if (total == 0)
        return answer("404", "No records");
    return answer("200", "OK",
                  {{"data", QJsonObject{{"RecordCount", QString::number(total)}, {listKey, rows}}}});
}

// The C locale keeps the month names English whatever the system's language; the time is in the
// machine's own time zone.
QString dateText(qint64 unixSeconds) {
    return QLocale::c().toString(QDateTime::fromSecsSinceEpoch(unixSeconds), "d MMM yyyy, HH:mm");
}

} // namespace

Routes Statements::routes() {
    return {{"GET", "api/userWalletUpdate", std::bind_front(&Statements::wallet, this)},
            {"GET", "api/getdepositdetails", std::bind_front(&Statements::deposits, this)},
            {"GET", "api/getwithdrawdetials", std::bind_front(&Statements::withdrawals, this)},
            {"GET", "api/getbonusdetails", std::bind_front(&Statements::bonuses, this)},
            {"GET", "api/getreferdetails", std::bind_front(&Statements::referrals, this)}};
}

HttpResponse Statements::wallet(const Call& call) {
    const QString mobile = call.query("mobile");
    if (!ledger_.balances(mobile))
        return unknownUser();
    return answer("200", "OK", withConfiguration(context_, {{"data", ledger_.walletRecord(mobile)}}));
}

// Read from the payments, because those that brought no money are listed too.
HttpResponse Statements::deposits(const Call& call) {
    const Page page(call);
    QJsonArray rows;
    // Without a fixed order, LIMIT and OFFSET could repeat or miss rows between pages.
    for (const QSqlRecord& row :
         context_.db.rows("SELECT * FROM payments WHERE mobile = ? ORDER BY id DESC LIMIT ? OFFSET ?",
                          {page.mobile, page.size, page.offset})) {
        rows.append(QJsonObject{{"DepositAmount", amountText(row.value("amount").toLongLong())},
                                {"Id", row.value("id").toString()},
                                {"DepositStatus", row.value("state").toString()},
                                {"DepositDate", dateText(row.value("at").toLongLong())}});
    }
    const int total =
        context_.db.value("SELECT count(*) FROM payments WHERE mobile = ?", {page.mobile}).toInt();
    return history(total, "paymnetlist", rows);
}

HttpResponse Statements::withdrawals(const Call& call) {
    const Page page(call);
    QJsonArray rows;
    for (const auto& entry : ledger_.page(page.mobile, Ledger::Kind::Withdrawal, page.offset, page.size)) {
        // The state isn't stored but worked out on reading: with 60 review seconds, a withdrawal
        // made at 1000 is pending at 1059 and paid at 1060.
        const bool paid = context_.now() >= entry.at + context_.switches.reviewSeconds;
        // The ledger holds a withdrawal as a negative change, so the sign is turned to show a
        // positive amount.
        rows.append(QJsonObject{{"WithdrawAmount", amountText(-entry.change.total())},
                                {"Id", QString::number(entry.id)},
                                {"WithdrawStatus", paid ? "Paid" : "Pending"},
                                {"WithdrawDate", dateText(entry.at)}});
    }
    return history(ledger_.count(page.mobile, Ledger::Kind::Withdrawal), "paymnetlist", rows);
}

HttpResponse Statements::bonuses(const Call& call) {
    const Page page(call);
    QJsonArray rows;
    for (const auto& entry : ledger_.page(page.mobile, Ledger::Kind::Bonus, page.offset, page.size)) {
        rows.append(QJsonObject{{"Id", QString::number(entry.id)},
                                {"RedeemDateLabel", dateText(entry.at)},
                                {"RedeemBonusName", entry.note},
                                {"RedeemBonusReleased", amountText(entry.change.total())},
                                {"PendingBonus", amountText(0)},
                                {"StatusLabel", "Released"}});
    }
    return history(ledger_.count(page.mobile, Ledger::Kind::Bonus), "bonusList", rows);
}

HttpResponse Statements::referrals(const Call& call) {
    const Page page(call);
    QJsonArray rows;
    // `users` has a text key, so SQLite's rowid serves as the id and the order. A profile without
    // FirstName gives NULL, which reads as an empty name below.
    for (const QSqlRecord& row :
         context_.db.rows("SELECT rowid AS id, created, username, referral_paid, json_extract(profile, "
                          "'$.FirstName') AS name "
                          "FROM users WHERE referrer = ? ORDER BY rowid DESC LIMIT ? OFFSET ?",
                          {page.mobile, page.size, page.offset})) {
        const qint64 joined = row.value("created").toLongLong();
        const bool paid = row.value("referral_paid").toBool();
        // Only whole days count: 2.5 days after joining, 2 are taken off. Past the limit the
        // result turns negative, and `std::max` below makes it 0.
        const qint64 daysLeft = paid ? 0 : Users::referralDays - (context_.now() - joined) / Context::day;
        const QString name = row.value("name").toString();
        rows.append(QJsonObject{{"Id", row.value("id").toString()},
                                {"RegDateLabel", dateText(joined)},
                                {"FriendName", name.isEmpty() ? "Your friend" : name},
                                {"FriendUserName", row.value("username").toString()},
                                {"BonusReleased", amountText(paid ? Users::referralBonus : 0)},
                                {"DaysLeft", QString::number(std::max<qint64>(daysLeft, 0))}});
    }
    // Must count by the same condition as the query above, or the count and the pages would
    // disagree.
    const int total =
        context_.db.value("SELECT count(*) FROM users WHERE referrer = ?", {page.mobile}).toInt();
    return history(total, "referList", rows);
}

} // namespace zorvik::standin
