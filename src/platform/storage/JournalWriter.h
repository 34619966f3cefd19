#pragma once

#include "platform/storage/Journal.h"

#include <QObject>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace zorvik {

/// Writes the lines of one folder's journals on a thread of its own, in the order they were handed in, and
/// syncs them in batches: whatever comes in while the disk is busy goes with the next sync. A write to
/// another file than the last waits until that one is synced, so the disk never holds a later line without
/// an earlier one. Each `Kept` is heard on the thread that made this object.
class JournalWriter {
public:
    JournalWriter();
    /// Writes what waits first.
    ~JournalWriter();

    /// `bytes` are whole lines: they go at the end of the file at `path`, or in place of all of it.
    void add(QString path, QByteArray bytes, bool replace, Journal::Kept kept);
    /// Returns once everything handed in is written.
    void drain();

private:
    struct Write {
        QString path;
        QByteArray bytes;
        bool replace;
        Journal::Kept kept;
    };
    using Results = std::vector<std::pair<Journal::Kept, bool>>;
    struct Appending;

    void run();
    static Results writeBatch(std::deque<Write>& batch);

    QObject receiver_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Write> waiting_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace zorvik
