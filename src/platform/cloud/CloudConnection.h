#pragma once

#include "platform/cloud/CloudResult.h"
#include "platform/engine/Component.h"
#include "platform/net/Link.h"

#include <QJsonObject>

namespace zorvik {

CloudResult resultOf(const QJsonObject& message);

// The line to the cloud: it dials when first needed and again after every drop, and pairs requests with
// their answers. No request is sent twice.
class CloudConnection : public Component {
    Q_OBJECT
public:
    CloudConnection(Scheduler& scheduler, Dialer& dialer, QString address);

    void dial();
    bool isOpen() const { return open_; }
    void request(QJsonObject message, CloudCallback done);
    // Sends a message that has no answer, unless the line is down.
    void tell(const QJsonObject& message);

signals:
    // What is sent from here goes out ahead of the requests that were waiting.
    void opened();
    void eventReceived(const QJsonObject& event);

private:
    struct Pending {
        QJsonObject unsent;
        CloudCallback done;
        Task deadline;
    };

    void onOpened();
    void receive(const QByteArray& text);
    void expire(qint64 id);
    void drop();
    void finish(qint64 id, const CloudResult& result);

    Dialer& dialer_;
    QString address_;
    std::unique_ptr<Link> link_;
    bool open_ = false;
    Task timer_; // the next dialling, or the end of the patience with this one
    int failures_ = 0;
    qint64 lastId_ = 0;
    std::map<qint64, Pending> pending_;
};

} // namespace zorvik
