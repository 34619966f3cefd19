/*
 * Keeps JSON nodes as rows and turns paths and filters into range queries over them. set() notes
 * the old value, clears the node's rows, writes the new ones and mends the ancestors, so that a
 * branch row exists only while it has children. Each real change also joins a list that the caller
 * collects with takeWrites(). Transactions are the caller's business, although one set() runs
 * several statements that belong together.
 */
#include "standins/cloud/JsonTree.h"

#include "standins/common/Database.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

namespace zorvik::standin {

namespace {

// A row's `parent` is its parent's path with a closing '/', so a whole branch is one range of the key.
QString prefixOf(const CloudRef& ref) {
    return ref.keys().isEmpty() ? QString("/") : '/' + ref.path() + '/';
}

// The character after '/' is '0', so the branch "/A/" ends before "/A0". That range holds "/A/"
// and "/A/B/" but not "/AB/", because 'B' sorts after '0'.
QString pastPrefix(const QString& prefix) {
    return prefix.chopped(1) + QChar('/' + 1);
}

// Qt reads and writes documents only, so a leaf is kept as an array of one.
QString encode(const QJsonValue& leaf) {
    QJsonArray wrapper;
    wrapper.append(leaf);
    return QString::fromUtf8(QJsonDocument(wrapper).toJson(QJsonDocument::Compact));
}

QJsonValue decode(const QVariant& leaf) {
    return QJsonDocument::fromJson(leaf.toString().toUtf8()).array().at(0);
}

QVariant sortable(const QJsonValue& value, const QVariant& otherwise) {
    return value.isString() || value.isDouble() ? value.toVariant() : otherwise;
}

QJsonValue orNull(const QJsonObject& object) {
    return object.isEmpty() ? QJsonValue() : object;
}

} // namespace

JsonTree::JsonTree(Database& db, QStringList indexedRoots) : db_(db), indexedRoots_(std::move(indexedRoots)) {
    db_.run(
        "CREATE TABLE IF NOT EXISTS cloud_nodes (parent TEXT NOT NULL, key TEXT NOT NULL, leaf TEXT, sort,"
        " PRIMARY KEY (parent, key)) WITHOUT ROWID");
    // Only strings and numbers under an indexed root get a sort value; the other rows are null
    // there and stay out of both indexes.
    db_.run("CREATE INDEX IF NOT EXISTS cloud_by_child ON cloud_nodes (key, sort) WHERE sort IS NOT NULL");
    db_.run("CREATE INDEX IF NOT EXISTS cloud_by_value ON cloud_nodes (parent, sort) WHERE sort IS NOT NULL");
}

bool JsonTree::canServe(const CloudRef& ref) const {
    const CloudRef::Filter& filter = ref.filter();
    // Keys are compared as text, and keys() would read a numeric bound as no bound at all.
    if (filter.order == CloudRef::Order::Key)
        return !filter.start.isDouble() && !filter.end.isDouble();
    return indexedRoots_.contains(ref.keys().first());
}

bool JsonTree::exists(const CloudRef& ref) {
    return db_
        .row("SELECT 1 FROM cloud_nodes WHERE parent = ? AND key = ?", {prefixOf(ref.parent()), ref.key()})
        .has_value();
}

QJsonValue JsonTree::get(const CloudRef& ref) {
    if (ref.isFiltered()) {
        QJsonObject chosen;
        for (const QString& key : keys(ref))
            chosen[key] = get(ref.child(key));
        return orNull(chosen);
    }
    const auto row = db_.row("SELECT leaf FROM cloud_nodes WHERE parent = ? AND key = ?",
                             {prefixOf(ref.parent()), ref.key()});
    if (!row)
        return {};
    return row->isNull(0) ? branch(prefixOf(ref)) : decode(row->value(0));
}

QJsonValue JsonTree::branch(const QString& prefix) {
    // Deepest first, so a branch is complete by the time its own row comes.
    QHash<QString, QJsonObject> objects;
    for (const QSqlRecord& row : db_.rows("SELECT parent, key, leaf FROM cloud_nodes WHERE parent >= ? AND"
                                          " parent < ? ORDER BY parent DESC, key",
                                          {prefix, pastPrefix(prefix)})) {
        const QString parent = row.value(0).toString(), key = row.value(1).toString();
        // The row B under "/A/" takes the object already gathered for "/A/B/", which sorts after
        // "/A/" and so came earlier.
        const QJsonValue value = row.isNull(2) ? objects.take(parent + key + '/') : decode(row.value(2));
        objects[parent].insert(key, value);
    }
    return orNull(objects.value(prefix));
}

QStringList JsonTree::keys(const CloudRef& ref) {
    const CloudRef::Filter& filter = ref.filter();
    const QString prefix = prefixOf(ref);
    QStringList found;
    const auto collect = [&](const char* sql, const QVariantList& values) {
        for (const QSqlRecord& row : db_.rows(sql, values))
            found << row.value(0).toString();
    };
    // SQLite sorts numbers before texts and texts before bytes.
    const QVariant low = sortable(filter.start, std::numeric_limits<double>::lowest());
    // A start of 5 without an end thus gives the numbers from 5 up and then the texts.
    const QVariant high = sortable(filter.end, QByteArray("~"));
    const QString lowKey = filter.start.toString(), highKey = filter.end.toString("~");

    if (filter.order == CloudRef::Order::Child) {
        // This index spans the whole table, so matches from other lists come back too and are
        // dropped below.
        collect("SELECT parent FROM cloud_nodes INDEXED BY cloud_by_child WHERE key = ? AND sort >= ? AND"
                " sort <= ? ORDER BY sort, parent",
                {filter.child, low, high});
        // In the list "/A/" the child k has the parent path "/A/k/", with one slash more than the
        // prefix; deeper matches have more.
        found.removeIf([&](const QString& parent) {
            return !parent.startsWith(prefix) || parent.count('/') != prefix.count('/') + 1;
        });
        for (QString& parent : found)
            parent = parent.mid(prefix.size()).chopped(1);
    } else if (filter.order == CloudRef::Order::Value) {
        collect("SELECT key FROM cloud_nodes INDEXED BY cloud_by_value WHERE parent = ? AND sort >= ? AND"
                " sort <= ? ORDER BY sort, key",
                {prefix, low, high});
    } else if (filter.last >= 0) {
        // Reading backwards lets the limit keep the highest keys; the reversal then restores
        // ascending order.
        collect("SELECT key FROM cloud_nodes WHERE parent = ? AND key >= ? AND key <= ? ORDER BY key DESC "
                "LIMIT ?",
                {prefix, lowKey, highKey, filter.last});
        std::ranges::reverse(found);
    } else {
        collect("SELECT key FROM cloud_nodes WHERE parent = ? AND key >= ? AND key <= ? ORDER BY key LIMIT ?",
                {prefix, lowKey, highKey, filter.first});
    }
    // The child and value queries carry no limit in SQL, so theirs is applied here. A negative
    // length makes mid() return everything.
    if (filter.last >= 0 && found.size() > filter.last)
        return found.last(filter.last);
    return found.mid(0, filter.first);
}

TreeWrite JsonTree::set(const CloudRef& ref, const QJsonValue& value) {
    TreeWrite write{ref, get(ref), value};
    // An unchanged value touches no row and is not recorded, so it wakes no listener.
    if (write.before == value)
        return write;
    const QString parent = prefixOf(ref.parent()), prefix = prefixOf(ref);
    if (!write.before.isNull())
        db_.run("DELETE FROM cloud_nodes WHERE parent = ? AND key = ?", {parent, ref.key()});
    if (write.before.isObject())
        db_.run("DELETE FROM cloud_nodes WHERE parent >= ? AND parent < ?", {prefix, pastPrefix(prefix)});
    if (write.creates())
        write.createdFrom = growBranches(ref);
    if (write.deletes())
        prune(ref.parent());
    else
        insert(parent, ref.key(), value, indexedRoots_.contains(ref.keys().first()));
    writes_ << write;
    return write;
}

// Makes a branch of every ancestor, and returns the depth of the highest node that is new.
qsizetype JsonTree::growBranches(const CloudRef& ref) {
    // If only A exists and A/B/C/D is written, the depth goes from 4 to 3 for C and 2 for B, then
    // A stops the climb and 2 is returned.
    qsizetype highest = ref.keys().size();
    for (CloudRef node = ref.parent(); !node.keys().isEmpty(); node = node.parent()) {
        const QVariantList place{prefixOf(node.parent()), node.key()};
        if (db_.run("INSERT OR IGNORE INTO cloud_nodes (parent, key) VALUES (?, ?)", place) == 0) {
            // The ancestor was there already, perhaps as a leaf, whose value must go before it can
            // hold children. Everything above it exists too, so the climb ends.
            db_.run("UPDATE cloud_nodes SET leaf = NULL, sort = NULL WHERE parent = ? AND key = ? AND"
                    " leaf IS NOT NULL",
                    place);
            break;
        }
        highest = node.keys().size();
    }
    return highest;
}

void JsonTree::prune(CloudRef ref) {
    // One key is enough to show that a branch is still in use. Removing a parent may empty the
    // next one up, hence the climb towards the root.
    for (; !ref.keys().isEmpty() && keys(ref.limitToFirst(1)).isEmpty(); ref = ref.parent())
        db_.run("DELETE FROM cloud_nodes WHERE parent = ? AND key = ?", {prefixOf(ref.parent()), ref.key()});
}

void JsonTree::insert(const QString& prefix, const QString& key, const QJsonValue& value, bool indexed) {
    // A null leaf marks a branch. The insert is plain, so a row left at this place would make it
    // fail on the primary key; set() deletes the old rows first.
    db_.run("INSERT INTO cloud_nodes VALUES (?, ?, ?, ?)",
            {prefix, key, value.isObject() ? QVariant() : encode(value),
             indexed ? sortable(value, {}) : QVariant()});
    const QJsonObject children = value.toObject();
    for (auto it = children.begin(); it != children.end(); ++it)
        insert(prefix + key + '/', it.key(), it.value(), indexed);
}

} // namespace zorvik::standin
