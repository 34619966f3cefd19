/*
 * Looks for a picture in memory, then on disk, then on the network. Every callback first joins the
 * list under its key in `waiting_`, and `ExecuteCallback` empties that list whichever source
 * answered. A key already present therefore means that a request is under way, and later callers
 * merely join it.
 */
#include "social/images/ImageService.h"

#include "platform/engine/Log.h"
#include "platform/media/Pictures.h"
#include "platform/net/Http.h"

namespace zorvik {

namespace {
constexpr qsizetype MemoryLimitBytes = 24 << 20;
constexpr int LongestSide = 1024;
constexpr double TimeoutSeconds = 15;
} // namespace

ImageService::ImageService(Scheduler& scheduler, Http& http, Log& log, DiskStorage disk)
    : Component(scheduler), http_(http), log_(log), disk_(std::move(disk)), cache_(MemoryLimitBytes) {}

QImage ImageService::GetTexture(const QByteArray& bytes) {
    return bytes.isEmpty() ? QImage() : decodePicture(bytes, LongestSide);
}

void ImageService::DownloadOrLoadTexture(const QString& address, Callback callback) {
    const QString key = GetMd5Hash(address);
    // Must be read before the next line, which creates the entry.
    const bool downloading = waiting_.contains(key);
    waiting_[key] << std::move(callback);
    if (downloading)
        return;
    // The copy stays valid if a callback leads to an insertion that evicts the cached object.
    if (InCache(key))
        return ExecuteCallback(key, QImage(*cache_[key]));
    // An empty or damaged file is as good as none.
    const QImage stored = GetTexture(disk_.Read(key));
    if (stored.isNull())
        return LoadTexture(address, key);
    remember(key, stored);
    ExecuteCallback(key, stored);
}

void ImageService::LoadTexture(const QString& address, const QString& key) {
    // The answer cancels the timer, and an answer that finds the timer no longer running is
    // ignored, so `finish` runs once per download.
    Task timeout = after(TimeoutSeconds, [this, key] { finish(key, {}); });
    HttpRequest request;
    request.address = address;
    http_.send(std::move(request), guard([this, key, timeout](const HttpResponse& response) mutable {
                   if (!timeout.running())
                       return;
                   timeout.cancel();
                   finish(key, response.ok() ? response.body : QByteArray());
               }));
}

// Empty bytes stand for a timeout or a failed response. Nothing is stored then, so the next
// request downloads again.
void ImageService::finish(const QString& key, const QByteArray& bytes) {
    const QImage texture = GetTexture(bytes);
    if (texture.isNull()) {
        LogError((bytes.isEmpty() ? "Can'not load image data:" : "Can'not parse image data:") + key);
    } else {
        // Stored before the callbacks run, so one that asks again can be served from memory.
        remember(key, texture);
        if (!disk_.Write(key, bytes))
            LogError("Can'not write image data:" + key);
    }
    ExecuteCallback(key, texture);
}

void ImageService::remember(const QString& key, const QImage& texture) {
    // The cost is in bytes. The cache owns the object and deletes it at once if it alone exceeds
    // the limit.
    cache_.insert(key, new QImage(texture), texture.sizeInBytes());
}

void ImageService::ExecuteCallback(const QString& key, const QImage& texture) {
    // Taking the list out first lets a callback ask for the same address without joining a list
    // already being served.
    for (const Callback& callback : waiting_.take(key)) {
        if (callback)
            callback(texture);
    }
}

void ImageService::LogError(const QString& text) const {
    log_.error("[ImageService]" + text);
}

} // namespace zorvik
