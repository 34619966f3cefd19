#pragma once

#include <QHash>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace zorvik {
class Scheduler;
}

namespace zorvik::standin {

struct SlowWorkLimits {
    int threads = 2;
    /// Work waiting for one caller, for one account and in all; each password hash holds 64 MiB while it
    /// runs.
    int perCaller = 2;
    int perAccount = 1;
    int total = 32;
    /// Of `total`, the places that only work for a caller whom its account knows may take.
    int reserved = 8;
};

/// Whom a piece of work is for.
struct Requester {
    /// The address it came from.
    QString caller;
    /// What it is about, such as a mobile number or an e-mail address.
    QString account;
    /// The caller has shown this account's password before.
    bool known = false;
};

/// Runs work too slow for the event loop, such as a password hash, on worker threads, and hands each result
/// back through the scheduler. It holds only so much work, only a little of it from any one caller or for any
/// one account, and keeps some places for the callers that accounts know: however many addresses others use,
/// they can't keep an owner out.
class SlowWork {
public:
    using Work = std::function<QByteArray()>;
    using Done = std::function<void(const QByteArray&)>;

    explicit SlowWork(Scheduler& scheduler, SlowWorkLimits limits = {});
    ~SlowWork();

    void setLimits(SlowWorkLimits limits);
    /// Whether `run` would take this work now.
    bool admits(const Requester& requester) const;
    /// `work` touches nothing that the main thread does. `done` is called later, never inside this call.
    void run(const Requester& requester, Work work, Done done);
    /// For a caller that must answer at once: the work still runs on a worker, and this waits for it.
    QByteArray runAndWait(const Requester& requester, Work work);

private:
    struct Counts {
        int waiting = 0;
        int known = 0;
    };
    void count(const Requester& requester, int change);

    Scheduler& scheduler_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    SlowWorkLimits limits_;
    QThreadPool pool_;
    QHash<QString, int> byCaller_;
    QHash<QString, Counts> byAccount_;
    Counts all_;
};

} // namespace zorvik::standin
