#pragma once

#include "standins/common/SlowWork.h"

namespace zorvik::standin {

/// A password to hash, or to check against the hash that was kept of it.
struct PasswordTask {
    /// Whether the caller is known is the service's to say.
    Requester requester;
    QString password;
    /// Empty for a new hash.
    QByteArray stored;
};

/// Hashes and checks the passwords of the game backend and of the cloud's e-mail accounts alike: with one set
/// of parameters, always on the workers of one `SlowWork` and within its limits. It remembers for a while
/// which callers have shown each account's right password, and their work may take the places kept for them.
class PasswordHashing {
public:
    static constexpr double knownSeconds = 30 * 24 * 3600;
    /// The callers that one account remembers.
    static constexpr int knownPerAccount = 4;

    explicit PasswordHashing(Scheduler& scheduler, SlowWorkLimits limits = {});

    void setLimits(SlowWorkLimits limits) { work_.setLimits(limits); }
    bool knows(const QString& caller, const QString& account) const;
    /// Whether `run` would take this task now.
    bool admits(const PasswordTask& task) const;
    /// `done` gets the new hash, empty when memory ran out; for a check "1" when the password is right and
    /// the empty text when not. It is called later, never inside this call.
    void run(const PasswordTask& task, SlowWork::Done done);
    /// The same for a caller that must answer at once; it waits for the worker.
    QByteArray runAndWait(const PasswordTask& task);

private:
    struct Known {
        QString caller;
        double until = 0;
    };

    Requester requesterOf(const PasswordTask& task) const;
    static SlowWork::Work workOf(const PasswordTask& task);
    void learn(const PasswordTask& task, const QByteArray& result);

    Scheduler& scheduler_;
    SlowWork work_;
    QHash<QString, QList<Known>> known_; // by account, newest last
};

} // namespace zorvik::standin
