/*
 * Cleans one exchange for the log while collecting the secrets it meets. `address` and `body` add
 * to `secrets_`, and `message` replaces whatever has been collected by then, so one object must
 * serve a whole exchange, and the request has to go through it before the answer.
 */
#include "session/Redaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>
#include <array>

namespace zorvik {
namespace {

constexpr std::array secretKeys{"password", "otp", "otp_ref_Id", "token", "Account_no", "NewAccount_no",
                                "BankUPIId", "BankUPIId_NR", "AccountNumber", "PancardNo", "addressProofno",
                                "pan_doc", "image_str", "address_Proof_doc",
                                // The log must not let a player read a hand that is still face down.
                                "Card1", "Card2", "Card3", "Priority"};

// Longer texts are pictures, or records that may hold one.
constexpr qsizetype longestText = 200;
constexpr int deepestValue = 8;
constexpr auto leftOut = "(left out)";

// The match is exact and case-sensitive, so a new field needs its key spelled as in the JSON.
bool isSecret(const QString& key) {
    return std::ranges::any_of(secretKeys, [&](const char* secret) { return key == secret; });
}

} // namespace

// Cuts off the value but keeps the key. The value is remembered decoded, because an echo in a JSON
// text would not be percent-encoded.
QString Redaction::address(const QString& address) {
    const QString key = "mobileVerificationID=";
    const qsizetype start = address.indexOf(key);
    if (start < 0)
        return address;
    // It is the last value of its query.
    remember(QUrl::fromPercentEncoding(address.mid(start + key.size()).toUtf8()));
    return address.left(start + key.size());
}

QString Redaction::body(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return json.isEmpty() ? QString() : QString("(%1 bytes)").arg(json.size());
    const QJsonDocument cleaned(withoutSecrets(document.object(), 0).toObject());
    // A second pass over the finished text catches a secret repeated under a harmless key, even
    // one that was written before the secret was found.
    return message(QString::fromUtf8(cleaned.toJson(QJsonDocument::Compact)));
}

QString Redaction::message(QString text) const {
    for (const QString& secret : secrets_)
        text.replace(secret, leftOut);
    return text;
}

QJsonValue Redaction::withoutSecrets(const QJsonValue& value, int depth) {
    // `toString` is empty for anything but a text, so the length test touches only texts. Values
    // at depth 8 are still shown, and those at 9 are replaced, which also bounds the recursion.
    if (depth > deepestValue || value.toString().size() > longestText)
        return leftOut;
    if (value.isArray()) {
        QJsonArray kept;
        for (const QJsonValue& element : value.toArray())
            kept.append(withoutSecrets(element, depth + 1));
        return kept;
    }
    if (!value.isObject())
        return value;
    const QJsonObject fields = value.toObject();
    QJsonObject kept;
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        if (isSecret(field.key()))
            remember(field.value().toString());
        else if (field.value() != QJsonValue(""))
            kept.insert(field.key(), withoutSecrets(field.value(), depth + 1));
    }
    return kept;
}

void Redaction::remember(const QString& secret) {
    // A very short one would match all over the line and tell nothing anyway.
    if (secret.size() >= 4 && secret.size() <= longestText && !secrets_.contains(secret))
        secrets_.append(secret);
}

} // namespace zorvik
