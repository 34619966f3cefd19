#include "platform/cloud/CloudConnection.h"

#include <QJsonDocument>

namespace zorvik {

namespace {

constexpr double patience = 12;
constexpr double firstPause = 0.5;
constexpr int maxDoublings = 4;

} // namespace

CloudResult resultOf(const QJsonObject& message) {
    return {message["error"].toString(), message["key"].toString(),
            message.contains("value") ? message["value"] : QJsonValue()};
}

CloudConnection::CloudConnection(Scheduler& scheduler, Dialer& dialer, QString address)
    : Component(scheduler), dialer_(dialer), address_(std::move(address)) {}

void CloudConnection::dial() {
    if (link_)
        return;
    link_ = dialer_.dial(address_);
    connect(link_.get(), &Link::opened, this, &CloudConnection::onOpened);
    connect(link_.get(), &Link::received, this, &CloudConnection::receive);
    connect(link_.get(), &Link::closed, this, &CloudConnection::drop);
    timer_.cancel();
    timer_ = after(patience, [this] { drop(); });
}

void CloudConnection::request(QJsonObject message, CloudCallback done) {
    const qint64 id = ++lastId_;
    message["id"] = id;
    pending_[id] = {open_ ? QJsonObject() : message, std::move(done),
                    after(patience, [this, id] { expire(id); })};
    tell(message);
    dial();
}

void CloudConnection::tell(const QJsonObject& message) {
    if (open_)
        link_->send(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void CloudConnection::onOpened() {
    timer_.cancel();
    open_ = true;
    emit opened();
    for (auto& [id, pending] : pending_) {
        if (pending.unsent.isEmpty())
            continue;
        tell(std::exchange(pending.unsent, {}));
        pending.deadline.cancel();
        pending.deadline = after(patience, [this, id = id] { expire(id); });
    }
}

void CloudConnection::receive(const QByteArray& text) {
    failures_ = 0;
    const QJsonObject message = QJsonDocument::fromJson(text).object();
    if (message.contains("event"))
        emit eventReceived(message);
    else
        finish(message["id"].toInteger(), resultOf(message));
}

void CloudConnection::expire(qint64 id) {
    // A service that takes a request and says nothing is as good as gone.
    if (pending_.at(id).unsent.isEmpty())
        drop();
    else
        finish(id, {cloudError::offline});
}

void CloudConnection::drop() {
    link_.reset();
    open_ = false;
    timer_.cancel();
    timer_ = after(firstPause * (1 << std::min(failures_++, maxDoublings)), [this] { dial(); });

    QList<qint64> lost;
    for (const auto& [id, pending] : pending_) {
        if (pending.unsent.isEmpty())
            lost << id;
    }
    const QPointer<QObject> alive(this);
    for (qsizetype i = 0; alive && i < lost.size(); ++i)
        finish(lost[i], {cloudError::offline});
}

void CloudConnection::finish(qint64 id, const CloudResult& result) {
    auto entry = pending_.extract(id);
    if (!entry)
        return;
    entry.mapped().deadline.cancel();
    if (entry.mapped().done)
        entry.mapped().done(result);
}

} // namespace zorvik
