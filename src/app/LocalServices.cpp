/*
 * Probes the backend's port and, if nothing answers, starts the services as a detached process and
 * polls until they accept connections. An empty result means there is nothing to report, which
 * includes an address whose scheme is not http.
 */
#include "app/LocalServices.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <csignal>

namespace zorvik {

namespace {

constexpr int patienceMillis = 20'000;

bool answers(const QString& host, int port) {
    QTcpSocket socket;
    socket.connectToHost(host, quint16(port));
    return socket.waitForConnected(500);
}

} // namespace

QString startLocalServices(const QString& backendAddress, const QString& dataDir) {
    const QUrl backend(backendAddress);
    if (backend.scheme() != u"http")
        return {};
    // Two players may start at the same moment.
    QDir().mkpath(dataDir);
    // Held until the function returns, so a second app waits here and then finds the port
    // answering.
    QLockFile starting(dataDir + "/starting.lock");
    starting.tryLock(patienceMillis);
    // An address without a port means 80, and the sockets' port is the next one up: 8080 gives
    // 8081.
    const int port = backend.port(80);
    if (answers(backend.host(), port))
        return {};

    const QString log = dataDir + "/services.log";
    QProcess services;
    services.setProgram(QCoreApplication::applicationDirPath() + "/zorvik-services");
    services.setArguments({"--port", QString::number(port), "--data-dir", dataDir, "--exit-when-idle"});
    services.setStandardInputFile(QProcess::nullDevice());
    services.setStandardOutputFile(QProcess::nullDevice());
    services.setStandardErrorFile(log);
    // Signal 0 only tests below whether this process still exists, so a start that fails early
    // ends the wait before the deadline.
    qint64 pid = 0;
    if (!services.startDetached(&pid))
        return "cannot start " + services.program();

    // The sockets' port opens last.
    for (const QDeadlineTimer deadline(patienceMillis); !answers(backend.host(), port + 1);
         QThread::msleep(10))
        if (deadline.hasExpired() || ::kill(pid_t(pid), 0) != 0)
            return "zorvik-services did not start; see " + log;
    return {};
}

} // namespace zorvik
