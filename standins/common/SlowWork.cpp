#include "standins/common/SlowWork.h"

#include "platform/engine/Scheduler.h"

#include <future>

namespace zorvik::standin {

namespace {

// Hands nothing back for work that the pool drops unrun, so that virtual time does not wait for it.
class HandBack {
public:
    explicit HandBack(Scheduler& scheduler) : scheduler_(&scheduler) { scheduler.expectHandBack(); }
    HandBack(const HandBack&) = delete;
    ~HandBack() {
        if (scheduler_)
            scheduler_->handBack({});
    }
    void operator()(std::function<void()> call) {
        std::exchange(scheduler_, nullptr)->handBack(std::move(call));
    }

private:
    Scheduler* scheduler_;
};

} // namespace

SlowWork::SlowWork(Scheduler& scheduler, SlowWorkLimits limits) : scheduler_(scheduler) {
    setLimits(limits);
}

SlowWork::~SlowWork() {
    // The results that are still to come, or handed back and not yet taken, would find nobody to take them.
    *alive_ = false;
    pool_.clear();
    pool_.waitForDone();
}

void SlowWork::setLimits(SlowWorkLimits limits) {
    limits_ = limits;
    pool_.setMaxThreadCount(std::max(limits.threads, 1));
}

bool SlowWork::admits(const Requester& requester) const {
    if (all_.waiting >= limits_.total || byCaller_.value(requester.caller) >= limits_.perCaller)
        return false;
    const Counts account = byAccount_.value(requester.account);
    if (requester.known)
        return account.known < limits_.perAccount;
    return account.waiting - account.known < limits_.perAccount &&
           all_.waiting - all_.known < limits_.total - limits_.reserved;
}

void SlowWork::count(const Requester& requester, int change) {
    const int known = requester.known ? change : 0;
    all_.waiting += change;
    all_.known += known;
    if ((byCaller_[requester.caller] += change) == 0)
        byCaller_.remove(requester.caller);
    Counts& account = byAccount_[requester.account];
    account.waiting += change;
    account.known += known;
    if (account.waiting == 0)
        byAccount_.remove(requester.account);
}

void SlowWork::run(const Requester& requester, Work work, Done done) {
    count(requester, 1);
    auto handBack = std::make_shared<HandBack>(scheduler_);
    // The work of those whom an account knows goes first, so that a full queue doesn't keep the owner
    // waiting.
    pool_.start(
        [this, alive = alive_, requester, handBack, work = std::move(work), done = std::move(done)] {
            (*handBack)([this, alive, requester, done, result = work()] {
                if (!*alive)
                    return;
                count(requester, -1);
                done(result);
            });
        },
        requester.known ? 1 : 0);
}

QByteArray SlowWork::runAndWait(const Requester& requester, Work work) {
    count(requester, 1);
    std::packaged_task<QByteArray()> task(std::move(work));
    std::future<QByteArray> result = task.get_future();
    pool_.start([&task] { task(); }, requester.known ? 1 : 0);
    result.wait();
    count(requester, -1);
    return result.get();
}

} // namespace zorvik::standin
