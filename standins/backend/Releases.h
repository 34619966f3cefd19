#pragma once

#include "standins/backend/Call.h"

namespace zorvik::standin {

struct Context;

/// The update check and a signed package that holds no program. Each installation of the backend
/// makes its own signing key.
class Releases {
public:
    static constexpr auto packagePath = "apk/zorvik.apk";
    static constexpr auto packageName = "zorvik";

    /// The package followed by what its signature covers: its name, version and SHA-256 digest, as JSON.
    /// Then the signature of that text and the text's length, four bytes big-endian.
    static QByteArray seal(const QByteArray& package, const QString& name, int version,
                           const QByteArray& secretKey);

    explicit Releases(Context& context) : context_(context) {}
    Routes routes();

    /// As hex digits.
    QString publicKey();

private:
    struct KeyPair {
        QByteArray open;
        QByteArray secret;
    };

    HttpResponse checkForUpdate();
    HttpResponse package();
    /// An update offers a version newer than the one the gate lets through.
    int releasedVersion() const;
    KeyPair keys();

    Context& context_;
};

} // namespace zorvik::standin
