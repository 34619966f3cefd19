#pragma once

#include <QObject>

#include <memory>

namespace zorvik {

/// One end of an ordered, message-framed connection. Its signals never fire inside a call to it, and it may
/// be destroyed from inside any of them. Destroying it closes the connection.
class Link : public QObject {
    Q_OBJECT

public:
    /// Does nothing unless the link is open.
    virtual void send(const QByteArray& message) = 0;
    /// Delivers what was sent, then closes. This end gets no further signal.
    virtual void close() = 0;
    /// Bytes sent that the other end has not taken yet.
    virtual qint64 backlog() const = 0;
    /// The other end's network address, when there is one, for limits per caller.
    virtual QString peerAddress() const { return {}; }

signals:
    /// Only on the end that dialled; an accepted link is open already.
    void opened();
    void received(const QByteArray& message);
    /// The other end closed, the connection broke, or it could not be made. Fires at most once.
    void closed();
};

class Dialer {
public:
    virtual ~Dialer() = default;

    /// The link reports `opened` or `closed` later. Only addresses that pass `isSafeSocketAddress` open.
    virtual std::unique_ptr<Link> dial(const QString& address) = 0;
};

} // namespace zorvik
