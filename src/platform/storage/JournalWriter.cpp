#include "platform/storage/JournalWriter.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace zorvik {
namespace {

bool writeAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

/// A file's name in its folder is on the disk only once the folder is synced.
bool syncFolderOf(const QString& path) {
    const int fd =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return synced;
}

/// In one step: a new file under another name, synced, then renamed over the old.
bool replace(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path), newName = name + ".new";
    const int fd = ::open(newName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool written = fd >= 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (fd >= 0)
        written = ::close(fd) == 0 && written;
    if (written && ::rename(newName.constData(), name.constData()) == 0)
        return syncFolderOf(path);
    ::unlink(newName.constData());
    return false;
}

} // namespace

/// The file that lines are being appended to, and those of its lines not yet synced.
struct JournalWriter::Appending {
    QString path;
    int fd = -1;
    bool created = false;
    std::vector<size_t> unsynced; // of the results

    bool start(const QString& file) {
        const QByteArray name = QFile::encodeName(file);
        *this = {.path = file, .fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC)};
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
            created = true;
        }
        return fd >= 0;
    }

    /// A write that fails leaves no part of itself for the next line to be glued to.
    bool append(const QByteArray& bytes) {
        const off_t end = ::lseek(fd, 0, SEEK_END);
        if (end >= 0 && writeAll(fd, bytes))
            return true;
        // Should this fail too, the next start cuts the torn line.
        while (end >= 0 && ::ftruncate(fd, end) != 0 && errno == EINTR) {
        }
        return false;
    }

    void finish(Results& results) {
        if (fd >= 0) {
            const bool synced = ::fsync(fd) == 0 && (!created || syncFolderOf(path));
            for (const size_t index : unsynced)
                results[index].second = synced;
            ::close(fd);
        }
        *this = {};
    }
};

JournalWriter::JournalWriter() : thread_([this] { run(); }) {}

JournalWriter::~JournalWriter() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void JournalWriter::add(QString path, QByteArray bytes, bool replace, Journal::Kept kept) {
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back({std::move(path), std::move(bytes), replace, std::move(kept)});
    }
    wake_.notify_one();
}

void JournalWriter::drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

void JournalWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !waiting_.empty() || stopping_; });
        if (waiting_.empty())
            return;
        std::deque<Write> batch = std::exchange(waiting_, {});
        busy_ = true;
        lock.unlock();
        // Queued, so that each is heard on the thread of `receiver_`, and after the call that asked for it.
        QMetaObject::invokeMethod(
            &receiver_,
            [results = writeBatch(batch)] {
                for (const auto& [kept, done] : results) {
                    if (kept)
                        kept(done);
                }
            },
            Qt::QueuedConnection);
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

JournalWriter::Results JournalWriter::writeBatch(std::deque<Write>& batch) {
    Results results;
    Appending appending;
    for (Write& write : batch) {
        if (write.replace || write.path != appending.path)
            appending.finish(results);
        results.emplace_back(std::move(write.kept), false);
        if (write.replace)
            results.back().second = replace(write.path, write.bytes);
        else if ((appending.fd >= 0 || appending.start(write.path)) && appending.append(write.bytes))
            appending.unsynced.push_back(results.size() - 1);
    }
    appending.finish(results);
    return results;
}

} // namespace zorvik
