/*
 * Reads a request's values for its handler and builds replies. A value that is missing or of the
 * wrong kind throws BadRequest, which Backend turns into an HTTP error without committing, so
 * handlers need no checks of their own for that. The typed body accessors go through field(),
 * which insists on the JSON type, and several add their rule on top of text().
 */
#include "standins/backend/Call.h"

#include "standins/common/Service.h"

#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace zorvik::standin {

namespace {

BadRequest invalid(const QString& key) {
    return {"Missing or invalid: " + key};
}

} // namespace

Call::Call(const HttpRequest& request, QUrlQuery query, QString rest)
    : request_(request), query_(std::move(query)), rest_(std::move(rest)) {}

QString Call::caller() const {
    return QString::fromLatin1(request_.headers.value(callerHeader));
}

QString Call::query(const QString& key) const {
    const QStringList values = query_.allQueryItemValues(key, QUrl::FullyDecoded);
    // A key given twice is refused like a missing one, so there is no doubt which value counts.
    if (values.size() != 1)
        throw invalid(key);
    return values.front();
}

const QJsonObject& Call::body() const {
    // Parsed at the first use and then kept, so a route that never reads the body accepts any.
    // Malformed JSON gives a null document, which fails the same test as an array.
    if (!body_) {
        const QJsonDocument document = QJsonDocument::fromJson(request_.body);
        if (!document.isObject())
            throw BadRequest{"The body is not a JSON object"};
        body_ = document.object();
    }
    return *body_;
}

QJsonValue Call::field(const char* key, QJsonValue::Type type) const {
    const QJsonValue value = body().value(QLatin1String(key));
    // A missing key reads as Undefined, so it fails here just as null or a wrong type does.
    if (value.type() != type)
        throw invalid(key);
    return value;
}

bool Call::has(const char* key) const {
    return body().contains(QLatin1String(key));
}

QString Call::text(const char* key, int maxLength) const {
    const QString value = field(key, QJsonValue::String).toString();
    if (value.size() > maxLength)
        throw invalid(key);
    return value;
}

QString Call::filledText(const char* key) const {
    const QString value = text(key);
    if (value.isEmpty())
        throw invalid(key);
    return value;
}

QString Call::oneOf(const char* key, const QStringList& allowed) const {
    const QString value = text(key);
    if (!allowed.contains(value))
        throw invalid(key);
    return value;
}

Paise Call::amount(const char* key) const {
    const auto value = parseAmount(text(key));
    if (!value)
        throw invalid(key);
    return *value;
}

int Call::integer(const char* key, int low, int high) const {
    const double value = field(key, QJsonValue::Double).toDouble();
    // Tested while still a double, because casting a value outside int's range is undefined. 2.0
    // passes as 2, and 2.5 is refused.
    if (value < low || value > high || value != std::floor(value))
        throw invalid(key);
    return static_cast<int>(value);
}

bool Call::flag(const char* key) const {
    return field(key, QJsonValue::Bool).toBool();
}

QByteArray Call::picture(const char* key) const {
    // No limit of its own: the cap on the whole body already bounds a picture.
    const QString base64 = text(key, std::numeric_limits<int>::max());
    const auto bytes =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Empty text passes and gives empty bytes. Anything else must be strict Base64 and start with
    // the bytes of a JPEG.
    if (!base64.isEmpty() && (!bytes || !bytes.decoded.startsWith("\xFF\xD8\xFF")))
        throw invalid(key);
    return bytes.decoded;
}

HttpResponse content(const QByteArray& type, const QByteArray& body) {
    return {.status = 200, .body = body, .headers = {{"Content-Type", type}}};
}

HttpResponse jsonReply(const QJsonObject& record) {
    return content("application/json", QJsonDocument(record).toJson(QJsonDocument::Compact));
}

HttpResponse answer(const char* status, const QString& message, QJsonObject more) {
    // Written last, so these two replace any keys of the same name in `more`.
    more["status"] = status;
    more["message"] = message;
    return jsonReply(more);
}

HttpResponse unknownUser() {
    return answer("404", "User not found");
}

} // namespace zorvik::standin
