#include "shell/update/PackageFile.h"

#include "platform/device/Device.h"
#include "platform/device/Platform.h"
#include "platform/storage/Settings.h"

#include <QDir>
#include <QSaveFile>
#include <sodium.h>

namespace zorvik {
namespace {

constexpr qint64 largestPackage = 512 << 20;

/// A package ends in an Ed25519 signature of the bytes before it. Without a key none passes.
bool isSigned(const QByteArray& package, const QByteArray& key) {
    const qsizetype contentSize = package.size() - qsizetype(crypto_sign_BYTES);
    if (key.size() != qsizetype(crypto_sign_PUBLICKEYBYTES) || contentSize <= 0 || sodium_init() < 0)
        return false;
    const auto* content = reinterpret_cast<const unsigned char*>(package.constData());
    return crypto_sign_verify_detached(content + contentSize, content, contentSize,
                                       reinterpret_cast<const unsigned char*>(key.constData())) == 0;
}

} // namespace

PackageFile::PackageFile(Platform& platform, QString relativePath)
    : platform_(platform), relativePath_(std::move(relativePath)) {}

QString PackageFile::path() const {
    return QDir(platform_.device.persistentDataPath()).filePath(relativePath_);
}

Answer<HttpResponse> PackageFile::download(const QString& url, std::function<void(double)> progress) {
    progress_ = std::make_shared<std::function<void(double)>>(std::move(progress));
    const auto report = [listener = std::weak_ptr(progress_)](qint64 received, qint64 total) {
        if (const auto current = listener.lock(); current && *current && total > 0)
            (*current)(std::min(1.0, double(received) / double(total)));
    };
    Answer<HttpResponse> answer;
    platform_.http.send({.address = url, .maxReplyBytes = largestPackage, .onProgress = report},
                        answer.callback());
    return answer;
}

QString PackageFile::save(const QByteArray& package) const {
    QDir().mkpath(QFileInfo(path()).path());
    QSaveFile file(path());
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(package) == package.size() &&
                       file.flush() && file.commit();
    return saved ? QString() : file.errorString();
}

bool PackageFile::verify() const {
    const QByteArray key = QByteArray::fromHex(platform_.settings.text("update/public_key").toLatin1());
    QFile file(path());
    if (file.open(QIODevice::ReadOnly) && isSigned(file.readAll(), key))
        return true;
    file.remove();
    return false;
}

} // namespace zorvik
