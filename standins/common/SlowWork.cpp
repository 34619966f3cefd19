#include "standins/common/SlowWork.h"

namespace zorvik::standin {

SlowWork::SlowWork(SlowWorkLimits limits) {
    setLimits(limits);
}

SlowWork::~SlowWork() {
    // The results that are still to come would find nobody to take them.
    pool_.clear();
    pool_.waitForDone();
}

void SlowWork::setLimits(SlowWorkLimits limits) {
    limits_ = limits;
    pool_.setMaxThreadCount(std::max(limits.threads, 1));
}

bool SlowWork::admits(const QString& caller) const {
    return total_ < limits_.total && waiting_.value(caller) < limits_.perCaller;
}

void SlowWork::run(const QString& caller, Work work, Done done) {
    ++total_;
    ++waiting_[caller];
    pool_.start([this, caller, work = std::move(work), done = std::move(done)] {
        const QByteArray result = work();
        QMetaObject::invokeMethod(
            this,
            [this, caller, done, result] {
                --total_;
                if (--waiting_[caller] == 0)
                    waiting_.remove(caller);
                done(result);
            },
            Qt::QueuedConnection);
    });
}

} // namespace zorvik::standin
