#pragma once

#include "standins/common/Service.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWebSocketServer>

#include <list>
#include <map>

class QTcpServer;
class QTcpSocket;

namespace zorvik::standin {

/// What the WebSocket front holds for its clients, so that neither one of them nor a crowd can take it all.
/// Each message is limited as it arrives by its service's own largest.
struct SocketLimits {
    /// A connection that has sent no whole message this long after it was made is closed; each service
    /// closes one whose first message is not its hello.
    int helloSeconds = 10;
    /// One that has sent nothing and answered no ping for this long is closed. Pings go out after a
    /// quarter of it.
    int quietSeconds = 120;
    /// The unfinished messages of all connections together; beyond it the one holding most is closed.
    qint64 heldBytes = 64 << 20;
    /// What may wait for one reader; one that falls further behind is closed.
    qint64 backlogBytes = 16 << 20;
    /// What may wait for all readers together; beyond it the one furthest behind is closed.
    qint64 backlogsBytes = 256 << 20;
    int perAddress = 100;
    /// Descriptors that the connections leave to the HTTP front, the database and the media.
    int reservedDescriptors = 1000;
};

/// Hands each WebSocket on a loopback port to the `LinkService` of its path, and watches the connections.
class SocketFront {
public:
    /// The services by path ("/rooms").
    explicit SocketFront(std::map<QString, LinkService*> services, SocketLimits limits = {});
    ~SocketFront();

    /// Port 0 picks a free one. Throws std::runtime_error when the port can't be had.
    void open(quint16 port);
    /// Ends in "/".
    QString address() const;
    /// The connections that may be open at once, from the process's limit of descriptors.
    int capacity() const { return capacity_; }

    /// What the front knows of one connection; the socket's bytes are counted where they wait.
    struct Connection {
        QTcpSocket* socket = nullptr;
        QPointer<QWebSocket> webSocket; // once it has been upgraded
        /// Ends with the record, and with it whatever the front listens to.
        std::unique_ptr<QObject> context;
        QString address, peer;
        qint64 since = 0, lastHeard = 0, lastPing = 0; // milliseconds of the front's clock
        qint64 fragments = 0;                          // the finished frames of an unfinished message
        qint64 held = 0, backlog = 0;
        bool greeted = false, closing = false;
        std::list<Connection*>::iterator unproved;
    };

    /// Called by a connection's link after each message it sends.
    void noteBacklog(Connection& connection);

private:
    void admit(qintptr descriptor);
    void upgradePending();
    void upgrade(QWebSocket* webSocket);
    void hear(Connection& connection);
    void noteHeld(Connection& connection);
    void sweep();
    void drop(Connection& connection);
    void release(Connection& connection);
    void dropLargest(qint64 Connection::*measure);
    void forget(QTcpSocket* socket);

    std::map<QString, LinkService*> services_;
    SocketLimits limits_;
    int capacity_ = 0;
    std::unique_ptr<QTcpServer> listener_;
    QWebSocketServer upgrader_{"zorvik-services", QWebSocketServer::NonSecureMode};
    std::map<QTcpSocket*, Connection> connections_;
    int open_ = 0; // those of them that are not closing
    /// The connections that have said nothing yet, oldest first: the first to go when all places are taken.
    std::list<Connection*> unproved_;
    QHash<QString, int> perAddress_;
    QHash<QString, QTcpSocket*> byPeer_; // by address and port, to find a connection once upgraded
    qint64 held_ = 0, backlog_ = 0;
    QElapsedTimer clock_;
    QTimer sweeper_;
};

} // namespace zorvik::standin
