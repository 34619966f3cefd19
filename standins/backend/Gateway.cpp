/*
 * Plays a deposit through from request to wallet. start stores a pending payment and hands out the
 * address of its checkout page, whose buttons post to choose; choose settles the payment, credits
 * the wallet if it was paid, and redirects to the result page. The row in the payments table is
 * the state that all the handlers share, found by the txn in the address, while status lets a
 * client ask for it without a page.
 */
#include "standins/backend/Gateway.h"

#include "standins/backend/Context.h"
#include "standins/backend/Ledger.h"
#include "standins/backend/Offers.h"
#include "standins/backend/Users.h"

#include <QFile>

namespace zorvik::standin {

namespace {

const QString pending = "Pending";
// Offers finds the last deposit by this stored text, so a change here has to be made there too.
const QString paid = "Success";

// `state` is stored and shown in the history; `word` is what the app reads in the result's address.
struct Outcome {
    // The value that the checkout form sends in its query.
    QString button;
    QString state;
    QString word;
    QString headline;
};
const std::vector<Outcome> outcomes{{"pay", paid, "success", "Payment received"},
                                    {"cancel", "Cancelled", "cancelled", "Payment cancelled"},
                                    {"fail", "Rejected", "failed", "Payment failed"}};

// Searches one table by whichever field the caller has, a pressed button or a stored state.
// "Pending" is not in the table, so looking up an unsettled payment ends in a 404.
const Outcome& outcomeWith(QString Outcome::*field, const QString& value) {
    const auto outcome = std::ranges::find(outcomes, value, field);
    if (outcome == outcomes.end())
        throw BadRequest{"No such outcome", 404};
    return *outcome;
}

// The html goes into the frame as it is, so callers must escape whatever came from a user.
HttpResponse page(const QString& html) {
    QFile frame(":/assets/standin/gateway.html");
    frame.open(QIODevice::ReadOnly);
    return content("text/html; charset=utf-8", frame.readAll().replace("{{content}}", html.toUtf8()));
}

} // namespace

Paise Gateway::Payment::bonus() const {
    // Comes out exact, since start accepts only whole rupees: 33300 paise at 25 percent give 8325.
    return amount * Offers::percentOf(coupon) / 100;
}

Routes Gateway::routes() {
    return {{"POST", "easypay/pay", std::bind_front(&Gateway::start, this)},
            {"GET", "easypay/checkout/*", std::bind_front(&Gateway::checkout, this)},
            {"POST", "easypay/checkout/*", std::bind_front(&Gateway::choose, this)},
            {"GET", "easypay/result/*", std::bind_front(&Gateway::result, this)},
            {"GET", "easypay/status/*", std::bind_front(&Gateway::status, this)}};
}

HttpResponse Gateway::start(const Call& call) {
    const QString mobile = call.text("mobile");
    const Paise amount = call.amount("amount");
    const QString coupon = call.text("coupon_code").trimmed();
    // Amounts are in paise here, so 100.50 rupees arrive as 10050 and fail the remainder test.
    if (amount % 100 != 0 || amount < rupees(100) || amount > rupees(1'000'000))
        throw BadRequest{"A deposit is 100 to 1,000,000 whole rupees"};
    const auto user = users_.find(mobile);
    if (!user || user->blocked)
        throw BadRequest{"This user can't deposit", 403};

    const QString txn = context_.token();
    context_.db.run("INSERT INTO payments (txn, mobile, at, amount, coupon, state) VALUES (?, ?, ?, ?, ?, ?)",
                    {txn, mobile, context_.now(), amount, coupon, pending});
    return jsonReply({{"upiUrl", context_.address + "easypay/checkout/" + txn}, {"txnId", txn}});
}

HttpResponse Gateway::checkout(const Call& call) {
    const Payment payment = find(call.rest());
    // Reloading the page of a settled payment shows its result, not the buttons again.
    if (payment.state != pending)
        return redirectToResult(payment);

    QString coupon;
    // start stores the coupon unchecked, so an unknown code gets this far; the user learns before
    // paying that it adds nothing.
    if (payment.bonus() > 0)
        coupon = "Coupon " + payment.coupon + " adds a bonus of ₹ " + amountText(payment.bonus()) + ".";
    else if (!payment.coupon.isEmpty())
        coupon = "Coupon " + payment.coupon + " is not known and adds no bonus.";
    return page(QString(R"(<p>Deposit to your Zorvik wallet</p><h1>₹ %1</h1><p class="coupon">%2</p>
<form method="post">
<button id="pay" formaction="?button=pay">Pay</button>
<button id="cancel" formaction="?button=cancel">Cancel</button>
<button id="fail" formaction="?button=fail">Fail</button>
</form>)")
                    .arg(amountText(payment.amount), coupon.toHtmlEscaped()));
}

HttpResponse Gateway::choose(const Call& call) {
    Payment payment = find(call.rest());
    const Outcome& outcome = outcomeWith(&Outcome::button, call.query("button"));
    // A second press finds the payment settled and is only redirected, so the wallet is credited
    // once and the first outcome stands.
    if (payment.state == pending) {
        payment.state = outcome.state;
        context_.db.run("UPDATE payments SET state = ? WHERE txn = ?", {payment.state, payment.txn});
        if (payment.state == paid)
            credit(payment);
    }
    return redirectToResult(payment);
}

HttpResponse Gateway::result(const Call& call) {
    // What follows the route is a word and the txn, as in "success/" and 32 hex digits.
    const Payment payment = find(call.rest().section('/', 1));
    const Outcome& outcome = outcomeWith(&Outcome::state, payment.state);
    // The stored state decides: an address that says "success" for a cancelled payment is
    // redirected to the one that says "cancelled".
    if (outcome.word != call.rest().section('/', 0, 0))
        return redirectToResult(payment);
    return page("<h1>" + outcome.headline + "</h1><p>You can go back to Zorvik now.</p>");
}

HttpResponse Gateway::status(const Call& call) {
    const QString state = find(call.rest()).state;
    // Cancelled and rejected payments both read as FAILED.
    return jsonReply({{"status", state == pending ? "PENDING" : state == paid ? "SUCCESS" : "FAILED"}});
}

Gateway::Payment Gateway::find(const QString& txn) {
    const auto row = context_.db.row("SELECT * FROM payments WHERE txn = ?", {txn});
    if (!row)
        throw BadRequest{"No such payment", 404};
    return {txn, row->value("mobile").toString(), row->value("amount").toLongLong(),
            row->value("coupon").toString(), row->value("state").toString()};
}

// Deposit and bonus are posted apart, so that each has its own entry in the history. 1000 rupees
// with ZORVIK50 give 100000 paise of deposit, noted with the txn, and 50000 of bonus, noted with
// the coupon.
void Gateway::credit(const Payment& payment) {
    ledger_.post(payment.mobile, Ledger::Kind::Deposit, {.deposit = payment.amount}, payment.txn);
    if (payment.bonus() > 0)
        ledger_.post(payment.mobile, Ledger::Kind::Bonus, {.bonus = payment.bonus()}, payment.coupon);
    users_.rewardReferrer(payment.mobile);
}

// Only for settled payments, as outcomeWith throws for a pending one. Status 303 makes the browser
// fetch the result with GET even after the POST of a button.
HttpResponse Gateway::redirectToResult(const Payment& payment) const {
    const QString word = outcomeWith(&Outcome::state, payment.state).word;
    const QString target = context_.address + "easypay/result/" + word + "/" + payment.txn;
    return {.status = 303, .headers = {{"Location", target.toUtf8()}}};
}

} // namespace zorvik::standin
