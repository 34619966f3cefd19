/*
 * Takes each request to its handler and turns the outcome into an HTTP reply. The services in
 * Areas work on one shared Context, and their routes are gathered into one table that route()
 * searches. start() runs a handler in a transaction; one that needs a password hash returns a
 * Deferred, whose task runs after that transaction has ended, and finish() then opens a second one
 * for the answer. The hourly sweep and the operator's methods call the services directly, past the
 * routes.
 */
#include "standins/backend/Backend.h"

#include "platform/engine/Component.h"
#include "standins/backend/ComputerPlayers.h"
#include "standins/backend/Context.h"
#include "standins/backend/Documents.h"
#include "standins/backend/Gateway.h"
#include "standins/backend/Offers.h"
#include "standins/backend/Payouts.h"
#include "standins/backend/Profiles.h"
#include "standins/backend/Proofs.h"
#include "standins/backend/Releases.h"
#include "standins/backend/SignIn.h"
#include "standins/backend/Statements.h"
#include "standins/backend/Users.h"

#include <QDebug>

namespace zorvik::standin {

// Members are built in the order of their declaration, and later ones keep references to earlier
// ones, so a new area goes below everything it uses.
struct Backend::Areas {
    Areas(Scheduler& scheduler, Random& random, Database& db, PasswordHashing& hashing)
        : context(scheduler, random, db), inbox(scheduler), hashing(hashing) {}

    Context context;
    SmsInbox inbox;
    PasswordHashing& hashing;
    Ledger ledger{context};
    Users users{context, ledger};
    Proofs proofs{context, inbox};
    Documents documents{context, users};
    Payouts payouts{context, ledger};
    Profiles profiles{context, users, documents, payouts};
    SignIn signIn{context, users, proofs, profiles, hashing};
    ComputerPlayers computers{context, users, ledger};
    Rounds rounds{context, ledger};
    Tables tables{context, users, ledger, computers, rounds};
    Statements statements{context, ledger};
    Offers offers{context};
    Gateway gateway{context, users, ledger};
    Releases releases{context};
    // Carries the timers of the sweep and of held bet replies. Being last, it is the first to be
    // destroyed.
    Component sweeper{context.scheduler};
};

namespace {

HttpResponse httpError(int status, const QString& reason) {
    // jsonReply() sets 200, so the HTTP status is replaced below; the record repeats it as text,
    // e.g. "413".
    HttpResponse response = jsonReply({{"status", QString::number(status)}, {"message", reason}});
    response.status = status;
    return response;
}

} // namespace

Backend::Backend(Scheduler& scheduler, Random& random, Database& db, PasswordHashing& hashing)
    : areas_(std::make_unique<Areas>(scheduler, random, db, hashing)) {
    Areas& a = *areas_;
    // The order counts where paths overlap, because route() takes the first entry that fits both
    // path and verb.
    for (const Routes& more :
         {a.tables.routes(), a.signIn.routes(), a.profiles.routes(), a.documents.routes(), a.payouts.routes(),
          a.statements.routes(), a.offers.routes(), a.gateway.routes(), a.releases.routes()})
        routes_.insert(routes_.end(), more.begin(), more.end());
    sweepHourly();
}

// Defined here because the unique_ptr needs the complete Areas to delete it.
Backend::~Backend() = default;

HttpResponse Backend::handle(const HttpRequest& request) {
    Handled handled = start(request);
    // Blocks the caller until a worker has the hash. No transaction of this request is open
    // meanwhile.
    if (auto* later = std::get_if<Deferred>(&handled))
        return finish(request.address, later->then, areas_->hashing.runAndWait(later->task));
    return std::get<HttpResponse>(handled);
}

void Backend::handle(const HttpRequest& request, Reply reply) {
    // A bet is applied at once; its answer may be held, so that a test can cut the client off in between.
    const bool isBet = request.verb == "POST" && QUrl(request.address).path().endsWith("/api/nextbit");
    // Only `reply` is wrapped, so the code below runs the same with or without a hold.
    if (const double hold = isBet ? switches().betReplyDelaySeconds : 0; hold > 0)
        reply = [this, hold, reply = std::move(reply)](const HttpResponse& response) {
            areas_->sweeper.after(hold, [reply, response] { reply(response); });
        };
    Handled handled = start(request);
    auto* later = std::get_if<Deferred>(&handled);
    if (!later)
        return reply(std::get<HttpResponse>(handled));
    // The address is copied because `request` is a reference that may be gone by the time the hash
    // is ready.
    areas_->hashing.run(later->task, [this, address = request.address, then = std::move(later->then),
                                      reply = std::move(reply)](const QByteArray& result) {
        reply(finish(address, then, result));
    });
}

// "500" is for a fault that may pass, so that a client tries again; what would fail the same way next time
// is answered with its reason.
template <class Step>
HttpResponse Backend::inTransaction(const QString& address, Step step, bool* kept) {
    try {
        const QUrl url(address);
        // Keeps the scheme, host and port that the client used and drops the path. Replies build
        // their links on it, as versionRecord() does.
        areas_->context.address = url.scheme() + "://" + url.authority() + "/";
        // A throw from step() skips the commit, so a refused request changes nothing.
        Transaction transaction(areas_->context.db);
        HttpResponse response = step();
        transaction.commit();
        // Stays false when commit() itself throws, which tells start() to drop the deferred work.
        if (kept)
            *kept = true;
        return response;
    } catch (const BadRequest& bad) {
        // BadRequest is no std::exception, so the clauses below would let it through.
        return httpError(bad.status, bad.reason);
    } catch (const DatabaseError& error) {
        qWarning() << "Backend:" << error.what();
        if (error.lasting)
            return httpError(409, QString("The backend can't keep this: ") + error.what());
        return httpError(500, "Internal error");
    } catch (const std::runtime_error& error) {
        qWarning() << "Backend:" << error.what();
        return httpError(500, "Internal error");
    }
}

// Runs a handler, or the first half of one that defers. The step can return only a response, so a
// Deferred leaves through `later` with an empty response in its place. That empty one is never
// sent: after a commit the Deferred is returned, and after a failure `response` holds the error.
Handled Backend::start(const HttpRequest& request) {
    std::optional<Deferred> later;
    bool kept = false;
    HttpResponse response = inTransaction(
        request.address,
        [&] {
            // Thrown inside the step so that it becomes a 413 like any other BadRequest. A body of
            // exactly 8 << 20 = 8388608 bytes still passes.
            if (request.body.size() > maxBodyBytes)
                throw BadRequest{"The request is too large", 413};
            Handled handled = route(request);
            if (auto* deferred = std::get_if<Deferred>(&handled)) {
                later = std::move(*deferred);
                return HttpResponse{};
            }
            return std::get<HttpResponse>(std::move(handled));
        },
        &kept);
    // The slow work builds on what its first step kept.
    if (later && kept)
        return std::move(*later);
    return response;
}

// Errors are mapped as for the first step, but a failure here doesn't undo what that step
// committed.
HttpResponse Backend::finish(const QString& address, const Deferred::Then& then, const QByteArray& result) {
    return inTransaction(address, [&] { return then(result); });
}

Handled Backend::route(const HttpRequest& request) {
    const QUrl url(request.address);
    // The app's addresses have one or two slashes after the host.
    const QString path = url.path().mid(url.path().startsWith("//") ? 2 : 1);
    bool pathIsKnown = false;
    for (const Route& route : routes_) {
        const bool open = route.path.endsWith('*');
        const QStringView fixed = QStringView(route.path).chopped(open ? 1 : 0);
        if (open ? !path.startsWith(fixed) : path != fixed)
            continue;
        // The Call is a temporary that refers to `request`, so a handler must copy out whatever
        // its Deferred needs later.
        if (request.verb == route.method)
            return route.handler(Call(request, QUrlQuery(url), path.mid(fixed.size())));
        // The search goes on, since a later route may have the same path with the right verb. Only
        // when none does is the answer 405 rather than 404.
        pathIsKnown = true;
    }
    throw pathIsKnown ? BadRequest{"Wrong method", 405} : BadRequest{"No such path", 404};
}

void Backend::countHeadsWith(Tables::HeadCount source) {
    areas_->tables.countHeadsWith(std::move(source));
}

Switches& Backend::switches() {
    return areas_->context.switches;
}

SmsInbox& Backend::inbox() {
    return areas_->inbox;
}

QString Backend::updatePublicKey() {
    return areas_->releases.publicKey();
}

bool Backend::verifies(const QString& mobile, const QString& verificationId) {
    // The id is checked first: the found user is read directly, which relies on checkId()
    // accepting only ids of existing accounts.
    return areas_->proofs.checkId(mobile, verificationId) && !areas_->users.find(mobile)->blocked;
}

QString Backend::userName(const QString& mobile) {
    return areas_->users.find(mobile).value_or(User{}).name;
}

QString Backend::createPlayer(const QString& mobile, const QString& userName) {
    // An existing account keeps its name; `userName` counts only for a new one.
    if (!areas_->users.find(mobile))
        areas_->users.create(mobile, userName, {{"mobile2", mobile}, {"ismobile_verify", true}});
    return areas_->proofs.issueId(mobile);
}

void Backend::setBlocked(const QString& mobile, bool blocked) {
    if (!areas_->users.find(mobile))
        areas_->users.create(mobile);
    areas_->users.setBlocked(mobile, blocked);
}

void Backend::fund(const QString& mobile, const Balances& amounts) {
    areas_->ledger.post(mobile, Ledger::Kind::Grant, amounts, "Granted by the operator");
}

Balances Backend::balances(const QString& mobile) {
    return areas_->ledger.balances(mobile).value_or(Balances{});
}

std::vector<Ledger::Entry> Backend::ledger(const QString& mobile) {
    return areas_->ledger.entries(mobile);
}

std::vector<Bet> Backend::bets(qint64 afterId) {
    return areas_->tables.bets(afterId);
}

std::vector<RoundBooks> Backend::rounds() {
    return areas_->rounds.all();
}

Paise Backend::houseTotal() {
    return areas_->rounds.houseTotal();
}

void Backend::returnStaleRounds() {
    areas_->rounds.returnStale();
    areas_->tables.forgetSettledEvents();
}

// Sweeps once and books the next run. The timer is set after the catch, so one failed sweep is
// logged and doesn't end the chain; the constructor's call gets through it in the same way.
void Backend::sweepHourly() {
    try {
        returnStaleRounds();
    } catch (const std::runtime_error& error) {
        qWarning() << "Backend: the return of quiet rounds failed:" << error.what();
    }
    areas_->sweeper.after(Rounds::sweepSeconds, [this] { sweepHourly(); });
}

} // namespace zorvik::standin
