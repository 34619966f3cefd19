#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <optional>

namespace zorvik {

// A node of the cloud's JSON tree, optionally narrowed to some of its children:
//     CloudRef{"UserMessages", chatId, "List"}.endAt(anchor).limitToLast(4)
// Every key is one step, so an id cannot reach into another node. A key that is empty or holds anything
// but letters, digits, '-' and '_' makes the reference invalid, and every operation on it fails.
class CloudRef {
public:
    enum class Order { Key, Child, Value };
    struct Filter {
        Order order = Order::Key;
        QString child;
        QJsonValue start, end; // inclusive; null leaves that side open
        int first = -1, last = -1;
        bool operator==(const Filter&) const = default;
    };

    CloudRef() = default;
    CloudRef(std::initializer_list<QString> keys) : keys_(keys) {}
    static CloudRef fromPath(const QString& path);
    static bool isKey(const QString& key);

    CloudRef child(const QString& key) const;
    CloudRef parent() const;
    const QStringList& keys() const { return keys_; }
    QString key() const { return keys_.value(keys_.size() - 1); }
    QString path() const { return keys_.join('/'); }
    bool isValid() const;

    // Children are ordered by key, character by character, unless one of these two says otherwise.
    CloudRef orderByChild(const QString& child) const;
    CloudRef orderByValue() const;
    CloudRef startAt(const QJsonValue& bound) const;
    CloudRef endAt(const QJsonValue& bound) const;
    CloudRef equalTo(const QJsonValue& bound) const { return startAt(bound).endAt(bound); }
    CloudRef limitToFirst(int count) const;
    CloudRef limitToLast(int count) const;
    CloudRef unlimited() const;
    const Filter& filter() const { return filter_; }
    bool isFiltered() const { return filter_ != Filter{}; }

    QJsonObject toWire() const;
    static std::optional<CloudRef> fromWire(const QJsonObject& wire);

    bool operator==(const CloudRef&) const = default;

private:
    QStringList keys_;
    Filter filter_;
};

// One write of an atomic update; a null value deletes the node. A JSON array is stored as one value.
struct CloudChange {
    CloudRef ref;
    QJsonValue value;
};
using CloudChanges = QList<CloudChange>;

// Written anywhere in a value, the service replaces it with its clock in milliseconds since 1970.
QJsonValue serverTimestamp();

} // namespace zorvik
