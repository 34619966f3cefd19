/*
 * Runs the update offer from the backend's answer to the device's installer. ShowMe keeps the
 * answer and shows the popup; its download button swaps the popup for the progress panel and
 * starts DownloadAPK. When keep finds nothing wrong the installer starts, otherwise the popup
 * returns for another try.
 */
#include "shell/update/ApplicationUpdatePopup.h"

#include "platform/device/Device.h"
#include "platform/device/Platform.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scenes.h"
#include "shell/ViewController.h"

namespace zorvik {
namespace {
constexpr char forceMessage[] = "A latest version of Zorvik is available.";
constexpr char softMessage[] = "A latest version of Zorvik is available.\nWould you like to download it?";
} // namespace

void ApkDownloadProgression::ShowMe() {
    SetSlider(0);
    active = true;
}

void ApkDownloadProgression::SetSlider(double progress) {
    // progress is a fraction from 0 to 1: 0.5 puts the slider at its middle and the text at "50
    // %".
    downloadSlider = progress;
    downloadText.text = QString("%1 %").arg(truncated(progress * 100));
}

ApplicationUpdatePopup::ApplicationUpdatePopup(Platform& platform, ViewController& view, SceneManager& scenes)
    : Component(platform.scheduler), downloadProgression(this), platform_(platform), view_(view),
      package_(platform, "zorvik.apk") {
    objLater.onClick([this, &scenes] {
        UpdateObject.active = false;
        scenes.LoadScene(SceneId::Lobby);
    });
    DownloadButton.onClick([this] { OnClickDownLoadNOW(); });
}

void ApplicationUpdatePopup::ShowMe(const RootOfApplicationUpdateResponse& answer) {
    view_.HideAllScreen();
    localData = answer;
    // A forced update loses its "later" button, which is the popup's way to the lobby.
    objLater.active = !answer.isForce;
    txtMessage.text = answer.isForce ? forceMessage : softMessage;
    UpdateObject.active = true;
}

void ApplicationUpdatePopup::OnClickDownLoadNOW() {
    UpdateObject.active = false;
    downloadProgression.ShowMe();
    // An earlier download routine must end first, or two of them could save to the same path and
    // both change the popup.
    stopAll();
    start(DownloadAPK(localData.download_url));
}

// url is taken by value because the routine outlives the call that started it.
Routine ApplicationUpdatePopup::DownloadAPK(QString url) {
    platform_.log.info("APK downloaded started...");
    const auto reply = package_.download(url, [this](double done) { downloadProgression.SetSlider(done); });
    const HttpResponse download = co_await reply;
    downloadProgression.active = false;
    if (const QString error = keep(download); !error.isEmpty()) {
        platform_.log.error("Failed to download APK: " + error);
        // localData and the buttons are unchanged, so a new press fetches the same address and a
        // forced update remains forced.
        UpdateObject.active = true;
    } else {
        InstallAPK();
    }
}

QString ApplicationUpdatePopup::keep(const HttpResponse& download) {
    if (!download.ok())
        return download.errorText();
    platform_.log.info("APK downloaded Success : " + package_.path());
    // save must come before verify, which compares the file with the digest that save recorded.
    if (const QString error = package_.save(download.body); !error.isEmpty())
        return error;
    platform_.log.info("APK downloaded to: " + package_.path());
    return package_.verify();
}

void ApplicationUpdatePopup::InstallAPK() {
    platform_.log.info("APK install started..." + package_.path());
    if (const QString error = platform_.device.installPackage(package_.path()); !error.isEmpty())
        platform_.log.error("The installer did not start: " + error);
}

} // namespace zorvik
