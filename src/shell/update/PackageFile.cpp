/*
 * Fetches a signed download, splits off and checks its statement, and keeps the bare package at
 * one path. save runs open on the bytes and remembers the refusal and the package's digest; verify
 * later uses both to judge the file on the disk. A caller therefore goes through download, save
 * and verify in that order, and verify fails if nothing was saved.
 */
#include "shell/update/PackageFile.h"

#include "platform/device/Device.h"
#include "platform/device/Platform.h"
#include "platform/storage/Settings.h"
#include "session/StaticValues.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <QDir>
#include <QSaveFile>
#include <sodium.h>

namespace zorvik {
namespace {

// 512 << 20 is 536,870,912 bytes, or 512 MiB; it caps the whole reply, statement and signature
// included.
constexpr qint64 largestPackage = 512 << 20;

constexpr char packageName[] = "zorvik";
constexpr qsizetype longestStatement = 4096;

const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

QByteArray digestOf(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

} // namespace

PackageFile::Release PackageFile::open(const QByteArray& download, const QByteArray& key,
                                       int runningVersion) {
    // The download ends in: the statement, its Ed25519 signature, the statement's length in four bytes.
    constexpr qsizetype tail = crypto_sign_BYTES + 4;
    // The size check also guards the read below, which takes the last four bytes.
    if (key.size() != qsizetype(crypto_sign_PUBLICKEYBYTES) || download.size() < tail || sodium_init() < 0)
        return {.error = badSignature};
    const qsizetype length = qFromBigEndian<quint32>(download.constData() + download.size() - 4);
    if (length <= 0 || length > longestStatement || download.size() < tail + length)
        return {.error = badSignature};
    // With a 64-byte signature, a 1000-byte download and a statement of 132 bytes, the package is
    // bytes 0 to 799, the statement 800 to 931, the signature 932 to 995 and the length 996 to
    // 999.
    const qsizetype packageSize = download.size() - tail - length;
    const QByteArray statement = download.mid(packageSize, length);
    const QByteArray signature = download.mid(packageSize + length, crypto_sign_BYTES);
    // Only the statement is signed; the package is tied to it by the digest compared below. The
    // JSON is not parsed until the signature holds.
    if (crypto_sign_verify_detached(bytes(signature), bytes(statement), statement.size(), bytes(key)) != 0)
        return {.error = badSignature};

    const QJsonObject covered = QJsonDocument::fromJson(statement).object();
    QByteArray package = download.left(packageSize);
    if (covered["name"].toString() != packageName ||
        QByteArray::fromHex(covered["sha256"].toString().toLatin1()) != digestOf(package))
        return {.error = badSignature};
    // An equal version is refused too: when 12 is running, 12 fails and 13 passes. A missing
    // version reads as 0.
    if (covered["version"].toInt() <= runningVersion)
        return {.error = notNewer};
    return {.package = std::move(package)};
}

PackageFile::PackageFile(Platform& platform, QString relativePath)
    : platform_(platform), relativePath_(std::move(relativePath)) {}

QString PackageFile::path() const {
    return QDir(platform_.device.persistentDataPath()).filePath(relativePath_);
}

Answer<HttpResponse> PackageFile::download(const QString& url, std::function<void(double)> progress) {
    // progress_ is the lasting owner of the listener and the transfer holds a weak pointer, so
    // replacing or resetting it silences an older transfer without stopping it.
    progress_ = std::make_shared<std::function<void(double)>>(std::move(progress));
    const auto report = [listener = std::weak_ptr(progress_)](qint64 received, qint64 total) {
        // An unknown total would mean dividing by zero, so nothing is reported then.
        if (const auto current = listener.lock(); current && *current && total > 0)
            (*current)(std::min(1.0, double(received) / double(total)));
    };
    Answer<HttpResponse> answer;
    platform_.http.send({.address = url, .maxReplyBytes = largestPackage, .onProgress = report},
                        answer.callback());
    return answer;
}

QString PackageFile::save(const QByteArray& download) {
    const QByteArray key = QByteArray::fromHex(platform_.settings.text("update/public_key").toLatin1());
    const Release release = open(download, key, StaticValues::CurrentVersion);
    refusal_ = release.error;
    digest_ = digestOf(release.package);
    if (!refusal_.isEmpty()) {
        // A refusal also removes a package left by an earlier download.
        QFile::remove(path());
        return refusal_;
    }
    QDir().mkpath(QFileInfo(path()).path());
    // QSaveFile replaces the old file only on commit. After a failed write an older package may
    // remain, but it no longer matches digest_, so verify deletes it unless the two are identical.
    QSaveFile file(path());
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(release.package) == release.package.size() && file.flush() && file.commit();
    return saved ? QString() : file.errorString();
}

QString PackageFile::verify() const {
    if (!refusal_.isEmpty())
        return refusal_;
    QFile file(path());
    if (!digest_.isEmpty() && file.open(QIODevice::ReadOnly) && digestOf(file.readAll()) == digest_)
        return {};
    file.remove();
    return badSignature;
}

} // namespace zorvik
