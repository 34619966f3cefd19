#pragma once

#include <QString>

namespace zorvik::OpenHyperlinks {

/// The markup of a link, a long one shown without its middle.
inline QString ShortLink(const QString& link) {
    const QString shown = link.size() < 29 ? link : link.first(9) + "..." + link.last(16);
    return QString("<#7f7fe5><u><link=\"%1\">%2</link></u></color>").arg(link, shown);
}

} // namespace zorvik::OpenHyperlinks
