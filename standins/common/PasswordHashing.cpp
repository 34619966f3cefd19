/*
 * Turns password tasks into work for SlowWork and remembers which callers got an account's
 * password right. Each task is first marked known or not from that memory, which decides the
 * places it may take in the queue. Its result passes through learn on the way back, so one right
 * answer improves the caller's standing for the next task.
 */
#include "standins/common/PasswordHashing.h"

#include "platform/engine/Scheduler.h"

#include <sodium.h>

namespace zorvik::standin {

namespace {

// At this size learn starts to clear out expired accounts before it adds another.
constexpr qsizetype mostAccountsKnown = 100'000;

// The text carries its own salt and parameters, so a check needs nothing else. Failure gives an
// empty result, never a partial hash.
QByteArray hashOf(const QByteArray& password) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.constData(), size_t(password.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QByteArray(hash);
}

bool matches(const QByteArray& hash, const QByteArray& password) {
    return crypto_pwhash_str_verify(hash.constData(), password.constData(), size_t(password.size())) == 0;
}

} // namespace

PasswordHashing::PasswordHashing(Scheduler& scheduler, SlowWorkLimits limits)
    : scheduler_(scheduler), work_(scheduler, limits) {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

bool PasswordHashing::knows(const QString& caller, const QString& account) const {
    const auto found = known_.find(account);
    return found != known_.end() && std::ranges::any_of(*found, [&](const Known& known) {
               return known.caller == caller && known.until > scheduler_.now();
           });
}

// Overwrites whatever the task says about being known.
Requester PasswordHashing::requesterOf(const PasswordTask& task) const {
    Requester requester = task.requester;
    requester.known = knows(requester.caller, requester.account);
    return requester;
}

bool PasswordHashing::admits(const PasswordTask& task) const {
    return work_.admits(requesterOf(task));
}

// The closures own copies of all they use, because they run on a worker while the caller's task
// may be gone.
SlowWork::Work PasswordHashing::workOf(const PasswordTask& task) {
    if (task.stored.isEmpty())
        return [password = task.password.toUtf8()] { return hashOf(password); };
    return [hash = task.stored, password = task.password.toUtf8()] {
        return QByteArray(matches(hash, password) ? "1" : "");
    };
}

// Learns before it calls done, so a task started from done already counts the caller as known.
void PasswordHashing::run(const PasswordTask& task, SlowWork::Done done) {
    work_.run(requesterOf(task), workOf(task),
              [this, task, done = std::move(done)](const QByteArray& result) {
                  learn(task, result);
                  done(result);
              });
}

QByteArray PasswordHashing::runAndWait(const PasswordTask& task) {
    const QByteArray result = work_.runAndWait(requesterOf(task), workOf(task));
    learn(task, result);
    return result;
}

// Only a right password teaches: a new hash has no stored text, and a wrong check gives an empty
// result.
void PasswordHashing::learn(const PasswordTask& task, const QByteArray& result) {
    if (task.stored.isEmpty() || result.isEmpty())
        return;
    if (known_.size() >= mostAccountsKnown) {
        const double now = scheduler_.now();
        // Entries are in order of expiry, so when the last has expired all have. No list here is
        // empty, as each gets an entry below.
        known_.removeIf([now](const auto& entry) { return entry.value().constLast().until <= now; });
    }
    QList<Known>& callers = known_[task.requester.account];
    // A caller seen again moves to the end with a fresh term. With A, B, C, D remembered, B makes
    // it A, C, D, B; a new E then pushes out A.
    callers.removeIf([&](const Known& known) { return known.caller == task.requester.caller; });
    if (callers.size() >= knownPerAccount)
        callers.removeFirst();
    callers.append({task.requester.caller, scheduler_.now() + knownSeconds});
}

} // namespace zorvik::standin
