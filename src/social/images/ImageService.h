#pragma once

#include "platform/engine/Component.h"
#include "social/images/DiskStorage.h"

#include <QCache>
#include <QImage>

namespace zorvik {

class Http;
class Log;

/// Pictures by address: from memory, else from disk, else by one download that all who ask meanwhile share.
class ImageService : public Component {
public:
    /// Gets a null image when the picture is not to be had. A cached picture is handed over at once.
    using Callback = std::function<void(const QImage&)>;

    ImageService(Scheduler& scheduler, Http& http, Log& log, DiskStorage disk);

    void DownloadOrLoadTexture(const QString& address, Callback callback);
    bool InCache(const QString& key) const { return cache_.contains(key); }
    bool InDisk(const QString& key) const { return disk_.Exists(key); }

    /// Decodes at no more than the size that a screen can use.
    static QImage GetTexture(const QByteArray& bytes);

private:
    void LoadTexture(const QString& address, const QString& key);
    void finish(const QString& key, const QByteArray& bytes);
    void remember(const QString& key, const QImage& texture);
    void ExecuteCallback(const QString& key, const QImage& texture);
    void LogError(const QString& text) const;

    Http& http_;
    Log& log_;
    DiskStorage disk_;
    QCache<QString, QImage> cache_;
    QHash<QString, QList<Callback>> waiting_;
};

} // namespace zorvik
