/*
 * Fetches the app's package, has PackageFile check and store it, and hands it to the device's
 * installer, with labels and a bar showing how far it got. The StartUpdate and NewDownload routes
 * both run fetch, then store, then InstallAPKPrompt, while DownloadFile saves quietly and installs
 * nothing. The labels are also state: the prompt reads VersionColor as "complete" and the word
 * "Error" in VersionInfoText as "saving or installing failed". Changing a text or a fill can
 * therefore change what the install button does.
 */
#include "shell/update/APKDownloader.h"

#include "platform/device/Device.h"
#include "platform/device/Platform.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/storage/Settings.h"
#include "session/StaticValues.h"

namespace zorvik {
namespace {

constexpr char writeStorage[] = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr char readStorage[] = "android.permission.READ_EXTERNAL_STORAGE";
constexpr char downloading[] = "Downloading Progress";

QString describe(Permission state) {
    if (state == Permission::Granted)
        return "We have permission to access external storage!";
    return QString("Permission state: ") + (state == Permission::Denied ? "Denied" : "DeniedForGood");
}

} // namespace

APKDownloader::APKDownloader(Platform& platform, const StaticValues& values, Panel& screen)
    : Component(platform.scheduler), platform_(platform), values_(values),
      package_(platform, "data/zorvik.apk"),
      url(platform.settings.text("backend/base_address") + "apk/zorvik.apk") {
    StartUpdateButton.onClick([this] { StartUpdate(); });
    InstallButton.onClick([this] { InstallAPKPrompt(); });
    connect(&screen, &Panel::activeChanged, this, [this] { platform_.device.keepScreenAwake(); });
    connect(&platform.device, &Device::backPressed, this, [this, &screen] {
        if (screen.active)
            askForStorage();
    });
}

void APKDownloader::askForStorage() {
    // One request per back press: with neither permission granted, the first press asks for
    // writing, and a later one asks for reading once writing is granted.
    for (const char* permission : {writeStorage, readStorage})
        if (!platform_.device.hasPermission(permission))
            return platform_.device.requestPermission(permission);
}

void APKDownloader::StartUpdate() {
    url = values_.VersionUrl;
    // Cancelling the routine does not silence the progress listener, which PackageFile owns.
    // Without abandonDownload the old transfer could still move the bar while the new routine
    // waits for the permission and its one-second pause.
    download_.cancel();
    package_.abandonDownload();
    download_ = start(downLoadFromServer());
}

Routine APKDownloader::downLoadFromServer() {
    show(downloading, "0 %", 0);
    if (!platform_.device.hasPermission(writeStorage)) {
        const Answer<Permission> permission;
        platform_.device.requestPermission(writeStorage, permission.callback());
        // The answer is only logged; the download goes on whatever the user chose.
        const Permission state = co_await permission;
        platform_.log.info(describe(state));
    }
    co_await seconds(1);
    const auto reply = fetch(values_.VersionUrl);
    const HttpResponse download = co_await reply;
    if (!download.ok()) {
        fail(download.errorText());
        co_return;
    }
    if (store(download.body)) {
        VersionTextDebug.text = "100 %";
    } else if (package_.refused()) {
        // store has already shown the refusal through fail, which emptied the bar, so the prompt
        // would only add a toast about waiting.
        co_return;
    } else {
        show("Error Saving Data", "100 %", 0);
        platform_.device.openAddress(values_.VersionUrl);
    }
    InstallAPKPrompt();
}

Routine APKDownloader::NewDownload() {
    // url is the address built from the settings until StartUpdate replaces it with VersionUrl.
    const auto reply = fetch(url);
    const HttpResponse download = co_await reply;
    if (!download.ok())
        fail(download.errorText());
    else if (store(download.body))
        VersionInfoText.text = "Download Completed!";
    else if (!package_.refused())
        VersionInfoText.text = "Download Saving Error!";
    InstallAPKPrompt();
}

Routine APKDownloader::DownloadFile() {
    co_await seconds(5);
    // No progress function is passed, so the bar stays still, but the result is saved in the same
    // package_ and decides what a later InstallAPKPrompt verifies.
    const auto reply = package_.download(values_.VersionUrl);
    const HttpResponse download = co_await reply;
    if (const QString error = download.ok() ? package_.save(download.body) : download.errorText();
        !error.isEmpty())
        platform_.log.error(error);
    else
        platform_.log.info(QString("File successfully downloaded and saved to %1 %2")
                               .arg(package_.path(), QString::number(download.body.size())));
}

Answer<HttpResponse> APKDownloader::fetch(const QString& address) {
    return package_.download(address,
                             [this](double done) { show(downloading, f2(done * 100) + " %", done); });
}

bool APKDownloader::store(const QByteArray& download) {
    VersionTextDebug.text = QString("Done downloading. Size: %1").arg(download.size());
    // A full bar lets InstallAPKPrompt past its first check. A refusal sets it back to 0 through
    // fail, while a failed write leaves it at 1, so NewDownload's "Download Saving Error!" leads
    // the prompt to open url instead.
    VersionColor = 1;
    const QString error = package_.save(download);
    if (error.isEmpty()) {
        platform_.log.info("Saved Data to: " + package_.path());
    } else if (package_.refused()) {
        fail(error);
    } else {
        platform_.log.error("Failed To Save Data to: " + package_.path());
        platform_.log.error("Error: " + error);
    }
    return error.isEmpty();
}

void APKDownloader::InstallAPKPrompt() {
    // The order matters: an unfinished or failed download stops here, a text with "Error" goes to
    // the address, and only then is the file on the disk verified, right before the installer gets
    // it.
    if (VersionColor < 0.99)
        platform_.device.showToast("Wait to finish download!!!");
    else if (VersionInfoText.text().contains("Error"))
        platform_.device.openAddress(url);
    else if (const QString refusal = package_.verify(); !refusal.isEmpty())
        fail(refusal);
    else
        installApp();
}

void APKDownloader::installApp() {
    VersionInfoText.text = "Downloading....";
    const QString error = platform_.device.installPackage(package_.path());
    // The failure text contains "Error", so the next press of the install button opens url rather
    // than trying the same file again.
    VersionInfoText.text = error.isEmpty() ? "Download Completed" : "Download Error: " + error;
}

void APKDownloader::fail(const QString& error) {
    platform_.log.error(error);
    show("Download Failed Error: " + error, "0 %", 0);
}

void APKDownloader::show(const QString& state, const QString& amount, double fill) {
    VersionInfoText.text = state;
    VersionTextDebug.text = amount;
    VersionColor = fill;
}

} // namespace zorvik
