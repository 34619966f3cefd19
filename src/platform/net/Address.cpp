#include "platform/net/Address.h"

#include <QHostAddress>
#include <QUrl>

namespace zorvik {

namespace {

bool isSafe(const QString& address, const QString& plainScheme) {
    const QUrl url(address);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const bool loopback = url.host() == u"localhost" || QHostAddress(url.host()).isLoopback();
    return url.scheme() == plainScheme + u's' || (url.scheme() == plainScheme && loopback);
}

} // namespace

bool isSafeWebAddress(const QString& address) {
    return isSafe(address, "http");
}

bool isSafeSocketAddress(const QString& address) {
    return isSafe(address, "ws");
}

QString percentEncoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace zorvik
