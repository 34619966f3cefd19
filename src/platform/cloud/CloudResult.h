#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>

namespace zorvik {

struct CloudEntry {
    QString key;
    QJsonValue value;
};

// The outcome of a cloud operation, or one event of a listener.
struct CloudResult {
    QString error;    // empty on success
    QString key;      // the node read, the child added, or the key that a push got
    QJsonValue value; // null when the node does not exist

    bool ok() const { return error.isEmpty(); }
    bool exists() const { return ok() && !value.isNull() && !value.isUndefined(); }
    // A single value as text ("3", "true", "Asha"); empty for anything else.
    QString text() const;
    // The children of the node, or those that the query chose, in key order.
    QList<CloudEntry> children() const;
};
using CloudCallback = std::function<void(const CloudResult&)>;

// The errors that callers may want to tell apart.
namespace cloudError {
inline constexpr char denied[] = "Permission denied";
inline constexpr char malformed[] = "Malformed request";
inline constexpr char notFound[] = "Not found";
inline constexpr char tooLarge[] = "Too large";
inline constexpr char conflict[] = "The value has changed";
inline constexpr char aborted[] = "The transaction was given up";
inline constexpr char cancelled[] = "Cancelled";
inline constexpr char offline[] = "The service cannot be reached";
inline constexpr char busy[] = "Too many requests at once. Please try again in a moment.";
} // namespace cloudError

} // namespace zorvik
