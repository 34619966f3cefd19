#include "platform/storage/Journal.h"

#include <QFile>
#include <QSaveFile>

#include <unistd.h>

namespace zorvik {
namespace {

/// The bytes must be on the disk, not only with the system.
bool synced(QFileDevice& file) {
    return file.flush() && ::fsync(file.handle()) == 0;
}

} // namespace

Journal::Journal(QString path) : path_(std::move(path)) {}

QList<QByteArray> Journal::lines() const {
    if (path_.isEmpty())
        return memory_;
    QFile file(path_);
    if (!file.open(QFile::ReadOnly))
        return {};
    QList<QByteArray> found = file.readAll().split('\n');
    // What follows the last line break was being written when the process ended.
    found.removeLast();
    return found;
}

void Journal::append(const QByteArray& line) {
    if (path_.isEmpty())
        return memory_.append(line);
    QFile file(path_);
    if (!file.open(QFile::WriteOnly | QFile::Append) || file.write(line + '\n') != line.size() + 1 ||
        !synced(file))
        qWarning("Could not write %s", qPrintable(path_));
}

void Journal::rewrite(const QList<QByteArray>& lines) {
    if (path_.isEmpty()) {
        memory_ = lines;
        return;
    }
    QSaveFile file(path_);
    bool written = file.open(QFile::WriteOnly);
    for (const QByteArray& line : lines)
        written = written && file.write(line + '\n') == line.size() + 1;
    if (!written || !synced(file) || !file.commit())
        qWarning("Could not write %s", qPrintable(path_));
}

Journal& JournalFolder::open(const QString& name) {
    std::unique_ptr<Journal>& journal = open_[name];
    if (!journal)
        journal = std::make_unique<Journal>(folder_.isEmpty() ? QString() : folder_ + '/' + name);
    return *journal;
}

} // namespace zorvik
