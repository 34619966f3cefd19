/*
 * Keeps each entry as a file named by its key and deletes by age once the total passes the limit.
 * `Write` adds to a running total, and only when that is unknown or too high does `trim` list the
 * folder, delete and count again.
 */
#include "social/images/DiskStorage.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSaveFile>

namespace zorvik {

namespace {
// Also keeps a name such as "../x" from leading out of the folder.
bool isKey(const QString& name) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("[0-9a-f]{32}"));
    return pattern.match(name).hasMatch();
}
} // namespace

QString GetMd5Hash(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

DiskStorage::DiskStorage(const QString& folder, qint64 limitBytes) : folder_(folder), limit_(limitBytes) {}

bool DiskStorage::Exists(const QString& key) const {
    return isKey(key) && folder_.exists(key);
}

QByteArray DiskStorage::Read(const QString& key) const {
    QFile file(folder_.filePath(key));
    return isKey(key) && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool DiskStorage::Write(const QString& key, const QByteArray& bytes) {
    QSaveFile file(folder_.filePath(key));
    // Flushed by hand, because commit() overlooks a disk that fills up under the last buffered bytes.
    if (!isKey(key) || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !file.flush() || !file.commit())
        return false;
    // The first write finds no total and trims. Overwriting counts a file again, so the total may
    // run high until `trim` corrects it.
    if (!used_ || (*used_ += bytes.size()) > limit_)
        trim();
    return true;
}

void DiskStorage::trim() {
    folder_.refresh();
    // Oldest modification first; reading a file doesn't renew it.
    QFileInfoList files = folder_.entryInfoList(QDir::Files, QDir::Time | QDir::Reversed);
    files.removeIf([](const QFileInfo& file) { return !isKey(file.fileName()); });
    qint64 used = 0;
    for (const QFileInfo& file : files)
        used += file.size();
    // Making some room spares the next writes another listing.
    const qint64 target = used > limit_ ? limit_ * 3 / 4 : limit_;
    // With a limit of 64 MiB, 70 in use are cut to 48 or less, while 60 stay whole. A file that
    // can't be removed stays counted.
    for (const QFileInfo& file : files) {
        if (used > target && QFile::remove(file.filePath()))
            used -= file.size();
    }
    used_ = used;
}

} // namespace zorvik
