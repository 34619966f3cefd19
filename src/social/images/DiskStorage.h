#pragma once

#include <QDir>

#include <optional>

namespace zorvik {

/// The MD5 digest of a text as 32 lower-case hexadecimal digits: the cache key of an address.
QString GetMd5Hash(const QString& text);

/// Cached files, each named by its key. Beyond `limitBytes` the oldest go; other files in the folder are
/// neither counted nor touched.
class DiskStorage {
public:
    static constexpr qint64 DefaultLimit = 64 << 20;

    explicit DiskStorage(const QString& folder, qint64 limitBytes = DefaultLimit);

    bool Exists(const QString& key) const;
    /// Empty when there is no such file.
    QByteArray Read(const QString& key) const;
    /// Readers see the old file or the new one, never a part.
    bool Write(const QString& key, const QByteArray& bytes);

private:
    void trim();

    QDir folder_;
    qint64 limit_;
    std::optional<qint64> used_; // an upper bound, so that the folder is only listed when it may be full
};

} // namespace zorvik
