#pragma once

#include "standins/backend/Call.h"

namespace zorvik::standin {

struct Context;

/// The update check and a signed package that holds no program. Each installation of the backend
/// makes its own signing key.
class Releases {
public:
    static constexpr auto packagePath = "apk/zorvik.apk";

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
    KeyPair keys();

    Context& context_;
};

} // namespace zorvik::standin
