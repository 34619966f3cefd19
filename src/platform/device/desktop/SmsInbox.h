#pragma once

#include "platform/engine/Component.h"
#include "platform/net/Link.h"

namespace zorvik {

/// The line to the local SMS inbox, which stands in for a SIM. It is kept open, and redialled when it drops.
class SmsInbox : public Component {
    Q_OBJECT
public:
    SmsInbox(Scheduler& scheduler, Dialer& dialer, QString address);

    /// Receives the texts to this number from now on, in place of the last.
    void listen(const QString& number);

signals:
    void received(const QString& sender, const QString& text);
    void connectedChanged(bool connected);

private:
    void dial();
    void sendNumber();
    void read(const QByteArray& message);

    Dialer& dialer_;
    QString address_;
    QString number_;
    std::unique_ptr<Link> link_;
};

} // namespace zorvik
