/*
 * Follows an application update from the backend's announcement to the installer, and checks that
 * a package is handed over only when its signature, name and version fit. Packages arrive by two
 * main roads, the update popup and the downloader on the version screen, and by two spare
 * downloads started directly. Tests choose the package through the backend's switches, move the
 * clock to let a transfer finish, and then compare the files on the phone with the list of
 * installed packages.
 */
#include "standins/backend/Releases.h"
#include "tests/shell/ShellFixture.h"

#include <sodium.h>

#include <QDir>

namespace zorvik::test {

using standin::Switches;

class Update : public ShellTest {
protected:
    void SetUp() override {
        // The key has to be in the settings before the base class starts the shell.
        setKey(world.backend.updatePublicKey());
        ShellTest::SetUp();
    }
    // The setter returns an error text, so an empty one means that the key was accepted.
    void setKey(const QString& key) { ASSERT_EQ(phone.settings.set("update/public_key", key), ""); }
    QString file(const QString& name) const { return phone.device.persistentDataPath() + "/" + name; }
    ApplicationUpdatePopup& popup() { return run->hub.updatePopup; }
    APKDownloader& downloader() { return run->hub.downloader; }
    void reachVersionScreen() {
        // Version 22 is what makes the sign-in stop at the version screen instead of the lobby.
        switches.version = 22;
        signIn();
        ASSERT_EQ(shown(), "VersionObject");
    }
    void download() {
        downloader().StartUpdateButton.click();
        world.advance(2);
    }

    // Both references point into the base class's world and phone, which are built earlier and
    // stay through a restart, unlike anything that belongs to the run.
    Switches& switches = world.backend.switches();
    const QStringList& installed = phone.device.installedPackages;
};

TEST_F(Update, OnlyAnOptionalUpdateCanBePutOff) {
    switches.update = Switches::Update::Forced;
    signIn();
    // Pressing Later has no effect on a forced update; the popup is still there.
    press(popup().objLater);
    EXPECT_EQ(shown(), "UpdateObject");
    EXPECT_EQ(popup().txtMessage.text(), "A latest version of Zorvik is available.");

    switches.update = Switches::Update::Optional;
    // The phone is still signed in, so the restart alone leads to the popup, now with the optional
    // wording.
    restart();
    EXPECT_TRUE(popup().txtMessage.text().endsWith("\nWould you like to download it?"));
    press(popup().objLater);
    EXPECT_TRUE(inLobby());
    EXPECT_TRUE(phone.http.sentTo("/apk/").empty());
}

TEST_F(Update, NeitherRoadHandsOverABadPackageAndBothCanTryAgain) {
    switches.update = Switches::Update::Forced;
    signIn();
    // Each entry spoils one thing: the package, the key or the transfer. They run one at a time
    // inside the loop, which repairs everything before the next.
    const std::function<void()> faults[] = {[&] { switches.package = Switches::Package::Tampered; },
                                            [&] { switches.package = Switches::Package::Truncated; },
                                            [&] { switches.package = Switches::Package::Old; },
                                            [&] { setKey(""); },
                                            [&] { setKey(QString(64, 'a')); },
                                            [&] { phone.http.answer("/apk/", ""); },
                                            [&] { phone.http.fail("/apk/"); }};
    for (const auto& fault : faults) {
        // The difference of the two addresses is the index of the fault, which names the failing
        // round in the output.
        SCOPED_TRACE(&fault - faults);
        fault();
        press(popup().DownloadButton);
        // The popup must be back in its first state, ready for another try. Later stays hidden
        // because the update is forced.
        EXPECT_TRUE(popup().UpdateObject.active && !popup().objLater.active &&
                    !popup().downloadProgression.active);
        // The same fault now meets the second road, the downloader.
        download();
        EXPECT_TRUE(downloader().VersionInfoText.text().startsWith("Download Failed Error: "));
        // After a failed download there is nothing to install, so the button may only answer with
        // a toast.
        downloader().InstallButton.click();
        EXPECT_EQ(phone.device.lastToast(), "Wait to finish download!!!");
        EXPECT_TRUE(installed.isEmpty());
        EXPECT_FALSE(QFile::exists(file("zorvik.apk")) || QFile::exists(file("data/zorvik.apk")));
        // Undoes every kind of fault, whichever was set, so that the next one acts alone.
        switches.package = Switches::Package::Good;
        setKey(world.backend.updatePublicKey());
        phone.http.restore();
    }
    press(popup().DownloadButton);
    EXPECT_EQ(shown(), "");
    download();
    EXPECT_EQ(downloader().VersionInfoText.text(), "Download Completed");
    // The order shows the two roads: the popup stores its file directly in the data path, the
    // downloader in the data directory below it.
    EXPECT_EQ(installed, (QStringList{file("zorvik.apk"), file("data/zorvik.apk")}));
    for (const QString& handed : installed) {
        QFile package(handed);
        ASSERT_TRUE(package.open(QFile::ReadOnly));
        // The signed statement follows the program in the download, so a file ending with the
        // program's last line shows that it was cut off before saving.
        EXPECT_TRUE(package.readAll().endsWith("It holds no program.\n")) << "the package alone";
    }
}

TEST(UpdateSignature, BindsTheNameTheVersionAndTheDigestOfThePackage) {
    using standin::Releases;
    // The copies share their bytes at first, but the non-const data() detaches each array before
    // the second key pair is written, so the first pair stays intact.
    QByteArray open(crypto_sign_PUBLICKEYBYTES, 0), secret(crypto_sign_SECRETKEYBYTES, 0),
        otherOpen = open, otherSecret = secret;
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(open.data()),
                        reinterpret_cast<unsigned char*>(secret.data()));
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(otherOpen.data()),
                        reinterpret_cast<unsigned char*>(otherSecret.data()));
    const QByteArray program = "the program", running = "22";
    const QByteArray good = Releases::seal(program, "zorvik", 23, secret);
    const QByteArray otherProgram = Releases::seal("another program", "zorvik", 23, secret);
    QByteArray oldFormat(crypto_sign_BYTES, 0);
    // Signs the program's bytes and nothing else, which binds neither name nor version.
    crypto_sign_detached(reinterpret_cast<unsigned char*>(oldFormat.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(program.data()), program.size(),
                         reinterpret_cast<unsigned char*>(secret.data()));
    // The running version is 22: 23 opens, while 22 itself and 3 are not newer. "another program"
    // has 15 characters, so mid(15) leaves only its statement and signature, which do not fit the
    // other program's digest. The version is changed in a copy, since replace() works in place.
    const struct {
        const char* name;
        QByteArray download;
        QString error;
    } cases[] = {
        {"newer", good, ""},
        {"the same version", Releases::seal(program, "zorvik", 22, secret), PackageFile::notNewer},
        {"older", Releases::seal(program, "zorvik", 3, secret), PackageFile::notNewer},
        {"another app", Releases::seal(program, "zorvak", 23, secret), PackageFile::badSignature},
        {"another key", Releases::seal(program, "zorvik", 23, otherSecret), PackageFile::badSignature},
        {"another package under the statement", program + otherProgram.mid(15), PackageFile::badSignature},
        {"the version changed after signing", QByteArray(good).replace("23", "99"),
         PackageFile::badSignature},
        {"a signature of the bytes alone", program + oldFormat, PackageFile::badSignature},
        {"truncated", good.chopped(1), PackageFile::badSignature},
    };
    for (const auto& expected : cases) {
        const PackageFile::Release release = PackageFile::open(expected.download, open, running.toInt());
        EXPECT_EQ(release.error, expected.error) << expected.name;
        // On an error the package is empty, so a caller that overlooks the error still gets no
        // bytes to install.
        EXPECT_EQ(release.package, expected.error.isEmpty() ? program : QByteArray()) << expected.name;
    }
}

TEST_F(Update, AFileChangedAfterItsDownloadIsNotInstalled) {
    reachVersionScreen();
    download();
    QFile package(file("data/zorvik.apk"));
    // ReadWrite keeps the rest of the file and replaces its first four bytes; Unbuffered puts them
    // in the file before the button is pressed, although the file is still open.
    ASSERT_TRUE(package.open(QFile::ReadWrite | QFile::Unbuffered) && package.write("evil") == 4);
    downloader().InstallButton.click();
    // The one entry is from the download itself, which installs at once; the button added none.
    EXPECT_EQ(installed.size(), 1);
}

TEST_F(Update, ASecondStartReplacesTheDownloadEvenWithoutTheStoragePermission) {
    phone.device.permissionAnswer = Permission::Denied;
    reachVersionScreen();
    // The delay holds the answer back, so that the transfer is still open when the second start
    // replaces it.
    phone.http.delay = [] { return 2; };
    download();
    // This callback belongs to the first transfer. Called after the second start, progress(3, 4)
    // would show 75.00 %, but the label stays at 0 % because the replaced transfer is no longer
    // heard.
    const auto progress = phone.http.sent.back().onProgress;
    progress(1, 2);
    EXPECT_EQ(downloader().VersionTextDebug.text(), "50.00 %");
    downloader().StartUpdateButton.click();
    progress(3, 4);
    EXPECT_EQ(downloader().VersionTextDebug.text(), "0 %");
    world.advance(10);
    // Two starts, but only the second transfer reaches the installer.
    EXPECT_EQ(installed.size(), 1);
    EXPECT_TRUE(phone.logged("Permission state: Denied"));

    // The percentage is cut, not rounded: 99.9 shows as 99, so 100 does not appear too early.
    popup().downloadProgression.SetSlider(0.999);
    EXPECT_EQ(popup().downloadProgression.downloadText.text(), "99 %");
}

TEST_F(Update, AFailedWriteOrInstallerSendsTheUserToTheBrowser) {
    reachVersionScreen();
    // A directory in the place of the file makes the write fail.
    ASSERT_TRUE(QDir().mkpath(file("data/zorvik.apk")));
    download();
    EXPECT_EQ(downloader().VersionInfoText.text(), "Error Saving Data");
    EXPECT_EQ(phone.device.opened, QStringList{values().VersionUrl});
    EXPECT_EQ(phone.device.lastToast(), "Wait to finish download!!!");

    // The obstacle has to go, so that the next download is saved and gets as far as the installer.
    QDir().rmdir(file("data/zorvik.apk"));
    phone.device.installerError = "no installer";
    download();
    EXPECT_EQ(downloader().VersionInfoText.text(), "Download Error: no installer");
    downloader().InstallButton.click();
    // One opening belongs to the failed save, so the installer's failure and the button together
    // add one more.
    EXPECT_EQ(phone.device.opened.size(), 2);
    EXPECT_EQ(installed.size(), 1);
}

TEST_F(Update, OnlyTheVisibleOfTheTwoSpareDownloadsInstalls) {
    reachVersionScreen();
    // This download only saves its file. That the removal succeeds proves the file was there, and
    // the empty list that nothing was installed.
    downloader().start(downloader().DownloadFile());
    world.advance(6);
    EXPECT_TRUE(QFile::remove(file("data/zorvik.apk")));
    EXPECT_TRUE(installed.isEmpty());
    downloader().start(downloader().NewDownload());
    world.settle();
    EXPECT_EQ(installed.size(), 1);
}

TEST_F(Update, TheSpareDownloadsSayWhyTheyRefuseAPackage) {
    reachVersionScreen();
    const struct {
        Switches::Package package;
        QString refusal;
    } cases[] = {{Switches::Package::Tampered, PackageFile::badSignature},
                 {Switches::Package::Old, PackageFile::notNewer},
                 {Switches::Package::Good, ""}};
    Label& state = downloader().VersionInfoText;
    QStringList shown;
    // Every text is recorded, because "Download Completed!" is soon replaced by the same words
    // without the exclamation mark, and the final state would not show it.
    QObject::connect(&state, &Label::textChanged, [&] { shown << state.text(); });
    for (const auto& [package, refusal] : cases) {
        SCOPED_TRACE(refusal.toStdString());
        switches.package = package;
        // Emptied for each package, so that the count of refusals below covers this round only.
        phone.logLines.clear();
        downloader().start(downloader().DownloadFile());
        world.advance(6);
        EXPECT_EQ(phone.logged("File successfully downloaded and saved"), refusal.isEmpty());
        // The removal is both check and cleanup: it succeeds only if the file was saved, and it
        // leaves no file for the second download to find.
        EXPECT_EQ(QFile::remove(file("data/zorvik.apk")), refusal.isEmpty());

        shown.clear();
        downloader().start(downloader().NewDownload());
        world.settle();
        EXPECT_EQ(shown.contains("Download Completed!"), refusal.isEmpty()) << shown.join(", ").toStdString();
        EXPECT_EQ(state.text(),
                  refusal.isEmpty() ? "Download Completed" : "Download Failed Error: " + refusal);
        if (!refusal.isEmpty()) {
            // One line comes from each of the two downloads started in this round.
            EXPECT_EQ(phone.logLines.filter(refusal).size(), 2) << "each download logs why";
        }
    }
    // Three packages went through both downloads, and only the good one through the visible
    // download was installed.
    EXPECT_EQ(installed.size(), 1);
}

} // namespace zorvik::test
