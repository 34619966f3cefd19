#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>

namespace zorvik::standin {

class Database;

// The cloud's file storage. On disk a file is named by a random token, never by its path; the token is also
// the secret of its download address, and changes with every write, so caches never hold a stale picture.
class CloudFiles {
public:
    struct Stored {
        QString owner;
        QString token;
        qint64 size;
    };

    // Without a folder, nothing is kept.
    CloudFiles(Database& db, QString folder);

    // Where the service's HTTP side is reached.
    QUrl baseUrl{"http://127.0.0.1:27600/"};

    // Throws CloudRefusal unless `user` may put `size` bytes at `path`.
    void checkUpload(const QString& user, const QString& path, qint64 size);
    // Stores the file whole or not at all, and gives its address.
    QString put(const QString& owner, const QString& path, const QByteArray& bytes);

    std::optional<Stored> find(const QString& path);
    QString url(const Stored& file) const { return baseUrl.resolved("/files/" + file.token).toString(); }
    QString onDisk(const QString& token) const { return folder_ + '/' + token; }
    std::optional<QByteArray> read(const QString& token);

private:
    Database& db_;
    QString folder_;
    std::optional<QTemporaryDir> scratch_;
};

} // namespace zorvik::standin
