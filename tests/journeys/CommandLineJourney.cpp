/*
 * Runs the zorvik program as a child process and judges it from outside, by exit status, standard
 * output and standard error. One test passes wrong arguments and expects a refusal. The other lets
 * the program start its services on two neighbouring local ports, then polls the second port after
 * the program has ended. Both go through one helper that blocks until the child is done, so
 * whatever still answers afterwards is not the app itself.
 */
#include "tests/support/Printers.h"
#include "tests/support/RealTime.h"
#include "tests/support/ServicesProcess.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace zorvik::test {
namespace {

struct Outcome {
    int status;
    QString output, errors;
};

// A timeout or a crash is recorded as a failure here, so callers judge just the status and the
// text.
Outcome runApp(const QStringList& arguments) {
    QProcess app;
    app.start(programPath("zorvik"), arguments);
    EXPECT_TRUE(app.waitForFinished(120'000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    return {app.exitCode(), app.readAllStandardOutput(), app.readAllStandardError()};
}

TEST(CommandLineJourney, AMistakeGetsOneLineAndAFailingStatus) {
    const QStringList mistakes[] = {{"--nonsense"},
                                    {"stray"},
                                    {"--profile"},
                                    {"--table", "None"},
                                    {"--profile", "../other"},
                                    {"--config", "/nowhere.conf"},
                                    {"--data-dir", "/dev/null/data"}};
    for (const QStringList& arguments : mistakes) {
        const Outcome outcome = runApp(arguments);
        EXPECT_NE(outcome.status, 0) << arguments.join(u' ');
        // Exactly one newline after the prefix rules out a usage text or a second message.
        EXPECT_TRUE(outcome.errors.startsWith("zorvik: ") && outcome.errors.count(u'\n') == 1)
            << outcome.errors;
    }
    EXPECT_TRUE(runApp({"--help"}).output.contains("--profile"));
    EXPECT_TRUE(runApp({"--version"}).output.startsWith("Zorvik "));
}

TEST(CommandLineJourney, TheAppStartsItsServicesAndTheyEndAfterIt) {
    // Two free ports side by side, as the services want them.
    QTcpServer first, second;
    // With no port given, the system picks one for the first server. If it picks 40000 and 40001
    // is taken, the first is closed, because a listening server refuses to listen again, and the
    // next round tries another pair.
    while (!(first.listen(QHostAddress::LocalHost) &&
             second.listen(QHostAddress::LocalHost, first.serverPort() + 1)))
        first.close();
    const quint16 port = first.serverPort();
    // Both ports are held until the pair is known and must be released before the app starts, or
    // its services could not bind them.
    first.close();
    second.close();

    const QTemporaryDir folder;
    const QString settings = folder.filePath("zorvik.conf");
    writeSettingsFile(settings, QString("http://127.0.0.1:%1/").arg(port),
                      QString("ws://127.0.0.1:%1/").arg(port + 1));
    // Asks the room port: a request to the backend's port would itself keep the services up.
    const auto answers = [&] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port + 1);
        return socket.waitForConnected();
    };

    const Outcome outcome =
        runApp({"--start-services", "--smoke", "--data-dir", folder.path(), "--config", settings});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_TRUE(outcome.output.contains("first screen"));
    EXPECT_TRUE(answers());
    // The comma runs the pause first and discards its result, so attempts to connect are half a
    // second apart.
    EXPECT_TRUE(waitUntil([&] { return waitFor(0.5), !answers(); }, 90));
}

} // namespace
} // namespace zorvik::test
