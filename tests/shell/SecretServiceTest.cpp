#include "platform/storage/KeychainCredentials.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/RealTime.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>

namespace zorvik::test {
namespace {

// Its presence marks the inner process, and its value is the directory searched for leaks.
constexpr char privateHome[] = "ZORVIK_KEYRING_HOME";

/// Runs the current test again on a session bus of its own, with a keyring that is not the developer's.
void runWithPrivateKeyring() {
    // Declared before the child process, so the directory is removed only after that process
    // object is gone.
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {privateHome, "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(name, home.path());
    for (const char* name :
         {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_KEYRING_CONTROL"})
        environment.remove(name);
    // With sh -c the first argument after the script becomes $0, here the path of this program.
    // The && keeps the tests from running when the daemon did not start.
    const QString script =
        R"(printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 &&
                              "$0" --gtest_filter='SecretService.*')";
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start("dbus-run-session", {"--", "sh", "-c", script, QCoreApplication::applicationFilePath()});
    ASSERT_TRUE(child.waitForFinished(120'000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
}

} // namespace

class SecretService : public ShellTest {
protected:
    // The members below die before the base class's run, which still refers to them, so the run
    // has to end first.
    ~SecretService() override { run.reset(); }

    /// A start that knows only what the secret service kept, though the preferences say "signed in".
    void startAfresh() {
        // A keychain that is still busy may not have stored everything yet, so it is replaced only
        // once idle.
        ASSERT_TRUE(waitUntil([&] { return !keychain || !keychain->busy(); }));
        run.reset();
        keychain.emplace("profile", phone.log);
        platform.emplace(Platform{world.scheduler, phone.random, phone.log, phone.settings, phone.http,
                                  phone.dialer, phone.preferences, phone.journals, *keychain, phone.audio,
                                  phone.device});
        phone.preferences.SetInt("LOGGED", 6);
        restartOn(*platform);
        // The keyring answers from another process in real time, so simulated time is settled
        // again on every poll until one of the two end screens is reached.
        ASSERT_TRUE(waitUntil([&] {
            world.settle();
            return inLobby() || shown() == "EnterMobile";
        }));
    }

    std::optional<KeychainCredentials> keychain;
    std::optional<Platform> platform;
};

TEST_F(SecretService, KeepsTheSignInUntilTheLogout) {
    if (!qEnvironmentVariableIsSet(privateHome))
        return runWithPrivateKeyring();

    startAfresh();
    signIn();
    const QByteArray verificationId = values().mobileVerificationId.toUtf8();
    startAfresh();
    ASSERT_TRUE(inLobby()) << phone.logLines.join('\n').toStdString();
    for (QDirIterator files(qEnvironmentVariable(privateHome), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        EXPECT_FALSE(file.open(QFile::ReadOnly) && file.readAll().contains(verificationId));
    }

    press(view().LogoutYes);
    startAfresh();
    EXPECT_FALSE(inLobby());
}

} // namespace zorvik::test
