/*
 * Reads the options and settings, prepares the process and the profile folder, then runs one
 * client in one window until it is asked to quit. The order matters: options are parsed without a
 * display, environment variables and attributes are set before the GUI application exists, and
 * local services are up before the client is built. Bad arguments or a bad settings file end with
 * status 2, other failures with 1.
 */
#include "app/AppWindow.h"
#include "app/Client.h"
#include "app/DesktopPlatform.h"
#include "app/LocalServices.h"
#include "app/Options.h"
#include "platform/storage/KeychainCredentials.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>

#include <iostream>

using namespace zorvik;

namespace {

constexpr int farewellMillis = 2000;

int fail(const QString& reason, int status = 1) {
    std::cerr << "zorvik: " << reason.toStdString() << '\n';
    return status;
}

// The temporary application is gone when this returns, since Qt allows one application object at a
// time.
Options parseOptions(int argc, char** argv) {
    // Help and mistakes must not need a display.
    const QCoreApplication application(argc, argv);
    return Options::parse(QCoreApplication::arguments());
}

// A variable that is set but empty counts as absent.
bool hasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               std::not_fn(qEnvironmentVariableIsEmpty));
}

void play(const Options& options, const Settings& settings) {
    Log log(Log::toFile(options.profileDir() + "/zorvik.log"));
    KeychainCredentials credentials(options.profileDir(), log);
    // Refers to the log and the credentials, so it comes after them and is destroyed before them.
    DesktopPlatform desktop(settings, options.profileDir(), log, credentials);
    {
        // The inner scope destroys the window first, then the client, while the desktop lives on
        // for the writes awaited below.
        Client client(desktop.platform);
        AppWindow window(client);
        if (options.smoke)
            QObject::connect(
                &window.window(), &QQuickWindow::frameSwapped, qApp,
                [] {
                    std::cout << "Zorvik drew its first screen." << std::endl;
                    QCoreApplication::exit();
                },
                Qt::SingleShotConnection);
        QObject::connect(&desktop.device, &DesktopDevice::quitRequested, qApp,
                         [] { QCoreApplication::exit(); });
        // The window already listens for loaded scenes, so the first one is shown.
        client.start(options);
        QGuiApplication::exec();
    }
    // The last bet and the sign-in may still be on their way.
    desktop.http.finishWrites(farewellMillis);
    // Events must run for pending credential work to finish; with the wait above, leaving may take
    // about four seconds.
    for (const QDeadlineTimer deadline(farewellMillis); credentials.busy() && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    if (!options.error.isEmpty())
        return fail(options.error, 2);
    if (!options.answer.isEmpty()) {
        std::cout << options.answer.toStdString();
        return 0;
    }

    Settings settings;
    if (const QString file = options.settingsFile(); !file.isEmpty())
        if (const QString error = settings.loadFile(file); !error.isEmpty())
            return fail(error, 2);

    if (!hasDisplay()) {
        if (!options.smoke)
            return fail("no display; run it on a desktop, or with --smoke");
        // Qt reads these when the GUI application is built, so they are set before it.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    if (!QDir().mkpath(options.profileDir()))
        return fail("cannot create " + options.profileDir());
    QFile::setPermissions(options.profileDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    AppWindow::prepareProcess();
    const QGuiApplication application(argc, argv);
    if (options.startServices) {
        // Needs the application object, whose folder is where the services program is looked for.
        const QString error =
            startLocalServices(settings.text("backend/base_address"), options.servicesDir());
        if (!error.isEmpty())
            return fail(error);
        // The local services sign their test packages with a key of their own.
        if (const QString key = options.servicesDir() + "/update-key.conf";
            settings.text("update/public_key").isEmpty() && QFile::exists(key))
            if (const QString unreadable = settings.loadFile(key); !unreadable.isEmpty())
                return fail(unreadable);
    }
    play(options, settings);
}
