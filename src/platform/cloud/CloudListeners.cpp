// The listening half of CloudClient.

#include "platform/cloud/CloudClient.h"
#include "platform/cloud/CloudConnection.h"

#include <QSet>

namespace zorvik {

struct CloudClient::Subscription {
    CloudRef ref;
    bool children = false;
    CloudCallback event;
    // The next event tells the whole state, of which the part told before a drop must not be repeated.
    bool catchingUp = false;
    std::optional<QJsonValue> lastValue;
    QSet<QString> seenKeys;

    QList<CloudResult> eventsOf(const QJsonObject& message);
};

QList<CloudResult> CloudClient::Subscription::eventsOf(const QJsonObject& message) {
    CloudResult result = resultOf(message);
    result.key = ref.key();
    if (!result.ok())
        return {result};
    if (!children)
        return std::exchange(lastValue, result.value) == result.value ? QList<CloudResult>() : QList{result};

    const QList<CloudEntry> added = CloudResult{.value = message["children"]}.children();
    QList<CloudResult> events;
    for (const auto& [key, value] : added) {
        if (!catchingUp || !seenKeys.contains(key))
            events.append({{}, key, value});
        seenKeys.insert(key);
    }
    // After a drop everything from the first batch on is asked for, however much has been added.
    if (ref.filter().last >= 0 && !added.isEmpty())
        ref = ref.startAt(added.first().key);
    ref = ref.unlimited();
    catchingUp = false;
    return events;
}

CloudListener CloudClient::onValue(const CloudRef& ref, CloudCallback event) {
    return listen(ref, false, std::move(event));
}

CloudListener CloudClient::onChildAdded(const CloudRef& ref, CloudCallback event) {
    return listen(ref, true, std::move(event));
}

CloudListener CloudClient::listen(const CloudRef& ref, bool children, CloudCallback event) {
    const int id = ++lastListener_;
    subscriptions_[id] = std::make_shared<Subscription>(Subscription{ref, children, std::move(event)});
    subscribe(id);
    connection_->dial();
    return {this, id};
}

void CloudClient::subscribe(int id) {
    Subscription& subscription = *subscriptions_.at(id);
    if (!subscription.ref.isValid()) {
        after(0, [this, id] { receive({{"listener", id}, {"error", cloudError::malformed}}); });
        return;
    }
    subscription.catchingUp = true;
    QJsonObject message = subscription.ref.toWire();
    message["op"] = subscription.children ? "listenChildren" : "listenValue";
    message["listener"] = id;
    connection_->tell(message);
}

void CloudClient::unlisten(int id) {
    if (const auto entry = subscriptions_.extract(id))
        connection_->tell({{"op", "unlisten"}, {"listener", id}});
}

void CloudClient::receive(const QJsonObject& event) {
    if (event["event"] == "push") {
        if (user_)
            emit messageReceived(
                {event["from"].toString(), event["title"].toString(), event["body"].toString()});
        return;
    }
    const int id = event["listener"].toInt();
    const auto found = subscriptions_.find(id);
    if (found == subscriptions_.end())
        return;
    const std::shared_ptr<Subscription> subscription = found->second;
    const QPointer<QObject> alive(this);
    for (const CloudResult& result : subscription->eventsOf(event)) {
        if (!alive || !subscriptions_.contains(id))
            return;
        if (!result.ok())
            subscriptions_.erase(id);
        subscription->event(result);
    }
}

CloudListener::CloudListener(CloudClient* client, int id) : client_(client), id_(id) {}

CloudListener::CloudListener(CloudListener&& other) noexcept
    : client_(other.client_), id_(std::exchange(other.id_, 0)) {}

CloudListener& CloudListener::operator=(CloudListener&& other) noexcept {
    CloudListener old(std::move(other));
    std::swap(client_, old.client_);
    std::swap(id_, old.id_);
    return *this;
}

CloudListener::~CloudListener() {
    if (client_ && id_ != 0)
        client_->unlisten(id_);
}

} // namespace zorvik
