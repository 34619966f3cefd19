#include "platform/net/Address.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/WebSocketLink.h"
#include "tests/support/Printers.h"
#include "tests/support/RealTime.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QWebSocketServer>

namespace zorvik::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// An HTTP server that keeps connections open and answers by path: "/drop" hangs up without a word, "/to?X"
/// redirects to X, "/missing" is a 404, and anything else gets ten bytes.
template <class Server>
struct RawServer : Server {
    RawServer() {
        this->listen(QHostAddress::LocalHost);
        QObject::connect(this, &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* socket = this->nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(*socket); });
        });
    }

    void answer(QTcpSocket& socket) {
        const QByteArray request = socket.readAll();
        if (!request.contains(" HTTP/1.1"))
            return;
        const QByteArray line = request.first(request.indexOf(" HTTP/1.1"));
        requests << line;
        if (line.endsWith("/drop"))
            socket.disconnectFromHost();
        else if (line.contains("/to?"))
            socket.write("HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + line.split('?')[1] +
                         "\r\n\r\n");
        else
            socket.write(QByteArray(line.endsWith("/missing") ? "HTTP/1.1 404 No" : "HTTP/1.1 200 OK") +
                         "\r\nContent-Length: 10\r\n\r\n0123456789");
    }

    QString at(const QString& path, const QString& scheme = "http") const {
        return QString("%1://127.0.0.1:%2%3").arg(scheme).arg(this->serverPort()).arg(path);
    }

    QByteArrayList requests;
};

struct HttpTest : testing::Test {
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> response;
        http.send(std::move(request), [&](const HttpResponse& answer) { response = answer; });
        EXPECT_FALSE(response) << "answered inside the call";
        EXPECT_TRUE(waitUntil([&] { return response.has_value(); }));
        return response.value();
    }

    RawServer<QTcpServer> server;
    CurlHttp http;
};

TEST_F(HttpTest, KeepsTheAddressAsGivenAndReportsStatusAndProgress) {
    std::pair<qint64, qint64> progress;
    const HttpResponse response =
        fetch({.address = server.at("//api/x?a=%26%20&&b=1"), .onProgress = [&](qint64 got, qint64 total) {
                   progress = {got, total};
               }});
    EXPECT_EQ(response.body, "0123456789");
    EXPECT_THAT(server.requests, ElementsAre("GET //api/x?a=%26%20&&b=1"));
    EXPECT_EQ(progress, std::pair(10LL, 10LL));
    EXPECT_EQ(fetch({.address = server.at("/missing")}).errorText(), "HTTP error 404");
    EXPECT_EQ(fetch({.address = server.at("/"), .maxReplyBytes = 9}).errorText(), "Reply too large");
}

TEST_F(HttpTest, AWriteReachesTheServerOnceWhenTheConnectionDrops) {
    for (const QByteArray verb : {"POST", "PUT"}) {
        // Leaves a connection that could be reused, which is when clients send again.
        ASSERT_TRUE(fetch({.address = server.at("/")}).ok());
        EXPECT_FALSE(fetch({verb, server.at("/drop"), "{}"}).ok());
        EXPECT_EQ(server.requests.count(verb + " /drop"), 1);
    }
}

TEST_F(HttpTest, FollowsRedirectsOnlyToSafeAddressesAndNeverForAWrite) {
    EXPECT_EQ(fetch({.address = server.at("/to?" + server.at("/here"))}).body, "0123456789");
    EXPECT_EQ(fetch({.address = server.at("/to?file:///etc/passwd")}).errorText(), "Address not allowed");
    fetch({"POST", server.at("/to?" + server.at("/again")), "{}"});
    EXPECT_FALSE(server.requests.last().endsWith(" /again"));
}

QSslConfiguration selfSigned() {
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
                              "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", "-"});
    openssl.waitForFinished();
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    EXPECT_FALSE(configuration.privateKey().isNull());
    return configuration;
}

TEST_F(HttpTest, ASelfSignedServerIsRefused) {
    RawServer<QSslServer> impostor;
    impostor.setSslConfiguration(selfSigned());
    EXPECT_THAT(fetch({"POST", impostor.at("/", "https"), "{}"}).errorText().toStdString(),
                HasSubstr("certificate"));

    bool closed = false;
    const auto link = WebSocketDialer().dial(impostor.at("/", "wss"));
    QObject::connect(link.get(), &Link::closed, [&] { closed = true; });
    EXPECT_TRUE(waitUntil([&] { return closed; }));
    EXPECT_THAT(impostor.requests, ElementsAre());
}

TEST(Address, PlainTrafficStaysOnThisMachine) {
    for (const char* safe :
         {"https://zorvik.example/", "http://127.0.0.1:1/", "http://localhost/", "http://[::1]/"})
        EXPECT_TRUE(isSafeWebAddress(safe)) << safe;
    for (const char* unsafe :
         {"http://zorvik.example/", "http://127.0.0.1.zorvik.example/", "file:///etc/passwd",
          "http://127.0.0.1@zorvik.example/", "ftp://127.0.0.1/", "/api", ""})
        EXPECT_FALSE(isSafeWebAddress(unsafe)) << unsafe;
}

TEST(WebSocketLink, DeliversWhatWasSentBeforeItWasDestroyed) {
    QWebSocketServer server("", QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    std::unique_ptr<Link> accepted;
    QByteArrayList events;
    QObject::connect(&server, &QWebSocketServer::newConnection, [&] {
        accepted = std::make_unique<WebSocketLink>(server.nextPendingConnection());
        QObject::connect(accepted.get(), &Link::received,
                         [&](const QByteArray& message) { events << message; });
        QObject::connect(accepted.get(), &Link::closed, [&] {
            events << "closed";
            accepted.reset();
        });
    });

    std::unique_ptr<Link> link = WebSocketDialer().dial(server.serverUrl().toString());
    QObject::connect(link.get(), &Link::opened, [&] {
        link->send("one");
        link->send("two");
        link.reset();
    });
    EXPECT_TRUE(waitUntil([&] { return events.size() == 3; }));
    EXPECT_THAT(events, ElementsAre("one", "two", "closed"));
}

} // namespace
} // namespace zorvik::test
