#pragma once

#include "platform/cloud/CloudRef.h"

namespace zorvik::standin {

// One node's change within an update.
struct TreeWrite {
    CloudRef ref;
    QJsonValue before, after;
    // The depth of the highest node that the write brought into being, or 0.
    qsizetype createdFrom = 0;

    bool creates() const { return before.isNull() && !after.isNull(); }
    bool deletes() const { return after.isNull(); }
    const QString& at(qsizetype depth) const { return ref.keys()[depth]; }
};

// Whether the path fits a pattern such as "Users/*/FullName". A final "**" stands for any rest, or none.
inline bool fits(const CloudRef& ref, const char* pattern) {
    QStringList steps = QString(pattern).split('/');
    const bool open = steps.last() == "**";
    if (open)
        steps.removeLast();
    const QStringList& keys = ref.keys();
    if (open ? keys.size() < steps.size() : keys.size() != steps.size())
        return false;
    return std::equal(steps.begin(), steps.end(), keys.begin(),
                      [](const QString& step, const QString& key) { return step == "*" || step == key; });
}

} // namespace zorvik::standin
