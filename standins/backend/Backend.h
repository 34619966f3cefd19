#pragma once

#include "standins/backend/Call.h"
#include "standins/backend/Ledger.h"
#include "standins/backend/SmsInbox.h"
#include "standins/backend/Switches.h"
#include "standins/backend/Tables.h"
#include "standins/common/Service.h"

#include <memory>

namespace zorvik {
class Random;
class Scheduler;
} // namespace zorvik

namespace zorvik::standin {

class Database;
class PasswordHashing;

/// The stand-in game backend (docs/backend-protocol.md). It knows nothing of sockets: `handle` runs
/// one request in one transaction, or in two around a password hash on `hashing`'s workers. The other methods
/// are for its operator, which may be a test.
class Backend : public HttpService {
public:
    static constexpr qsizetype maxBodyBytes = 8 << 20;

    Backend(Scheduler& scheduler, Random& random, Database& db, PasswordHashing& hashing);
    ~Backend() override;

    /// Waits for a password's hash.
    HttpResponse handle(const HttpRequest& request) override;
    void handle(const HttpRequest& request, Reply reply) override;

    void countHeadsWith(Tables::HeadCount source);
    Switches& switches();
    SmsInbox& inbox();
    /// The key that update packages verify against, as hex digits.
    QString updatePublicKey();

    /// Whether this user signed in and was given this verification id, and isn't blocked.
    bool verifies(const QString& mobile, const QString& verificationId);
    /// Empty for an unknown user and for one who has not claimed a name.
    QString userName(const QString& mobile);
    /// Opens the account when there is none, without a welcome bonus; returns a new verification id.
    QString createPlayer(const QString& mobile, const QString& userName = {});
    /// Also works on a number that has not registered yet.
    void setBlocked(const QString& mobile, bool blocked = true);

    /// Adds to a wallet, e.g. fund(mobile, {.deposit = rupees(100)}).
    void fund(const QString& mobile, const Balances& amounts);
    Balances balances(const QString& mobile);
    std::vector<Ledger::Entry> ledger(const QString& mobile);
    /// The betting events of known users, oldest first, refused stakes and wins included; a repeated
    /// EventID once.
    std::vector<Bet> bets(qint64 afterId = 0);
    /// Oldest first.
    std::vector<RoundBooks> rounds();
    /// All that lost rounds left to the house.
    Paise houseTotal();
    /// Gives back what rounds quiet for a day hold, as the backend does every hour and at its start.
    void returnStaleRounds();

private:
    struct Areas;
    void sweepHourly();
    Handled start(const HttpRequest& request);
    HttpResponse finish(const QString& address, const Deferred::Then& then, const QByteArray& result);
    /// Tells `kept` whether the transaction committed.
    template <class Step>
    HttpResponse inTransaction(const QString& address, Step step, bool* kept = nullptr);
    Handled route(const HttpRequest& request);

    std::unique_ptr<Areas> areas_;
    Routes routes_;
};

} // namespace zorvik::standin
