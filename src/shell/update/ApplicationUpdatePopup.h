#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"
#include "session/records/UserRecords.h"
#include "shell/update/PackageFile.h"

namespace zorvik {

class SceneManager;
class ViewController;

/// The progress panel of the update popup's download.
class ApkDownloadProgression : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_VALUE(double, downloadSlider)
    ZORVIK_CONTROL(Label, downloadText)
public:
    explicit ApkDownloadProgression(QObject* owner) : Panel(owner, "downloadProgression", Shown::No) {}

    void ShowMe();
    void SetSlider(double progress);
};

/// Offers a newer package after the sign-in, as a choice or as the only way on.
class ApplicationUpdatePopup : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Panel, UpdateObject, Shown::No)
    ZORVIK_CONTROL(Label, txtMessage)
    ZORVIK_CONTROL(Button, objLater)
    ZORVIK_CONTROL(Button, DownloadButton)
    ZORVIK_MEMBER(zorvik::ApkDownloadProgression, downloadProgression)
public:
    ApplicationUpdatePopup(Platform& platform, ViewController& view, SceneManager& scenes);

    void ShowMe(const RootOfApplicationUpdateResponse& answer);

private:
    void OnClickDownLoadNOW();
    Routine DownloadAPK(QString url);
    /// Returns why the download cannot be installed, or nothing.
    QString keep(const HttpResponse& download);
    void InstallAPK();

    Platform& platform_;
    ViewController& view_;
    PackageFile package_;
    RootOfApplicationUpdateResponse localData;
};

} // namespace zorvik
