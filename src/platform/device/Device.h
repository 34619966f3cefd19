#pragma once

#include <QDate>
#include <QObject>

#include <functional>
#include <optional>

namespace zorvik {

enum class Orientation { Portrait, Landscape };
enum class Permission { Granted, Denied, DeniedForGood };
enum class MediaSource { GalleryPicture, GalleryVideo, CameraPicture, CameraVideo, File };

struct Share {
    QString text;
    QString subject;
    /// The chooser's heading.
    QString title;
    /// The package of the one app to send it to; empty lets the user choose.
    QString app;
};

/// The services of the phone that the application runs on. Callbacks arrive later, on the main thread.
class Device : public QObject {
    Q_OBJECT

public:
    virtual QString deviceId() const = 0;
    /// A folder of this installation that is kept between runs.
    virtual QString persistentDataPath() const = 0;
    virtual bool networkReachable() const = 0;

    virtual Orientation orientation() const = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    virtual void keepScreenAwake() = 0;
    virtual void vibrate() = 0;
    virtual void quit() = 0;

    virtual void showToast(const QString& text) = 0;
    virtual void showNotification(const QString& title, const QString& text) = 0;

    /// Opens a web, mail or SMS address outside the application.
    virtual void openAddress(const QString& address) = 0;
    virtual void share(const Share& share) = 0;
    virtual bool isAppInstalled(const QString& package) const = 0;
    virtual void copyToClipboard(const QString& text) = 0;
    virtual QString clipboardText() const = 0;
    /// Hands a downloaded and verified package to the installer. Returns why that failed, or nothing.
    virtual QString installPackage(const QString& path) = 0;

    virtual bool hasPermission(const QString& name) const = 0;
    virtual void requestPermission(const QString& name, std::function<void(Permission)> done = {}) = 0;

    /// Calls back with the file's path, or with an empty text when the user backed out.
    virtual void pickMedia(MediaSource source, const QString& title, std::function<void(QString)> done) = 0;
    /// Files of these types, as "image/*"; none when the user backed out. A device may allow just one at a
    /// time.
    virtual void pickFiles(const QStringList& mimeTypes, bool several,
                           std::function<void(QStringList)> done) = 0;
    virtual void pickDate(QDate shown, QDate latest, std::function<void(std::optional<QDate>)> done) = 0;

    /// Starts the phone-number hint and the forwarding of SMS texts.
    virtual void startMobileNo(const QString& options) = 0;
    /// Names the number that an SMS is expected on; a device without a SIM stands in for that number.
    virtual void listenForSms(const QString& number) = 0;

signals:
    void orientationChanged();
    void networkReachableChanged(bool reachable);
    /// The back key; Escape on a desktop.
    void backPressed();
    /// Home, or Backspace outside a text field: the keys that leave a table.
    void homePressed();
    /// The application went to the background, or came back.
    void pausedChanged(bool paused);
    /// Another app, such as the share chooser, came in front of this one, or the user came back from it.
    void focusChanged(bool focused);
    void aboutToQuit();
    void phoneNumberPicked(const QString& number);
    void smsReceived(const QString& text);
};

} // namespace zorvik
