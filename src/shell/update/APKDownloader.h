#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"
#include "shell/update/PackageFile.h"

namespace zorvik {

class StaticValues;

/// The version screen's download of the package that the backend requires.
class APKDownloader : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The progress bar's fill, which also tells the install prompt that the download is complete.
    ZORVIK_VALUE(double, VersionColor)
    ZORVIK_CONTROL(Label, VersionInfoText)
    ZORVIK_CONTROL(Label, VersionTextDebug)
    ZORVIK_CONTROL(Button, StartUpdateButton)
    ZORVIK_CONTROL(Button, InstallButton)
public:
    APKDownloader(Platform& platform, const StaticValues& values, Panel& screen);

    void StartUpdate();
    void InstallAPKPrompt();
    /// Downloads in the background after five seconds, and only logs the outcome.
    Routine DownloadFile();
    /// Downloads the last address again, at once.
    Routine NewDownload();

private:
    void askForStorage();
    Routine downLoadFromServer();
    Answer<HttpResponse> fetch(const QString& address);
    /// Writes the download's package; false when it is not on the disk. A refused download fails, saying why.
    bool store(const QByteArray& download);
    void show(const QString& state, const QString& amount, double fill);
    void fail(const QString& error);
    void installApp();

    Platform& platform_;
    const StaticValues& values_;
    PackageFile package_;
    QString url;
    Task download_;
};

} // namespace zorvik
