#include "standins/cloud/CloudFiles.h"

#include "platform/cloud/CloudResult.h"
#include "standins/cloud/CloudAccounts.h"
#include "standins/cloud/LiveTree.h"
#include "standins/common/Database.h"

#include <QDir>
#include <QSaveFile>

namespace zorvik::standin {

namespace {

constexpr qint64 maxVideoBytes = 64 << 20;
constexpr qint64 maxOtherBytes = 16 << 20;

bool isFileName(const QString& name) {
    return !name.isEmpty() && !name.startsWith('.') && name.size() <= 255 &&
           std::ranges::none_of(name,
                                [](QChar c) { return c == '\\' || c.category() == QChar::Other_Control; });
}

} // namespace

CloudFiles::CloudFiles(Database& db, QString folder) : db_(db), folder_(std::move(folder)) {
    db_.run("CREATE TABLE IF NOT EXISTS cloud_files (path TEXT PRIMARY KEY, owner TEXT NOT NULL,"
            " token TEXT NOT NULL UNIQUE, size INTEGER NOT NULL)");
}

void CloudFiles::checkUpload(const QString& user, const QString& path, qint64 size) {
    const qsizetype nameAt = path.lastIndexOf('/') + 1;
    const QString folder = path.left(nameAt);
    if (!isFileName(path.mid(nameAt)))
        throw CloudRefusal{cloudError::malformed};
    const QStringList allowed{"", "Feeds/Image/", "Feeds/Video/", "UsersData/" + user + "/Avatar/"};
    const std::optional<Stored> old = find(path);
    // Compressed videos are the service's own.
    if (!allowed.contains(folder) || path.endsWith("_output.mp4") || (old && old->owner != user))
        throw CloudRefusal{cloudError::denied};
    // A video's compressed file is named without the extension, so that name is taken as well.
    if (const QString stem = folder + path.mid(nameAt).section('.', 0, 0);
        folder == "Feeds/Video/" &&
        db_.row("SELECT 1 FROM cloud_files WHERE owner != ? AND (path = ? OR (path >= ? AND path < ?))",
                {user, stem, stem + '.', stem + '/'}))
        throw CloudRefusal{cloudError::denied};
    if (size > (folder == "Feeds/Video/" ? maxVideoBytes : maxOtherBytes))
        throw CloudRefusal{cloudError::tooLarge};
}

QString CloudFiles::put(const QString& owner, const QString& path, const QByteArray& bytes) {
    if (folder_.isEmpty())
        folder_ = scratch_.emplace().path();
    const Stored file{owner, newCloudToken(), bytes.size()};
    QSaveFile out(onDisk(file.token));
    if (!QDir().mkpath(folder_) || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() ||
        !out.flush() || !out.commit())
        throw CloudRefusal{"The file cannot be stored"};
    const std::optional<Stored> old = find(path);
    db_.run("INSERT OR REPLACE INTO cloud_files VALUES (?, ?, ?, ?)", {path, owner, file.token, file.size});
    if (old)
        QFile::remove(onDisk(old->token));
    return url(file);
}

std::optional<CloudFiles::Stored> CloudFiles::find(const QString& path) {
    const auto row = db_.row("SELECT owner, token, size FROM cloud_files WHERE path = ?", {path});
    if (!row)
        return std::nullopt;
    return Stored{row->value(0).toString(), row->value(1).toString(), row->value(2).toLongLong()};
}

std::optional<QByteArray> CloudFiles::read(const QString& token) {
    QFile file(onDisk(token));
    if (!db_.row("SELECT 1 FROM cloud_files WHERE token = ?", {token}) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace zorvik::standin
