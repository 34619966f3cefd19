#include "standins/backend/Releases.h"

#include "standins/backend/Context.h"

#include <sodium.h>

namespace zorvik::standin {

namespace {

unsigned char* raw(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace

Routes Releases::routes() {
    return {{"GET", "api/AppVersion", [this](const Call&) { return checkForUpdate(); }},
            {"GET", packagePath, [this](const Call&) { return package(); }}};
}

QString Releases::publicKey() {
    return QString::fromLatin1(keys().open.toHex());
}

HttpResponse Releases::checkForUpdate() {
    const Switches::Update update = context_.switches.update;
    return jsonReply({{"status", "success"},
                      {"apk_version", QString::number(context_.switches.version)},
                      {"isUpdate", update != Switches::Update::None},
                      {"isForce", update == Switches::Update::Forced},
                      {"download_url", context_.address + packagePath}});
}

HttpResponse Releases::package() {
    // Long enough for a download to report progress more than once.
    QByteArray file = QByteArray("Zorvik test package. It holds no program.\n").repeated(16'384);
    QByteArray signature(crypto_sign_BYTES, 0);
    KeyPair pair = keys();
    crypto_sign_detached(raw(signature), nullptr, raw(file), file.size(), raw(pair.secret));
    file += signature;

    if (context_.switches.package == Switches::Package::Truncated)
        file.truncate(file.size() / 2);
    else if (context_.switches.package == Switches::Package::Tampered)
        file[file.size() / 2] = '#';
    return content("application/vnd.android.package-archive", file);
}

Releases::KeyPair Releases::keys() {
    QByteArray seed =
        context_.db.value("SELECT value FROM secrets WHERE name = 'signing seed'").toByteArray();
    if (seed.size() != crypto_sign_SEEDBYTES) {
        seed = QByteArray::fromHex(context_.token(2 * crypto_sign_SEEDBYTES).toLatin1());
        context_.db.run("REPLACE INTO secrets VALUES ('signing seed', ?)", {seed});
    }
    KeyPair pair{QByteArray(crypto_sign_PUBLICKEYBYTES, 0), QByteArray(crypto_sign_SECRETKEYBYTES, 0)};
    crypto_sign_seed_keypair(raw(pair.open), raw(pair.secret), raw(seed));
    return pair;
}

} // namespace zorvik::standin
