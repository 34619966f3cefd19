#include "platform/cloud/CloudRef.h"

#include <algorithm>

namespace zorvik {

namespace {

constexpr qsizetype maxKeyLength = 128;
constexpr qsizetype maxDepth = 16;

bool isBound(const QJsonValue& value) {
    return value.isNull() || value.isString() || value.isDouble();
}

} // namespace

CloudRef CloudRef::fromPath(const QString& path) {
    CloudRef ref;
    ref.keys_ = path.split('/');
    return ref;
}

bool CloudRef::isKey(const QString& key) {
    return !key.isEmpty() && key.size() <= maxKeyLength && std::ranges::all_of(key, [](QChar c) {
        return c.unicode() < 128 && (c.isLetterOrNumber() || c == '-' || c == '_');
    });
}

CloudRef CloudRef::child(const QString& key) const {
    CloudRef ref;
    ref.keys_ = keys_ + QStringList{key};
    return ref;
}

CloudRef CloudRef::parent() const {
    CloudRef ref;
    ref.keys_ = keys_.mid(0, keys_.size() - 1);
    return ref;
}

bool CloudRef::isValid() const {
    return !keys_.isEmpty() && keys_.size() <= maxDepth && std::ranges::all_of(keys_, isKey) &&
           (filter_.order != Order::Child || isKey(filter_.child)) && isBound(filter_.start) &&
           isBound(filter_.end);
}

CloudRef CloudRef::orderByChild(const QString& child) const {
    CloudRef ref = *this;
    ref.filter_.order = Order::Child;
    ref.filter_.child = child;
    return ref;
}

CloudRef CloudRef::orderByValue() const {
    CloudRef ref = *this;
    ref.filter_.order = Order::Value;
    return ref;
}

CloudRef CloudRef::startAt(const QJsonValue& bound) const {
    CloudRef ref = *this;
    ref.filter_.start = bound;
    return ref;
}

CloudRef CloudRef::endAt(const QJsonValue& bound) const {
    CloudRef ref = *this;
    ref.filter_.end = bound;
    return ref;
}

CloudRef CloudRef::limitToFirst(int count) const {
    CloudRef ref = unlimited();
    ref.filter_.first = std::max(count, 0);
    return ref;
}

CloudRef CloudRef::limitToLast(int count) const {
    CloudRef ref = unlimited();
    ref.filter_.last = std::max(count, 0);
    return ref;
}

CloudRef CloudRef::unlimited() const {
    CloudRef ref = *this;
    ref.filter_.first = ref.filter_.last = -1;
    return ref;
}

QJsonObject CloudRef::toWire() const {
    QJsonObject wire{{"path", path()}};
    if (filter_.order != Order::Key)
        wire["orderBy"] = filter_.order == Order::Value ? "$value" : filter_.child;
    if (!filter_.start.isNull())
        wire["startAt"] = filter_.start;
    if (!filter_.end.isNull())
        wire["endAt"] = filter_.end;
    if (filter_.first >= 0)
        wire["first"] = filter_.first;
    if (filter_.last >= 0)
        wire["last"] = filter_.last;
    return wire;
}

std::optional<CloudRef> CloudRef::fromWire(const QJsonObject& wire) {
    CloudRef ref = fromPath(wire["path"].toString());
    if (wire.contains("orderBy"))
        ref = wire["orderBy"] == "$value" ? ref.orderByValue() : ref.orderByChild(wire["orderBy"].toString());
    if (wire.contains("startAt"))
        ref = ref.startAt(wire["startAt"]);
    if (wire.contains("endAt"))
        ref = ref.endAt(wire["endAt"]);
    for (const auto& [name, limit] : {std::pair{"first", &Filter::first}, std::pair{"last", &Filter::last}}) {
        if (wire.contains(name) && (ref.filter_.*limit = wire[name].toInt(-1)) < 0)
            return std::nullopt;
    }
    if (!ref.isValid() || (ref.filter_.first >= 0 && ref.filter_.last >= 0))
        return std::nullopt;
    return ref;
}

QJsonValue serverTimestamp() {
    return QJsonObject{{"$server", "time"}};
}

} // namespace zorvik
