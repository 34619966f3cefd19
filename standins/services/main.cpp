#include "platform/engine/Random.h"
#include "platform/engine/RealScheduler.h"
#include "standins/services/HttpFront.h"
#include "standins/services/IdleWatch.h"
#include "standins/services/Options.h"
#include "standins/services/SocketFront.h"
#include "standins/services/StandIns.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTcpServer>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorvik;
using namespace zorvik::standin;

namespace {

// A settings file that makes an app trust this installation's update packages.
void publishUpdateKey(const QString& dataDir, const QString& key) {
    // QSaveFile replaces the old file only at commit, so a reader never meets a half-written key.
    QSaveFile file(dataDir + "/update-key.conf");
    if (!file.open(QFile::WriteOnly) || file.write("[update]\npublic_key = " + key.toLatin1() + "\n") < 0 ||
        !file.flush() || !file.commit())
        throw std::runtime_error("cannot write " + file.fileName().toStdString() + ": " +
                                 file.errorString().toStdString());
}

int serve(const Options& options) {
    // The data holds people's details and the signing key.
    umask(S_IRWXG | S_IRWXO);
    // mkpath() also succeeds for a folder that exists. An empty path is refused here, though
    // StandIns would take it and keep its database in memory.
    if (options.dataDir.isEmpty() || !QDir().mkpath(options.dataDir))
        throw std::runtime_error("cannot create the data folder '" + options.dataDir.toStdString() + "'");

    RealScheduler scheduler;
    SystemRandom random;
    StandIns standIns(scheduler, random, options.dataDir);
    // The database may open in a folder that can't be written, when its journal is there already; the media
    // and the update key could not be.
    if (::access(QFile::encodeName(options.dataDir).constData(), W_OK) != 0)
        throw std::runtime_error("cannot write the data folder '" + options.dataDir.toStdString() +
                                 "': " + std::strerror(errno));
    standIns.hashing.setLimits(options.hashing);
    standIns.rooms.setLimits(options.rooms);
    HttpFront http(standIns, options.http);
    SocketFront sockets(standIns.links, options.sockets);
    http.open(options.port);
    // Port 27600 puts the WebSockets on 27601; with 0 each front picks a free port of its own.
    sockets.open(options.port == 0 ? 0 : options.port + 1);
    // Set after http.open(), since with port 0 the address is known only then.
    standIns.cloud.files.baseUrl = http.address();

    Backend& backend = standIns.backend;
    backend.switches() = options.switches;
    for (const QString& mobile : options.blocked)
        backend.setBlocked(mobile, true);
    // Comes second, so a number in both lists ends up unblocked.
    for (const QString& mobile : options.unblocked)
        backend.setBlocked(mobile, false);
    publishUpdateKey(options.dataDir, backend.updatePublicKey());

    std::optional<IdleWatch> idleWatch;
    if (options.exitWhenIdle) {
        idleWatch.emplace(scheduler, backend.inbox(), QCoreApplication::quit);
        QObject::connect(http.servers().constFirst(), &QTcpServer::newConnection, &*idleWatch,
                         &IdleWatch::postpone);
    }

    // The next start recovers what the database kept.
    standIns.database.onBroken = [] { QCoreApplication::exit(1); };

    // Both ports are listening by now, and std::endl flushes, so a program reading this through a
    // pipe gets it at once.
    std::cout << "zorvik-services ready " << http.address().toStdString() << ' '
              << sockets.address().toStdString() << std::endl;
    const int code = QCoreApplication::exec();
    // onBroken only ends the event loop; the throw here gives main() the reason to print.
    if (const QString& broken = standIns.database.broken(); !broken.isEmpty())
        throw std::runtime_error(broken.toStdString());
    return code;
}

} // namespace

int main(int argc, char** argv) {
    // Must exist before arguments() is read and before serve() makes timers and sockets.
    QCoreApplication application(argc, argv);
    try {
        return serve(Options::parse(QCoreApplication::arguments()));
    } catch (const std::runtime_error& error) {
        std::cerr << "zorvik-services: " << error.what() << '\n';
        return 1;
    }
}
