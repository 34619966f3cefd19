/*
 * Judges addresses by the parts QUrl finds in them, not by their raw text.
 */
#include "platform/net/Address.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace zorvik {

namespace {

bool isSafe(const QString& address, const QString& plainScheme) {
    const QUrl url(address);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    // No name is looked up: a host that is not a literal IP address gives a null QHostAddress,
    // which is not loopback.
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

bool isFileIn(const QString& address, const QString& folder) {
    static const QRegularExpression name(
        QRegularExpression::anchoredPattern("[A-Za-z0-9_-]{1,128}(\\.[A-Za-z0-9]{1,5})?"));
    const QUrl file(address, QUrl::StrictMode), place(folder, QUrl::StrictMode);
    const auto plain = [](const QUrl& url) {
        return url.isValid() && url.userInfo().isEmpty() && !url.hasQuery() && !url.hasFragment();
    };
    // Fills in the default port, so that https with an explicit 443 equals https without one.
    const auto port = [](const QUrl& url) { return url.port(url.scheme() == u"https" ? 443 : 80); };
    if (!plain(file) || !plain(place) || !isSafeWebAddress(address) || file.scheme() != place.scheme() ||
        file.host() != place.host() || port(file) != port(place))
        return false;
    // The closing slash keeps the folder `/pics` from matching `/pics2/a.png`.
    QString base = place.path(QUrl::FullyEncoded);
    if (!base.endsWith(u'/'))
        base += u'/';
    const QString path = file.path(QUrl::FullyEncoded);
    // The pattern admits no slash or percent sign, so under `/pics/` the name `a.png` passes,
    // while `x/a.png`, `..` and escaped characters fail.
    return path.startsWith(base) && name.match(QStringView(path).sliced(base.size())).hasMatch();
}

QString percentEncoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace zorvik
