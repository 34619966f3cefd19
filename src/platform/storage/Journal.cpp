/*
 * Keeps lists of lines either in files or in memory, depending on whether the folder has a path.
 * With files, changes go to the folder's one writer, and reading first waits for that writer to
 * finish. In memory, a change and its callback both happen within the call. Opening a journal
 * repairs the end of its file before anything can be appended.
 */
#include "platform/storage/Journal.h"

#include "platform/storage/JournalWriter.h"

#include <QFile>

#include <unistd.h>

namespace zorvik {
namespace {

/// Cuts what follows the last line break: a line that the end of a process tore.
void cutTornLine(const QString& path) {
    QFile file(path);
    if (!file.open(QFile::ReadWrite))
        return;
    qint64 end = file.size();
    constexpr qint64 chunk = 4096;
    while (end > 0) {
        // Searches backwards in chunks. In a file of 10000 bytes whose last break is at 5000, the
        // first chunk starts at 5904 and has none; the second starts at 1808, finds it at 3192,
        // and the end becomes 5001.
        const qint64 from = std::max<qint64>(end - chunk, 0);
        file.seek(from);
        const qsizetype lastBreak = file.read(end - from).lastIndexOf('\n');
        if (lastBreak >= 0) {
            end = from + lastBreak + 1;
            break;
        }
        end = from;
    }
    // A file without any break is cut to nothing. A failure here is only logged, and the journal
    // still opens.
    if (end < file.size() && (!file.resize(end) || ::fsync(file.handle()) != 0))
        qWarning("Could not cut the torn line of %s", qPrintable(path));
}

} // namespace

Journal::Journal(JournalFolder& folder, QString path) : folder_(folder), path_(std::move(path)) {
    if (!path_.isEmpty())
        cutTornLine(path_);
}

QList<QByteArray> Journal::lines() const {
    if (path_.isEmpty())
        return memory_;
    // Without this wait, lines still queued would be missing. Their callbacks may not have run yet
    // when this returns.
    folder_.writer_->drain();
    QFile file(path_);
    if (!file.open(QFile::ReadOnly))
        return {};
    // Text that ends in a break splits into one empty item more, and an empty file into a single
    // empty item, so there is always a last one to remove.
    QList<QByteArray> found = file.readAll().split('\n');
    // What follows the last line break was being written when the process ended.
    found.removeLast();
    return found;
}

void Journal::append(const QByteArray& line, Kept kept) {
    if (path_.isEmpty())
        return keepInMemory([&] { memory_.append(line); }, kept);
    write(line + '\n', false, std::move(kept));
}

void Journal::rewrite(const QList<QByteArray>& lines, Kept kept) {
    if (path_.isEmpty())
        return keepInMemory([&] { memory_ = lines; }, kept);
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + '\n';
    write(std::move(bytes), true, std::move(kept));
}

void Journal::keepInMemory(const std::function<void()>& change, const Kept& kept) {
    if (!full)
        change();
    if (kept)
        kept(!full);
}

void Journal::write(QByteArray bytes, bool replace, Kept kept) {
    // The callback runs later, so it holds its own copy of the path and does not refer to this
    // journal.
    folder_.writer_->add(path_, std::move(bytes), replace, [path = path_, kept = std::move(kept)](bool done) {
        if (!done)
            qWarning("Could not write %s", qPrintable(path));
        if (kept)
            kept(done);
    });
}

JournalFolder::JournalFolder(QString folder) : folder_(std::move(folder)) {
    // A journal has a path only when the folder has one, so each journal that uses the writer
    // finds it here.
    if (!folder_.isEmpty())
        writer_ = std::make_unique<JournalWriter>();
}

// The writer is the last member and so is destroyed first, finishing its queue while the journals
// still exist.
JournalFolder::~JournalFolder() = default;

Journal& JournalFolder::open(const QString& name) {
    // One journal per name, so the cut at opening never runs on a file that is already being
    // appended to. References stay valid because entries are never removed.
    std::unique_ptr<Journal>& journal = open_[name];
    if (!journal)
        journal.reset(new Journal(*this, folder_.isEmpty() ? QString() : folder_ + '/' + name));
    return *journal;
}

} // namespace zorvik
