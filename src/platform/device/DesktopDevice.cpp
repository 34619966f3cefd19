#include "platform/device/DesktopDevice.h"

#include "platform/storage/Settings.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QUrlQuery>
#include <QtEndian>

namespace zorvik {
namespace {
constexpr char captureFolder[] = "camera";
}

DesktopDevice::DesktopDevice(Scheduler& scheduler, Dialer& dialer, const Settings& settings,
                             QString dataFolder)
    : notices(scheduler), media(QDir(dataFolder).filePath(captureFolder)),
      launcher(QDesktopServices::openUrl), tasks_(scheduler),
      inbox_(scheduler, dialer, settings.text("device/inbox_address")), dataFolder_(std::move(dataFolder)) {
    connect(&sheet.shareDialog, &Panel::activeChanged, this,
            [this] { emit focusChanged(!sheet.shareDialog.active); });
    const double readingTime = settings.integer("device/sms_delay_ms") / 1000.0;
    connect(&inbox_, &SmsInbox::received, this,
            [this, readingTime](const QString& sender, const QString& text) {
                notices.notify("SMS from " + sender, text);
                tasks_.after(readingTime, [this, text] {
                    if (notices.notificationText.text() == text)
                        notices.notification.active = false;
                    emit smsReceived(text);
                });
            });
    hintedNumber.onClick([this] {
        numberHint.active = false;
        emit phoneNumberPicked(hintedNumber.text);
    });
    closeHint.onClick([this] { numberHint.active = false; });
    sheet.copyShared.onClick([this] {
        copyToClipboard(sheet.sharedText.text);
        sheet.shareDialog.active = false;
        showToast("Copied to the clipboard");
    });
    watchNetwork(settings);
}

void DesktopDevice::watchNetwork(const Settings& settings) {
    // Plain http means services on this machine, which need no network: what counts is that they answer.
    if (settings.text("backend/base_address").startsWith("http:")) {
        connect(&inbox_, &SmsInbox::connectedChanged, this, &DesktopDevice::setReachable);
    } else if (QNetworkInformation::loadDefaultBackend()) {
        const QNetworkInformation* network = QNetworkInformation::instance();
        const auto follow = [this, network] {
            setReachable(network->reachability() != QNetworkInformation::Reachability::Disconnected);
        };
        connect(network, &QNetworkInformation::reachabilityChanged, this, follow);
        follow();
    }
}

void DesktopDevice::setReachable(bool reachable) {
    if (std::exchange(reachable_, reachable) != reachable)
        emit networkReachableChanged(reachable);
}

void DesktopDevice::setOrientation(Orientation orientation) {
    if (std::exchange(orientation_, orientation) == orientation)
        return;
    numberHint.active = false;
    emit orientationChanged();
}

void DesktopDevice::quit() {
    if (std::exchange(quitting_, true))
        return;
    emit aboutToQuit();
    // The last picture taken may be of an identity document.
    QDir(QDir(dataFolder_).filePath(captureFolder)).removeRecursively();
    emit quitRequested();
}

QByteArray DesktopDevice::fingerprint() const {
    return QCryptographicHash::hash(QSysInfo::machineUniqueId() + dataFolder_.toUtf8(),
                                    QCryptographicHash::Sha256);
}

QString DesktopDevice::deviceId() const {
    return fingerprint().first(8).toHex();
}

void DesktopDevice::openAddress(const QString& address) {
    const QUrl url(address);
    if (url.scheme() == "sms")
        return sheet.show("Send by SMS",
                          "This computer sends no SMS. Copy the message and send it another way.",
                          QUrlQuery(url).queryItemValue("body", QUrl::FullyDecoded));
    // Addresses come from servers and other players; any other scheme could start a local program.
    if (url.scheme() != "https" && url.scheme() != "http" && url.scheme() != "mailto")
        return showToast("This address cannot be opened");
    if (!launcher(url))
        sheet.show("Open address", "No program on this computer opens this address.", address);
}

void DesktopDevice::share(const Share& share) {
    sheet.show(share.title.isEmpty() ? "Share" : share.title,
               "Copy the message and paste it wherever you like.", share.text);
}

void DesktopDevice::copyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString DesktopDevice::clipboardText() const {
    return QGuiApplication::clipboard()->text();
}

QString DesktopDevice::installPackage(const QString& path) {
    if (!QFileInfo(path).isFile())
        return "The package is missing";
    sheet.show(
        "Update verified",
        "A phone would install the package now. This computer has no installer for it, so it stays here:",
        path);
    return {};
}

void DesktopDevice::requestPermission(const QString&, std::function<void(Permission)> done) {
    if (done)
        tasks_.after(0, [done] { done(Permission::Granted); });
}

void DesktopDevice::pickMedia(MediaSource source, const QString& title, std::function<void(QString)> done) {
    media.pick(source, title, [this, done](const QString& path) { tasks_.after(0, [=] { done(path); }); });
}

void DesktopDevice::pickFiles(const QStringList& mimeTypes, bool, std::function<void(QStringList)> done) {
    media.pickFile(mimeTypes, [this, done](const QString& path) {
        tasks_.after(0, [=] { done(path.isEmpty() ? QStringList() : QStringList{path}); });
    });
}

void DesktopDevice::pickDate(QDate shown, QDate latest, std::function<void(std::optional<QDate>)> done) {
    calendar.pick(shown, latest,
                  [this, done](std::optional<QDate> date) { tasks_.after(0, [=] { done(date); }); });
}

void DesktopDevice::startMobileNo(const QString&) {
    if (hintUnwanted_.running())
        return;
    // Each profile has a made-up number of its own, the same at every start.
    const quint32 digits = qFromBigEndian<quint32>(fingerprint().constData() + 8) % 1'000'000'000;
    hintedNumber.text = QString("+919%1").arg(digits, 9, 10, QChar('0'));
    numberHint.active = true;
}

void DesktopDevice::listenForSms(const QString& number) {
    numberHint.active = false;
    // The hint comes a moment after the form, too late for somebody who has typed a number already.
    hintUnwanted_ = tasks_.after(2, [] {});
    inbox_.listen(number);
}

} // namespace zorvik
