/*
 * Tells the app whether an update is on offer and serves a signed test package for it, both as the
 * switches in Context say. The check and the package take their version from releasedVersion(), so
 * they agree unless the switches ask for an old package. The signature and publicKey() both come
 * from keys(), which derives the pair from one stored seed, so they match for as long as that seed
 * is kept.
 */
#include "standins/backend/Releases.h"

#include "standins/backend/Context.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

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
                      {"apk_version", QString::number(releasedVersion())},
                      {"isUpdate", update != Switches::Update::None},
                      {"isForce", update == Switches::Update::Forced},
                      {"download_url", context_.address + packagePath}});
}

// A reader starts at the end: the last 4 bytes give the statement's length, the 64 before them are
// the signature, and the statement comes before that. A statement of 120 bytes thus adds 188 bytes
// to the package.
QByteArray Releases::seal(const QByteArray& package, const QString& name, int version,
                          const QByteArray& secretKey) {
    const QJsonObject covered{
        {"name", name},
        {"version", version},
        {"sha256",
         QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex())}};
    // These exact bytes are signed and appended. The package itself is covered only through its
    // digest, so a check has to compare that too.
    QByteArray statement = QJsonDocument(covered).toJson(QJsonDocument::Compact);
    QByteArray signature(crypto_sign_BYTES, 0);
    QByteArray secret = secretKey;
    crypto_sign_detached(raw(signature), nullptr, raw(statement), statement.size(), raw(secret));
    QByteArray length(4, 0);
    qToBigEndian(quint32(statement.size()), length.data());
    return package + statement + signature + length;
}

// With the switch at version 7, this is 8 while an update is offered, optional or forced, and 7
// otherwise.
int Releases::releasedVersion() const {
    return context_.switches.version + (context_.switches.update == Switches::Update::None ? 0 : 1);
}

HttpResponse Releases::package() {
    // Long enough for a download to report progress more than once.
    const QByteArray program = QByteArray("Zorvik test package. It holds no program.\n").repeated(16'384);
    const bool old = context_.switches.package == Switches::Package::Old;
    // An old package is signed correctly and differs only in its version, 1, so only a version
    // check can turn it down.
    QByteArray file = seal(program, packageName, old ? 1 : releasedVersion(), keys().secret);

    // The text is 688,128 bytes long, so the middle of the file lies well inside it. Truncating
    // there loses the statement and signature, while '#', which the text doesn't contain, breaks
    // the digest but leaves the signature valid.
    if (context_.switches.package == Switches::Package::Truncated)
        file.truncate(file.size() / 2);
    else if (context_.switches.package == Switches::Package::Tampered)
        file[file.size() / 2] = '#';
    return content("application/vnd.android.package-archive", file);
}

Releases::KeyPair Releases::keys() {
    QByteArray seed =
        context_.db.value("SELECT value FROM secrets WHERE name = 'signing seed'").toByteArray();
    // No stored seed reads as an empty array and fails this test as well. A new seed means a new
    // public key.
    if (seed.size() != crypto_sign_SEEDBYTES) {
        seed = QByteArray::fromHex(context_.token(2 * crypto_sign_SEEDBYTES).toLatin1());
        context_.db.run("REPLACE INTO secrets VALUES ('signing seed', ?)", {seed});
    }
    KeyPair pair{QByteArray(crypto_sign_PUBLICKEYBYTES, 0), QByteArray(crypto_sign_SECRETKEYBYTES, 0)};
    crypto_sign_seed_keypair(raw(pair.open), raw(pair.secret), raw(seed));
    return pair;
}

} // namespace zorvik::standin
