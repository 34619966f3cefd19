#pragma once

#include "platform/net/Http.h"
#include "standins/backend/Money.h"
#include "standins/common/PasswordHashing.h"

#include <QJsonObject>
#include <QUrlQuery>

#include <functional>
#include <variant>
#include <vector>

namespace zorvik::standin {

/// A request that no correct client sends. It is answered with an HTTP error and changes nothing.
struct BadRequest {
    QString reason;
    int status = 400;
};

/// One request as its handler sees it. Every accessor throws BadRequest for a value that is missing
/// or of the wrong kind.
class Call {
public:
    Call(const HttpRequest& request, QUrlQuery query, QString rest);

    /// What followed the path of a route that ends in "*".
    const QString& rest() const { return rest_; }
    /// The address the request came from, as the front tells it.
    QString caller() const;

    bool hasQuery(const QString& key) const { return query_.hasQueryItem(key); }
    QString query(const QString& key) const;

    /// The whole JSON body.
    const QJsonObject& body() const;
    /// Whether the body has this key at all.
    bool has(const char* key) const;
    QString text(const char* key, int maxLength = 256) const;
    QString filledText(const char* key) const;
    QString oneOf(const char* key, const QStringList& allowed) const;
    Paise amount(const char* key) const;
    int integer(const char* key, int low, int high) const;
    bool flag(const char* key) const;
    /// The bytes of a JPEG sent as Base64; empty for the empty text.
    QByteArray picture(const char* key) const;

private:
    QJsonValue field(const char* key, QJsonValue::Type type) const;

    const HttpRequest& request_;
    QUrlQuery query_;
    QString rest_;
    mutable std::optional<QJsonObject> body_;
};

/// A password to hash or check, which is too slow for the event loop. The hashing service does it on a
/// worker; `then` takes its result back on the main thread, in a transaction of its own, and gives the
/// answer.
struct Deferred {
    using Then = std::function<HttpResponse(const QByteArray& result)>;
    PasswordTask task;
    Then then;
};
using Handled = std::variant<HttpResponse, Deferred>;

struct Route {
    const char* method;
    QString path;
    std::function<Handled(const Call&)> handler;
};
using Routes = std::vector<Route>;

HttpResponse content(const QByteArray& type, const QByteArray& body);
HttpResponse jsonReply(const QJsonObject& record);
/// The protocol's usual reply: HTTP 200, with the outcome in the record's own status.
HttpResponse answer(const char* status, const QString& message, QJsonObject more = {});
HttpResponse unknownUser();

} // namespace zorvik::standin
