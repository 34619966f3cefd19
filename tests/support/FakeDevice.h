/*
 * Stands in for a phone's device and audio services, keeping each request in public fields that a
 * test reads afterwards. Answers that a real user would give come from fields the test sets
 * beforehand. Pickers and permission requests copy their answer when asked and hand it to the
 * scheduler, so the test has to let virtual time run before the callback arrives.
 */
#pragma once

#include "platform/device/Device.h"
#include "platform/engine/Component.h"
#include "platform/media/Audio.h"

#include <QSet>
#include <QTemporaryDir>

namespace zorvik::test {

/// A phone that records what it is asked to do. Tests emit its signals and set the answers of its pickers.
class FakeDevice final : public Device {
public:
    /// Without a folder of its own, a temporary one is made when first asked for.
    explicit FakeDevice(Scheduler& scheduler, std::function<QString()> folder = {})
        : tasks_(scheduler), folder_(std::move(folder)) {}

    QString deviceId() const override { return "test-device"; }
    QString persistentDataPath() const override {
        // The first call without a folder makes the temporary directory and stores a function
        // returning its path, so later calls give the same path. The directory is removed along
        // with this object. Both members are mutable because this getter is const.
        if (!folder_) {
            temporary_.emplace();
            folder_ = [this] { return temporary_->path(); };
        }
        return folder_();
    }
    bool networkReachable() const override { return reachable; }

    Orientation orientation() const override { return orientation_; }
    void setOrientation(Orientation orientation) override {
        // The new value is stored before the comparison, so a listener to the signal already reads
        // it. Setting the current orientation again emits nothing.
        if (std::exchange(orientation_, orientation) != orientation)
            emit orientationChanged();
    }
    void keepScreenAwake() override { awake = true; }
    void vibrate() override { ++vibrations; }
    void quit() override {
        // Listeners run before the flag is set, so while they save their state hasQuit is still
        // false.
        emit aboutToQuit();
        hasQuit = true;
    }

    void showToast(const QString& text) override { toasts << text; }
    void showNotification(const QString& title, const QString& text) override {
        // Title and text are joined into one entry: "Gift" and "10 coins" become "Gift: 10 coins".
        notifications << title + ": " + text;
    }

    void openAddress(const QString& address) override { opened << address; }
    void share(const Share& share) override { shares << share; }
    bool isAppInstalled(const QString& package) const override { return installedApps.contains(package); }
    void copyToClipboard(const QString& text) override { clipboard = text; }
    QString clipboardText() const override { return clipboard; }
    QString installPackage(const QString& path) override {
        // The path is recorded even when installerError makes the call report a failure.
        installedPackages << path;
        return installerError;
    }

    bool hasPermission(const QString& name) const override { return granted.contains(name); }
    void requestPermission(const QString& name, std::function<void(Permission)> done = {}) override {
        requestedPermissions << name;
        // A grant shows in hasPermission at once, while the callback waits for permissionSeconds.
        // Another answer leaves earlier grants in place.
        if (permissionAnswer == Permission::Granted)
            granted << name;
        // The answer is copied now, so changing permissionAnswer during the wait affects later
        // requests but not this one. A request without a callback schedules nothing.
        if (done)
            tasks_.after(permissionSeconds, [done, answer = permissionAnswer] { done(answer); });
    }

    void pickMedia(MediaSource source, const QString&, std::function<void(QString)> done) override {
        mediaRequests << source;
        tasks_.after(0, [done, path = pickedPath] { done(path); });
    }
    void pickFiles(const QStringList& mimeTypes, bool, std::function<void(QStringList)> done) override {
        fileTypesOffered = mimeTypes;
        // One field serves both pickers: here pickedPath holds one path per line, so "/a\n/b"
        // gives two files. An empty string gives an empty list, since empty parts are skipped.
        tasks_.after(0, [done, paths = pickedPath.split(u'\n', Qt::SkipEmptyParts)] { done(paths); });
    }
    void pickDate(QDate, QDate latest, std::function<void(std::optional<QDate>)> done) override {
        latestDateOffered = latest;
        tasks_.after(0, [done, date = pickedDate] { done(date); });
    }

    void startMobileNo(const QString& options) override { hintStarts << options; }
    void listenForSms(const QString& number) override { smsNumber = number; }

    // With no toasts the index is -1, for which value() returns an empty string.
    QString lastToast() const { return toasts.value(toasts.size() - 1); }

    bool reachable = true;
    Permission permissionAnswer = Permission::Granted;
    /// How long the user takes to answer.
    double permissionSeconds = 0;
    QString pickedPath;
    // Left unset, the date picker answers with no date.
    std::optional<QDate> pickedDate;
    QSet<QString> installedApps;
    QSet<QString> granted;

    QStringList toasts, notifications, opened, installedPackages, requestedPermissions, hintStarts;
    QList<Share> shares;
    QList<MediaSource> mediaRequests;
    QStringList fileTypesOffered;
    QString clipboard, smsNumber, installerError;
    QDate latestDateOffered;
    int vibrations = 0;
    bool awake = false;
    bool hasQuit = false;

private:
    Component tasks_;
    Orientation orientation_ = Orientation::Portrait;
    // Empty until a folder is given or persistentDataPath makes one.
    mutable std::function<QString()> folder_;
    mutable std::optional<QTemporaryDir> temporary_;
};

// Keeps one clip per source, so starting another on the same source replaces the first. Stopping a
// source forgets its clip but keeps its volume and the play counts.
class FakeAudio final : public Audio {
public:
    void play(const QString& source, const QString& clip, Playback playback = {}) override {
        volumes[source] = playback.volume;
        playing[source] = clip;
        ++timesPlayed[clip];
    }
    void stop(const QString& source) override { playing.remove(source); }
    void setVolume(const QString& source, double volume) override { volumes[source] = volume; }
    void setGlobalVolume(double volume) override { globalVolume = volume; }

    /// The clip last started on each source that has not been stopped.
    QMap<QString, QString> playing;
    // Counts starts per clip over all sources, including restarts of a clip that is still playing.
    QMap<QString, int> timesPlayed;
    QMap<QString, double> volumes;
    double globalVolume = 1;
};

} // namespace zorvik::test
