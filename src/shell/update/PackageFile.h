#pragma once

#include "platform/engine/Routine.h"
#include "platform/net/Http.h"

namespace zorvik {

struct Platform;

/// One place for the downloaded package in the persistent data folder.
class PackageFile {
public:
    static constexpr char badSignature[] = "The package's signature is not valid";

    PackageFile(Platform& platform, QString relativePath);

    QString path() const;
    /// Fetches the whole package into memory; `progress` runs from 0 to 1. Silences any earlier download.
    Answer<HttpResponse> download(const QString& url, std::function<void(double)> progress = {});
    void abandonDownload() { progress_.reset(); }
    /// Returns what went wrong, or nothing.
    QString save(const QByteArray& package) const;
    /// Checks the signature of the file as it lies on the disk, and deletes one that fails.
    [[nodiscard]] bool verify() const;

private:
    Platform& platform_;
    QString relativePath_;
    std::shared_ptr<std::function<void(double)>> progress_;
};

} // namespace zorvik
