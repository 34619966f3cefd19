/*
 * Reads the parameters of a link's query and builds short codes from a user's name.
 */
#include "shell/Invitations.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

#include <QUrl>

namespace zorvik {

void LinkParameters::OnDynamicLink(const QString& address, Log& log) {
    log.info("Received a link: " + address);
}

void LinkParameters::SetRequestParameters(const QString& query) {
    const auto unescaped = [](QString text) {
        return QUrl::fromPercentEncoding(text.replace('+', ' ').toUtf8());
    };
    // "?a=1&b=x+y" gives a = "1" and b = "x y"; a repeated key keeps its last value. Plus signs
    // turn into spaces before the percent decoding, so "%2B" still yields a real plus.
    for (const QString& part : QString(query).replace('?', '&').split('&', Qt::SkipEmptyParts))
        parameters[unescaped(part.section('=', 0, 0))] = unescaped(part.section('=', 1, 1));
}

QString RandomString(Random& random, int size, bool lowerCase) {
    const QString letters = random.text(size, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return lowerCase ? letters.toLower() : letters;
}

QString GetNewNameWithNumber(Random& random, const QString& displayName) {
    if (displayName.isEmpty())
        return {};
    const QString number = QString::number(random.Range(1000, 9999));
    // "Asha Rao" contributes "ASHA"; a name of two letters gives a code two characters shorter.
    return QString(displayName).remove(' ').toUpper().left(4) + number + RandomString(random, 4, false);
}

} // namespace zorvik
