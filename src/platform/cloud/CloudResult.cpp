#include "platform/cloud/CloudResult.h"

#include <QJsonObject>

namespace zorvik {

QString CloudResult::text() const {
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    return value.toString();
}

QList<CloudEntry> CloudResult::children() const {
    QList<CloudEntry> entries;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        entries.append({it.key(), it.value()});
    return entries;
}

} // namespace zorvik
