#pragma once

#include "standins/cloud/TreeWrite.h"

namespace zorvik::standin {

class Database;

// A JSON tree with one SQLite row per node, so a page of a list costs the same however long the list is.
// A branch exists only while something lies under it.
class JsonTree {
public:
    // Child and value queries are served under the `indexedRoots` only.
    JsonTree(Database& db, QStringList indexedRoots);

    bool canServe(const CloudRef& ref) const;
    bool exists(const CloudRef& ref);
    // The node, or an object of the children that the filter chooses; null when there is nothing.
    QJsonValue get(const CloudRef& ref);
    // The keys of the children that the filter chooses, in its order.
    QStringList keys(const CloudRef& ref);

    // `value` must be free of nulls and empty objects, or null itself to delete.
    TreeWrite set(const CloudRef& ref, const QJsonValue& value);
    // Everything changed since the last call.
    QList<TreeWrite> takeWrites() { return std::exchange(writes_, {}); }

private:
    QJsonValue branch(const QString& prefix);
    qsizetype growBranches(const CloudRef& ref);
    void prune(CloudRef ref);
    void insert(const QString& prefix, const QString& key, const QJsonValue& value, bool indexed);

    Database& db_;
    QStringList indexedRoots_;
    QList<TreeWrite> writes_;
};

} // namespace zorvik::standin
