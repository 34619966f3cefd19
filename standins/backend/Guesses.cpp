/*
 * Counts password misses in one table and turns a count into a pause. Each try is entered under
 * the caller, the caller with the number, and the number alone; tried raises all three, hit takes
 * them back, and the waits only read them.
 */
#include "standins/backend/Guesses.h"

#include "standins/backend/Context.h"

#include <algorithm>

namespace zorvik::standin {

namespace {

constexpr qsizetype mostRemembered = 100'000;

QString pairKey(const QString& caller, const QString& mobile) {
    return caller + ' ' + mobile;
}

// No address starts so.
QString numberKey(const QString& mobile) {
    return '#' + mobile;
}

} // namespace

qint64 Guesses::wait(const QString& caller, const QString& mobile) const {
    return std::max(waitAfter(caller, freePerCaller), waitAfter(pairKey(caller, mobile), freePerNumber));
}

qint64 Guesses::waitForNumber(const QString& mobile) const {
    return waitAfter(numberKey(mobile), freeForNumber);
}

qint64 Guesses::waitAfter(const QString& key, int free) const {
    const auto found = misses_.find(key);
    if (found == misses_.end() || found->count < free)
        return 0;
    // With 3 free, the third miss brings a pause of 1 second, the fourth 2, the fifth 4, until
    // longestWait caps it. Limiting the exponent to 30 keeps the shift in range however high the
    // count.
    const qint64 pause = std::min(qint64(1) << std::min(found->count - free, 30), longestWait);
    return std::max(found->last + pause - context_.now(), qint64(0));
}

void Guesses::tried(const QString& caller, const QString& mobile) {
    if (misses_.size() >= mostRemembered)
        forgetOld();
    for (const QString& key : {caller, pairKey(caller, mobile), numberKey(mobile)}) {
        Misses& misses = misses_[key];
        // forgetOld runs only when the table is full, so a stale count has to be reset here.
        if (misses.last + memorySeconds <= context_.now())
            misses.count = 0;
        misses = {misses.count + 1, context_.now()};
    }
}

void Guesses::hit(const QString& caller, const QString& mobile) {
    misses_.remove(pairKey(caller, mobile));
    // Only this one try is taken back here, so the caller's misses on other numbers still count.
    for (const QString& key : {caller, numberKey(mobile)})
        if (const auto found = misses_.find(key); found != misses_.end() && --found->count <= 0)
            misses_.erase(found);
}

void Guesses::forgetOld() {
    misses_.removeIf(
        [this](const auto& entry) { return entry.value().last + memorySeconds <= context_.now(); });
}

} // namespace zorvik::standin
