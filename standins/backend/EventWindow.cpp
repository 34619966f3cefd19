/*
 * Tells how long a key must wait, judging by the times of its latest events. add records an event
 * without checking the limits, so a caller has to ask wait first.
 */
#include "standins/backend/EventWindow.h"

#include "standins/backend/Context.h"

namespace zorvik::standin {

namespace {

constexpr qsizetype mostRemembered = 100'000;

} // namespace

qint64 EventWindow::wait(const QString& key) const {
    const QList<qint64> times = times_.value(key);
    if (times.isEmpty())
        return 0;
    qint64 allowed = times.constLast() + limits_.spacing;
    // With most at 3, window at 3600 and events at 0, 100 and 200, the next is allowed at 3600,
    // when the first one leaves the window.
    if (times.size() >= limits_.most)
        allowed = std::max(allowed, times.constFirst() + limits_.window);
    return std::max(allowed - context_.now(), qint64(0));
}

void EventWindow::add(const QString& key) {
    if (times_.size() >= mostRemembered)
        forgetOld();
    QList<qint64>& times = times_[key];
    times.append(context_.now());
    while (times.size() > limits_.most)
        times.removeFirst();
}

void EventWindow::takeBackLatest(const QString& key) {
    const auto found = times_.find(key);
    if (found == times_.end())
        return;
    found->removeLast();
    // An empty list must not stay behind, because forgetOld reads the last time of every entry.
    if (found->isEmpty())
        times_.erase(found);
}

void EventWindow::forgetOld() {
    const qint64 now = context_.now();
    times_.removeIf([&](const auto& entry) {
        return entry.value().constLast() + std::max(limits_.window, limits_.spacing) <= now;
    });
}

} // namespace zorvik::standin
