/*
 * Serves reads, writes and listeners on the tree. A write is checked and normalised by prepare(),
 * for a user also stamped and put to the access rules, and then applied with its upkeep in one
 * transaction. Once that is committed, commit() offers the collected changes to the listeners,
 * each judged by its own user's rights. A refused write is thrown back as CloudRefusal before
 * anything is stored.
 */
#include "standins/cloud/LiveTree.h"

#include "platform/cloud/CloudResult.h"
#include "platform/engine/Scheduler.h"
#include "standins/cloud/AccessRules.h"
#include "standins/cloud/Upkeep.h"
#include "standins/common/Database.h"

#include <QRandomGenerator>

namespace zorvik::standin {

namespace {

constexpr qsizetype maxDepth = 16;
constexpr qsizetype maxChanges = 500;
constexpr qint64 clockToleranceMillis = 5 * 60'000;

// Whether one of the two nodes is the other or lies under it.
bool overlap(const CloudRef& one, const CloudRef& other) {
    const auto [a, b] = std::ranges::mismatch(one.keys(), other.keys());
    return a == one.keys().end() || b == other.keys().end();
}

QStringList childrenAdded(const CloudRef& list, const TreeWrite& write) {
    const qsizetype depth = list.keys().size();
    // For a list at depth 2, a write to A/B/k/x adds k when the highest new node has depth 3 or
    // less. With createdFrom at 4, k was there before, and 0 means that nothing is new.
    if (write.ref.keys().size() > depth)
        return write.createdFrom > 0 && write.createdFrom <= depth + 1 ? QStringList{write.at(depth)}
                                                                       : QStringList();
    QJsonObject before = write.before.toObject(), after = write.after.toObject();
    for (const QString& key : list.keys().mid(write.ref.keys().size())) {
        before = before.value(key).toObject();
        after = after.value(key).toObject();
    }
    QStringList added = after.keys();
    added.removeIf([&](const QString& key) { return before.contains(key); });
    return added;
}

} // namespace

// Upkeep finds a chat's inbox entries by value, which needs UserMessagesList among the indexed
// roots.
LiveTree::LiveTree(Scheduler& scheduler, Database& db)
    : scheduler_(scheduler), db_(db), tree_(db, {"Users", "UserMessagesList"}) {}

qint64 LiveTree::now() const {
    return scheduler_.unixMillis();
}

QString LiveTree::newKey() {
    return keys_.next(now(), QRandomGenerator::global()->generate64());
}

QJsonValue LiveTree::readAs(const QString& user, const CloudRef& ref) {
    const AccessRules rules(tree_, user);
    if (!rules.mayRead(ref))
        throw CloudRefusal{cloudError::denied};
    // A child or value query without an index would find no rows and pass for an empty list.
    if (!tree_.canServe(ref))
        throw CloudRefusal{"No index serves this query"};
    return rules.shown(ref, tree_.get(ref));
}

void LiveTree::writeAs(const QString& user, const CloudChanges& changes) {
    QList<TreeWrite> update = prepare(changes);
    // The stamp comes before the check, so the rules judge the values that will be stored. One
    // refused write turns down the whole update.
    stampActivity(update);
    if (!AccessRules(tree_, user).mayWrite(update) ||
        std::ranges::any_of(update, [this](const TreeWrite& write) { return isOutOfOrder(write); }))
        throw CloudRefusal{cloudError::denied};
    apply(update);
}

bool LiveTree::mayNotify(const QString& sender, const QString& receiver) {
    return AccessRules(tree_, sender).mayNotify(receiver);
}

// Presence is measured by the service's clock, so nobody shows as online for longer than they were.
void LiveTree::stampActivity(QList<TreeWrite>& update) const {
    for (TreeWrite& write : update) {
        if (write.deletes() || !fits(write.ref, "Users/*/**"))
            continue;
        if (fits(write.ref, "Users/*/LastActivity")) {
            write.after = now();
        } else if (QJsonObject record = write.after.toObject();
                   fits(write.ref, "Users/*") && record.contains("LastActivity")) {
            record["LastActivity"] = now();
            write.after = record;
        }
    }
}

// Readers follow these lists from their newest key on. A key from the future would hide what comes later, and
// one older than the newest would be counted as unread and never be shown.
bool LiveTree::isOutOfOrder(const TreeWrite& write) {
    const CloudRef& ref = write.ref;
    // Changes and deletions of existing entries may come in any order; only new keys are held to
    // it.
    if (!write.creates())
        return false;
    if (fits(ref, "UserMessages/*/List/*") || fits(ref, "PostComments/*/List/*") ||
        fits(ref, "UserMessagesList/*/*")) {
        const QStringList newest = tree_.keys(ref.parent().limitToLast(1));
        return ref.key() > newKey() || (!newest.isEmpty() && ref.key() <= newest.first());
    }
    // These records hold their own key, which is therefore made by the client's clock.
    return (fits(ref, "AllPosts/*") || fits(ref, "UserCallList/*/*")) &&
           ref.key() > PushKeys().next(now() + clockToleranceMillis, 0);
}

// This skips the stamp and the rules, but prepare() can still refuse a malformed change.
void LiveTree::write(const CloudChanges& changes) {
    apply(prepare(changes));
}

void LiveTree::sharePost(const QString& post, const QString& author) {
    commit([&] { Upkeep(tree_).share(post, author); });
}

QList<TreeWrite> LiveTree::prepare(const CloudChanges& changes) {
    QList<TreeWrite> update;
    for (const auto& [ref, value] : changes) {
        // Overlapping changes would let a later one undo what the rules saw in an earlier one.
        const auto clashes = [&ref = ref](const TreeWrite& earlier) { return overlap(earlier.ref, ref); };
        if (changes.size() > maxChanges || !ref.isValid() || ref.isFiltered() ||
            std::ranges::any_of(update, clashes))
            throw CloudRefusal{cloudError::malformed};
        // Depth counts from the root, so a value written at depth 14 may hold two more levels of
        // keys.
        update.append({ref, tree_.get(ref), storable(value, ref.keys().size())});
    }
    return update;
}

QJsonValue LiveTree::storable(const QJsonValue& value, qsizetype depth) const {
    if (value == serverTimestamp())
        return now();
    if (!value.isObject())
        return value.isUndefined() ? QJsonValue() : value;
    const QJsonObject given = value.toObject();
    QJsonObject kept;
    for (auto it = given.begin(); it != given.end(); ++it) {
        if (depth >= maxDepth || !CloudRef::isKey(it.key()))
            throw CloudRefusal{cloudError::malformed};
        // Nulls vanish from the bottom up: {"a": {"b": null}} loses b, then the empty a, and ends
        // as null, which deletes the node. JsonTree::set() relies on this.
        if (const QJsonValue child = storable(it.value(), depth + 1); !child.isNull())
            kept[it.key()] = child;
    }
    return kept.isEmpty() ? QJsonValue() : kept;
}

void LiveTree::apply(const QList<TreeWrite>& update) {
    commit([&] {
        QList<TreeWrite> done;
        for (const TreeWrite& write : update)
            done << tree_.set(write.ref, write.after);
        // Upkeep waits until every write is in place, so a new post reaches a friend added in the
        // same update, whatever their order.
        for (const TreeWrite& write : done)
            Upkeep(tree_).follow(write);
    });
}

void LiveTree::commit(const std::function<void()>& work) {
    tree_.takeWrites(); // what a rolled-back transaction left behind
    Transaction transaction(db_);
    work();
    transaction.commit();

    // Taken after the commit, so listeners hear only of stored changes, those made by upkeep
    // included.
    const QList<TreeWrite> writes = tree_.takeWrites();
    for (auto it = listeners_.begin(); it != listeners_.end();) {
        const std::optional<QJsonObject> event = news(it->second, writes);
        if (event)
            it->second.sink(*event);
        it = event && event->contains("error") ? listeners_.erase(it) : std::next(it);
    }
}

std::optional<QJsonObject> LiveTree::news(Listener& listener, const QList<TreeWrite>& writes) {
    const CloudRef& ref = listener.ref;
    if (std::ranges::none_of(writes, [&](const TreeWrite& write) { return overlap(write.ref, ref); }))
        return std::nullopt;
    // The rules look at the tree after the write, so a listener is ended when that very write
    // takes its right away.
    const AccessRules rules(tree_, listener.user);
    if (!rules.mayRead(ref))
        return QJsonObject{{"error", cloudError::denied}};
    if (!listener.children) {
        const QJsonValue value = rules.shown(ref, tree_.get(ref));
        // The exchange stores the new value and compares the old one, so a change outside the
        // filter or hidden by the rules sends nothing.
        if (value == std::exchange(listener.sent, value))
            return std::nullopt;
        return QJsonObject{{"value", value}};
    }
    QJsonObject added;
    for (const TreeWrite& write : writes) {
        for (const QString& key : overlap(write.ref, ref) ? childrenAdded(ref, write) : QStringList()) {
            // The key bounds hold here, but not the limits: a list opened with its last 10
            // children still gets each new one. A child may also be gone again by a later write of
            // the same commit, hence exists().
            if (key >= ref.filter().start.toString() && key <= ref.filter().end.toString("~") &&
                tree_.exists(ref.child(key)) && rules.mayRead(ref.child(key)))
                added[key] = tree_.get(ref.child(key));
        }
    }
    return added.isEmpty() ? std::nullopt : std::optional(QJsonObject{{"children", added}});
}

int LiveTree::listen(const QString& user, const CloudRef& ref, bool children, Sink sink) {
    if (children && ref.filter().order != CloudRef::Order::Key)
        throw CloudRefusal{cloudError::malformed};
    const QJsonValue value = readAs(user, ref);
    sink({{children ? "children" : "value", value}});
    // Only a value listener needs the last value, to compare with. A refusal in readAs() has left
    // before this, so no listener is kept for it.
    listeners_[++lastListener_] = {user, ref, children, std::move(sink), children ? QJsonValue() : value};
    return lastListener_;
}

} // namespace zorvik::standin
