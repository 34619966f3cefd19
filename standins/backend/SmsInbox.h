#pragma once

#include "standins/common/Service.h"

#include <QHash>
#include <QObject>

#include <list>

namespace zorvik {
class Scheduler;
}

namespace zorvik::standin {

/// Stands in for the mobile network. Each app keeps one link open and names the number it listens
/// for; an SMS that nobody listens for waits a few minutes.
class SmsInbox : public QObject, public LinkService {
    Q_OBJECT
public:
    /// The largest message that an app may send: it only names a number.
    static constexpr qint64 largestMessage = 1 << 10;

    explicit SmsInbox(Scheduler& scheduler) : scheduler_(scheduler) {}

    void accept(std::unique_ptr<Link> link) override;
    qint64 maxMessageBytes() const override { return largestMessage; }
    void send(const QString& number, const QString& text);

    int deviceCount() const { return static_cast<int>(devices_.size()); }
    /// The last SMS to a number, and the code in it; empty when there was none.
    QString lastText(const QString& number) const { return last_.value(number).text; }
    QString lastCode(const QString& number) const { return lastText(number).section(' ', 0, 0); }

signals:
    void deviceCountChanged();

private:
    struct Device {
        std::unique_ptr<Link> link;
        QString number;
    };
    struct Sms {
        QString text;
        double heldUntil = 0; // 0 once delivered
    };

    void deliver(const QString& number);

    Scheduler& scheduler_;
    std::list<Device> devices_;
    QHash<QString, Sms> last_; // a newer code makes the older one useless, so one per number is enough
};

} // namespace zorvik::standin
