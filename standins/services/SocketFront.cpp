/*
 * Accepts connections on a loopback port, turns them into WebSockets and hands each to the service
 * of its request path, while limiting what clients can tie up. A descriptor passes from the
 * listener to admit(), which makes the record, then through the handshake to upgrade(), which
 * gives the service a link. Socket signals keep the totals of held and waiting bytes up to date,
 * and a timer looks for silent connections. Closing takes two steps: release() takes a connection
 * out of the counts at once, and forget() erases its record when the TCP socket is destroyed.
 */
#include "standins/services/SocketFront.h"

#include "platform/net/WebSocketLink.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>

namespace zorvik::standin {

namespace {

constexpr int sweepMillis = 1000;
constexpr int retryAcceptMillis = 100;

QString peerOf(const QHostAddress& address, quint16 port) {
    return address.toString() + ' ' + QString::number(port);
}

// The process's limit of open descriptors, raised as far as it may be.
int descriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    // Read again because the raise may have failed; the cap below keeps an unlimited value within
    // int.
    getrlimit(RLIMIT_NOFILE, &limit);
    return int(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
}

class Listener final : public QTcpServer {
public:
    explicit Listener(std::function<void(qintptr)> admit) : admit_(std::move(admit)) {
        // Out of descriptors after all, Qt stops accepting for good.
        connect(this, &QTcpServer::acceptError, this,
                [this] { QTimer::singleShot(retryAcceptMillis, this, &QTcpServer::resumeAccepting); });
    }

private:
    void incomingConnection(qintptr descriptor) override { admit_(descriptor); }

    std::function<void(qintptr)> admit_;
};

// A service's end of a connection, which tells the front how far its reader has fallen behind.
class FrontLink final : public WebSocketLink {
public:
    FrontLink(QWebSocket* socket, qint64 maxMessageBytes, SocketFront& front,
              SocketFront::Connection& connection)
        : WebSocketLink(socket, maxMessageBytes), front_(front), connection_(&connection),
          known_(connection.context.get()) {}

    void send(const QByteArray& message) override {
        WebSocketLink::send(message);
        // The record owns the object behind known_, so this is null once the record is erased and
        // connection_ dangles.
        if (known_)
            front_.noteBacklog(*connection_);
    }

private:
    SocketFront& front_;
    SocketFront::Connection* connection_;
    QPointer<QObject> known_; // while the front knows the connection
};

} // namespace

// With a descriptor limit of 4096 and 1000 reserved, capacity_ is 3096; with a limit of 1000 or
// less it is 0 and admit() refuses everyone.
SocketFront::SocketFront(std::map<QString, LinkService*> services, SocketLimits limits)
    : services_(std::move(services)), limits_(limits),
      capacity_(std::max(0, descriptorLimit() - limits.reservedDescriptors)),
      listener_(std::make_unique<Listener>([this](qintptr descriptor) { admit(descriptor); })) {
    upgrader_.setHandshakeTimeout(limits_.helloSeconds * 1000);
    QObject::connect(&upgrader_, &QWebSocketServer::newConnection, [this] { upgradePending(); });
    QObject::connect(&sweeper_, &QTimer::timeout, [this] { sweep(); });
    clock_.start();
    sweeper_.start(sweepMillis);
}

SocketFront::~SocketFront() {
    for (auto& [socket, connection] : connections_) {
        // The sockets are children of the listener, which is destroyed after connections_, so
        // forget() would run on a map that is gone.
        QObject::disconnect(socket, &QObject::destroyed, nullptr, nullptr);
        // Its TCP socket goes with the listener, and a link that outlives the front must not reach either.
        delete connection.webSocket.data();
    }
}

void SocketFront::open(quint16 port) {
    if (!listener_->listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(
            QString("port %1: %2").arg(port).arg(listener_->errorString()).toStdString());
    // Accepted sockets inherit this. Without it a message that closely follows another waits some 40 ms.
    const int on = 1;
    setsockopt(int(listener_->socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

QString SocketFront::address() const {
    return QString("ws://127.0.0.1:%1/").arg(listener_->serverPort());
}

// A full house makes room by closing the oldest connection that has said nothing yet, so that silent
// connections never keep out one that talks.
void SocketFront::admit(qintptr descriptor) {
    auto* socket = new QTcpSocket(listener_.get());
    socket->setSocketDescriptor(descriptor);
    const QString address = socket->peerAddress().toString();
    // drop() lowers open_ at once, so the test below sees the freed place. The newcomer is still
    // refused when every open connection has spoken or its address has its full share.
    if (open_ >= capacity_ && !unproved_.empty())
        drop(*unproved_.front());
    if (open_ >= capacity_ || perAddress_.value(address) >= limits_.perAddress) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // Map nodes stay put, so the lambdas and the link may refer to the record until forget()
    // erases it.
    Connection& connection = connections_[socket];
    connection.socket = socket;
    connection.context = std::make_unique<QObject>();
    connection.address = address;
    connection.peer = peerOf(socket->peerAddress(), socket->peerPort());
    byPeer_[connection.peer] = socket;
    connection.since = connection.lastHeard = clock_.elapsed();
    connection.unproved = unproved_.insert(unproved_.end(), &connection);
    ++perAddress_[address];
    ++open_;
    QObject::connect(socket, &QObject::destroyed, [this, socket] { forget(socket); });
    // After the socket's reader has taken what it could, the rest waits for more.
    QObject::connect(
        socket, &QTcpSocket::readyRead, connection.context.get(),
        [this, &connection] { noteHeld(connection); }, Qt::QueuedConnection);
    upgrader_.handleConnection(socket);
}

void SocketFront::upgradePending() {
    while (QWebSocket* webSocket = upgrader_.nextPendingConnection())
        upgrade(webSocket);
}

void SocketFront::upgrade(QWebSocket* webSocket) {
    // A QWebSocket doesn't reveal its TCP socket, so the peer's address and port lead back to the
    // record. An unknown peer gives a null key, which no record has.
    const auto found =
        connections_.find(byPeer_.value(peerOf(webSocket->peerAddress(), webSocket->peerPort())));
    const auto service = services_.find(webSocket->requestUrl().path());
    if (found == connections_.end() || found->second.closing || service == services_.end()) {
        webSocket->abort();
        webSocket->deleteLater();
        return;
    }
    Connection& connection = found->second;
    connection.webSocket = webSocket;
    // As the receiver of the connections below, it ends them together with the record, so that no
    // lambda is left with a dangling reference.
    QObject* context = connection.context.get();
    const auto heard = [this, &connection] { hear(connection); };
    QObject::connect(webSocket, &QWebSocket::binaryMessageReceived, context, heard);
    QObject::connect(webSocket, &QWebSocket::textMessageReceived, context, heard);
    QObject::connect(webSocket, &QWebSocket::pong, context,
                     [this, &connection] { connection.lastHeard = clock_.elapsed(); });
    // Frames of 1000, 1000 and 500 bytes take fragments to 1000, 2000 and, with the last, back to
    // 0.
    const auto fragment = [this, &connection](qsizetype size, bool isLastFrame) {
        connection.fragments = isLastFrame ? 0 : connection.fragments + size;
        noteHeld(connection);
    };
    QObject::connect(webSocket, &QWebSocket::binaryFrameReceived, context,
                     [fragment](const QByteArray& frame, bool last) { fragment(frame.size(), last); });
    // Two bytes for each UTF-16 unit: the memory the text takes, not its size on the wire.
    QObject::connect(webSocket, &QWebSocket::textFrameReceived, context,
                     [fragment](const QString& frame, bool last) { fragment(frame.size() * 2, last); });
    QObject::connect(webSocket, &QWebSocket::bytesWritten, context,
                     [this, &connection] { noteBacklog(connection); });
    const qint64 limit = service->second->maxMessageBytes();
    service->second->accept(std::make_unique<FrontLink>(
        webSocket, limit > 0 ? limit : WebSocketLink::defaultMaxMessageBytes, *this, connection));
}

void SocketFront::hear(Connection& connection) {
    connection.lastHeard = clock_.elapsed();
    // Only the first whole message takes the entry out of unproved_. A pong doesn't, so answering
    // pings can't keep a connection that never speaks.
    if (!std::exchange(connection.greeted, true))
        unproved_.erase(connection.unproved);
    noteHeld(connection);
}

void SocketFront::noteHeld(Connection& connection) {
    const qint64 held = connection.closing ? 0 : connection.socket->bytesAvailable() + connection.fragments;
    // Adds the change alone: from 3 MB to 5 MB the total grows by 2 MB. A closing connection
    // counts as 0, since release() has already taken its share off.
    held_ += held - std::exchange(connection.held, held);
    if (held_ > limits_.heldBytes)
        dropLargest(&Connection::held);
}

void SocketFront::noteBacklog(Connection& connection) {
    const qint64 backlog =
        connection.closing || !connection.webSocket ? 0 : connection.webSocket->bytesToWrite();
    backlog_ += backlog - std::exchange(connection.backlog, backlog);
    // By default one reader may have 16 MiB waiting and all together 256 MiB, so it takes more
    // than 16 lagging readers to reach the second limit.
    if (backlog > limits_.backlogBytes)
        drop(connection);
    else if (backlog_ > limits_.backlogsBytes)
        dropLargest(&Connection::backlog);
}

// With 120 quiet seconds, a greeted client that falls silent and answers nothing is pinged after
// about 30, 60 and 90 seconds and dropped at 120.
void SocketFront::sweep() {
    const qint64 now = clock_.elapsed(), quiet = limits_.quietSeconds * 1000LL;
    // Collected first, so that dropping can't change the map under the loop.
    std::vector<Connection*> late;
    for (auto& [socket, connection] : connections_) {
        const qint64 silence = now - connection.lastHeard;
        if (connection.closing)
            continue;
        if ((!connection.greeted && now - connection.since >= limits_.helloSeconds * 1000LL) ||
            silence >= quiet)
            late.push_back(&connection);
        else if (connection.webSocket && silence >= quiet / 4 && now - connection.lastPing >= quiet / 4)
            connection.webSocket->ping(), connection.lastPing = now;
    }
    for (Connection* connection : late)
        drop(*connection);
}

// The descriptor goes at once; the objects follow when their owners let go of them.
void SocketFront::drop(Connection& connection) {
    if (connection.closing)
        return;
    // Comes before the abort, so that signals the abort raises find the connection closing and
    // leave the totals alone.
    release(connection);
    if (connection.webSocket) {
        connection.webSocket->abort();
    } else {
        connection.socket->abort();
        connection.socket->deleteLater();
    }
}

void SocketFront::release(Connection& connection) {
    connection.closing = true;
    --open_;
    // hear() has already erased the entry of a greeted connection, and its iterator is no longer
    // valid.
    if (!connection.greeted)
        unproved_.erase(connection.unproved);
    held_ -= std::exchange(connection.held, 0);
    backlog_ -= std::exchange(connection.backlog, 0);
    if (--perAddress_[connection.address] <= 0)
        perAddress_.remove(connection.address);
}

// Closing records measure 0, so the scan passes them over while an open one holds something.
void SocketFront::dropLargest(qint64 Connection::*measure) {
    const auto largest = std::ranges::max_element(
        connections_, {}, [measure](const auto& entry) { return entry.second.*measure; });
    if (largest != connections_.end())
        drop(largest->second);
}

void SocketFront::forget(QTcpSocket* socket) {
    const auto found = connections_.find(socket);
    if (found == connections_.end())
        return;
    // A socket that ended without drop() still has its place and its share of the totals to give
    // back.
    if (!found->second.closing)
        release(found->second);
    byPeer_.remove(found->second.peer);
    connections_.erase(found);
}

} // namespace zorvik::standin
