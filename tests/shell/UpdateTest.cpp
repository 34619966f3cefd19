#include "tests/shell/ShellFixture.h"

#include <QDir>

namespace zorvik::test {

using standin::Switches;

class Update : public ShellTest {
protected:
    void SetUp() override {
        setKey(world.backend.updatePublicKey());
        ShellTest::SetUp();
    }
    void setKey(const QString& key) { ASSERT_EQ(phone.settings.set("update/public_key", key), ""); }
    QString file(const QString& name) const { return phone.device.persistentDataPath() + "/" + name; }
    ApplicationUpdatePopup& popup() { return run->hub.updatePopup; }
    APKDownloader& downloader() { return run->hub.downloader; }
    void reachVersionScreen() {
        switches.version = 22;
        signIn();
        ASSERT_EQ(shown(), "VersionObject");
    }
    void download() {
        downloader().StartUpdateButton.click();
        world.advance(2);
    }

    Switches& switches = world.backend.switches();
    const QStringList& installed = phone.device.installedPackages;
};

TEST_F(Update, OnlyAnOptionalUpdateCanBePutOff) {
    switches.update = Switches::Update::Forced;
    signIn();
    press(popup().objLater);
    EXPECT_EQ(shown(), "UpdateObject");
    EXPECT_EQ(popup().txtMessage.text(), "A latest version of Zorvik is available.");

    switches.update = Switches::Update::Optional;
    restart();
    EXPECT_TRUE(popup().txtMessage.text().endsWith("\nWould you like to download it?"));
    press(popup().objLater);
    EXPECT_TRUE(inLobby());
    EXPECT_TRUE(phone.http.sentTo("/apk/").empty());
}

TEST_F(Update, NeitherRoadHandsOverABadPackageAndBothCanTryAgain) {
    switches.update = Switches::Update::Forced;
    signIn();
    const std::function<void()> faults[] = {[&] { switches.package = Switches::Package::Tampered; },
                                            [&] { switches.package = Switches::Package::Truncated; },
                                            [&] { setKey(""); },
                                            [&] { setKey(QString(64, 'a')); },
                                            [&] { phone.http.answer("/apk/", ""); },
                                            [&] { phone.http.fail("/apk/"); }};
    for (const auto& fault : faults) {
        SCOPED_TRACE(&fault - faults);
        fault();
        press(popup().DownloadButton);
        EXPECT_TRUE(popup().UpdateObject.active && !popup().objLater.active &&
                    !popup().downloadProgression.active);
        download();
        EXPECT_TRUE(downloader().VersionInfoText.text().startsWith("Download Failed Error: "));
        downloader().InstallButton.click();
        EXPECT_EQ(phone.device.lastToast(), "Wait to finish download!!!");
        EXPECT_TRUE(installed.isEmpty());
        EXPECT_FALSE(QFile::exists(file("zorvik.apk")) || QFile::exists(file("data/zorvik.apk")));
        switches.package = Switches::Package::Good;
        setKey(world.backend.updatePublicKey());
        phone.http.restore();
    }
    press(popup().DownloadButton);
    EXPECT_EQ(shown(), "");
    download();
    EXPECT_EQ(downloader().VersionInfoText.text(), "Download Completed");
    EXPECT_EQ(installed, (QStringList{file("zorvik.apk"), file("data/zorvik.apk")}));
}

TEST_F(Update, AFileChangedAfterItsDownloadIsNotInstalled) {
    reachVersionScreen();
    download();
    QFile package(file("data/zorvik.apk"));
    ASSERT_TRUE(package.open(QFile::ReadWrite | QFile::Unbuffered) && package.write("evil") == 4);
    downloader().InstallButton.click();
    EXPECT_EQ(installed.size(), 1);
}

TEST_F(Update, ASecondStartReplacesTheDownloadEvenWithoutTheStoragePermission) {
    phone.device.permissionAnswer = Permission::Denied;
    reachVersionScreen();
    phone.http.delay = [] { return 2; };
    download();
    const auto progress = phone.http.sent.back().onProgress;
    progress(1, 2);
    EXPECT_EQ(downloader().VersionTextDebug.text(), "50.00 %");
    downloader().StartUpdateButton.click();
    progress(3, 4);
    EXPECT_EQ(downloader().VersionTextDebug.text(), "0 %");
    world.advance(10);
    EXPECT_EQ(installed.size(), 1);
    EXPECT_TRUE(phone.logged("Permission state: Denied"));

    popup().downloadProgression.SetSlider(0.999);
    EXPECT_EQ(popup().downloadProgression.downloadText.text(), "99 %");
}

TEST_F(Update, AFailedWriteOrInstallerSendsTheUserToTheBrowser) {
    reachVersionScreen();
    ASSERT_TRUE(QDir().mkpath(file("data/zorvik.apk")));
    download();
    EXPECT_EQ(downloader().VersionInfoText.text(), "Error Saving Data");
    EXPECT_EQ(phone.device.opened, QStringList{values().VersionUrl});
    EXPECT_EQ(phone.device.lastToast(), "Wait to finish download!!!");

    QDir().rmdir(file("data/zorvik.apk"));
    phone.device.installerError = "no installer";
    download();
    EXPECT_EQ(downloader().VersionInfoText.text(), "Download Error: no installer");
    downloader().InstallButton.click();
    EXPECT_EQ(phone.device.opened.size(), 2);
    EXPECT_EQ(installed.size(), 1);
}

TEST_F(Update, OnlyTheVisibleOfTheTwoSpareDownloadsInstalls) {
    reachVersionScreen();
    downloader().start(downloader().DownloadFile());
    world.advance(6);
    EXPECT_TRUE(QFile::remove(file("data/zorvik.apk")));
    EXPECT_TRUE(installed.isEmpty());
    downloader().start(downloader().NewDownload());
    world.settle();
    EXPECT_EQ(installed.size(), 1);
}

} // namespace zorvik::test
