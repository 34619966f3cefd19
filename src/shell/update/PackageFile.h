#pragma once

#include "platform/engine/Routine.h"
#include "platform/net/Http.h"

namespace zorvik {

struct Platform;

/// One place for the downloaded package in the persistent data folder. A download holds the package and a
/// signed statement of its name, version and digest; only the package is written.
class PackageFile {
public:
    static constexpr char badSignature[] = "The package's signature is not valid";
    static constexpr char notNewer[] = "The package is not newer than this version";

    struct Release {
        QByteArray package;
        QString
            error; ///< Empty for a package signed with `key`, of this app and newer than `runningVersion`.
    };
    static Release open(const QByteArray& download, const QByteArray& key, int runningVersion);

    PackageFile(Platform& platform, QString relativePath);

    QString path() const;
    /// Fetches the whole package into memory; `progress` runs from 0 to 1. Silences any earlier download.
    Answer<HttpResponse> download(const QString& url, std::function<void(double)> progress = {});
    void abandonDownload() { progress_.reset(); }
    /// Writes the package of a download that `open` accepts. Returns why the download was refused or could
    /// not be written, or nothing; `refused` tells the two apart. A refused download writes nothing.
    QString save(const QByteArray& download);
    /// The last download held no package to install.
    bool refused() const { return !refusal_.isEmpty(); }
    /// Checks the file as it lies on the disk against the digest that the last download's signature covered,
    /// and deletes one that fails. Returns why it failed, or nothing.
    [[nodiscard]] QString verify() const;

private:
    Platform& platform_;
    QString relativePath_;
    std::shared_ptr<std::function<void(double)>> progress_;
    QByteArray digest_;
    QString refusal_;
};

} // namespace zorvik
