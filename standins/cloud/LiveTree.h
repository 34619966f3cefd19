#pragma once

#include "platform/cloud/PushKeys.h"
#include "standins/cloud/JsonTree.h"

#include <functional>
#include <map>

namespace zorvik {
class Scheduler;
}

namespace zorvik::standin {

// A request that the service turns down; the text goes back to the caller.
struct CloudRefusal {
    QString error;
};

// The cloud's database: the tree behind its access rules, with the upkeep and the listeners.
class LiveTree {
public:
    // Gets the body of an event: {"value"}, {"children"} or, as its last, {"error"}.
    using Sink = std::function<void(QJsonObject event)>;

    LiveTree(Scheduler& scheduler, Database& db);

    // For a user; both throw CloudRefusal.
    QJsonValue readAs(const QString& user, const CloudRef& ref);
    void writeAs(const QString& user, const CloudChanges& changes);
    // For the service itself, which no rule binds.
    QJsonValue read(const CloudRef& ref) { return tree_.get(ref); }
    void write(const CloudChanges& changes);
    void sharePost(const QString& post, const QString& author);
    // Whether a push message from `sender` may reach `receiver`.
    bool mayNotify(const QString& sender, const QString& receiver);

    QString newKey();
    qint64 now() const;

    // Sends the first event at once.
    int listen(const QString& user, const CloudRef& ref, bool children, Sink sink);
    void unlisten(int listener) { listeners_.erase(listener); }
    int listenerCount() const { return int(listeners_.size()); }

private:
    struct Listener {
        QString user;
        CloudRef ref;
        bool children;
        Sink sink;
        QJsonValue sent;
    };

    QList<TreeWrite> prepare(const CloudChanges& changes);
    void stampActivity(QList<TreeWrite>& update) const;
    bool isOutOfOrder(const TreeWrite& write);
    QJsonValue storable(const QJsonValue& value, qsizetype depth) const;
    void apply(const QList<TreeWrite>& update);
    void commit(const std::function<void()>& work);
    std::optional<QJsonObject> news(Listener& listener, const QList<TreeWrite>& writes);

    Scheduler& scheduler_;
    Database& db_;
    JsonTree tree_;
    PushKeys keys_;
    std::map<int, Listener> listeners_;
    int lastListener_ = 0;
};

} // namespace zorvik::standin
