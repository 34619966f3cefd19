#pragma once

#include "platform/device/Device.h"
#include "platform/device/desktop/DatePicker.h"
#include "platform/device/desktop/MediaPicker.h"
#include "platform/device/desktop/Notices.h"
#include "platform/device/desktop/ShareSheet.h"
#include "platform/device/desktop/SmsInbox.h"

namespace zorvik {

class Settings;

/// A desktop in the part of a phone. What the phone's system would show, DeviceOverlay draws in the window.
class DesktopDevice final : public Device {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool portrait READ portrait NOTIFY orientationChanged)
    ZORVIK_MEMBER(zorvik::Notices, notices)
    ZORVIK_MEMBER(zorvik::ShareSheet, sheet)
    ZORVIK_MEMBER(zorvik::MediaPicker, media)
    ZORVIK_MEMBER(zorvik::DatePicker, calendar)
    ZORVIK_CONTROL(Panel, numberHint, Shown::No)
    ZORVIK_CONTROL(Button, hintedNumber)
    ZORVIK_CONTROL(Button, closeHint)
public:
    DesktopDevice(Scheduler& scheduler, Dialer& dialer, const Settings& settings, QString dataFolder);

    /// Hands an address to the desktop; false when nothing there takes it.
    std::function<bool(const QUrl&)> launcher;

    bool portrait() const { return orientation_ == Orientation::Portrait; }

    QString deviceId() const override;
    QString persistentDataPath() const override { return dataFolder_; }
    bool networkReachable() const override { return reachable_; }
    Orientation orientation() const override { return orientation_; }
    void setOrientation(Orientation orientation) override;
    void keepScreenAwake() override {}
    void vibrate() override {}
    Q_INVOKABLE void quit() override;

    void showToast(const QString& text) override { notices.toast(text); }
    void showNotification(const QString& title, const QString& text) override { notices.notify(title, text); }
    void openAddress(const QString& address) override;
    void share(const Share& share) override;
    /// The share sheet stands in for every app.
    bool isAppInstalled(const QString&) const override { return true; }
    void copyToClipboard(const QString& text) override;
    QString clipboardText() const override;
    QString installPackage(const QString& path) override;

    /// A desktop has no runtime permissions: the user consents by choosing a file or taking a picture.
    bool hasPermission(const QString&) const override { return true; }
    void requestPermission(const QString& name, std::function<void(Permission)> done = {}) override;
    void pickMedia(MediaSource source, const QString& title, std::function<void(QString)> done) override;
    void pickFiles(const QStringList& mimeTypes, bool several,
                   std::function<void(QStringList)> done) override;
    void pickDate(QDate shown, QDate latest, std::function<void(std::optional<QDate>)> done) override;

    void startMobileNo(const QString& options) override;
    void listenForSms(const QString& number) override;

signals:
    /// The window is to close.
    void quitRequested();

private:
    QByteArray fingerprint() const;
    void watchNetwork(const Settings& settings);
    void setReachable(bool reachable);

    Component tasks_;
    SmsInbox inbox_;
    Task hintUnwanted_;
    QString dataFolder_;
    Orientation orientation_ = Orientation::Portrait;
    bool reachable_ = true;
    bool quitting_ = false;
};

} // namespace zorvik
