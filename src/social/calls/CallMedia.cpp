#include "social/calls/CallMedia.h"

#include "platform/device/Device.h"
#include "platform/engine/Scheduler.h"

#include <QJsonDocument>

namespace zorvik {

namespace {

// The page gets this long to hang up before it is unloaded anyway, which releases the devices too.
constexpr double closeSeconds = 1;

QString devicesNotice(const QJsonObject& report) {
    QStringList missing, refused;
    for (const auto& [key, name] : {std::pair{"microphone", "microphone"}, std::pair{"camera", "camera"}}) {
        const QString state = report[key].toString();
        if (state == u"missing")
            missing << name;
        else if (state == u"refused")
            refused << name;
    }
    QStringList lines;
    if (!missing.isEmpty())
        lines << "No " + missing.join(" or ") + " was found: the other side can't " +
                     (missing.size() == 2       ? "hear or see"
                      : missing[0] == u"camera" ? "see"
                                                : "hear") +
                     " you.";
    if (!refused.isEmpty())
        lines << "Zorvik may not use the " + refused.join(" or the ") + ".";
    return lines.join('\n');
}

} // namespace

QJsonArray iceServersOf(const QString& stun, const QString& turn, const QString& turnUser,
                        const QString& turnPassword) {
    QJsonArray servers;
    if (!stun.isEmpty())
        servers.append(QJsonObject{{"urls", stun}});
    if (!turn.isEmpty())
        servers.append(QJsonObject{{"urls", turn}, {"username", turnUser}, {"credential", turnPassword}});
    return servers;
}

CallMedia::CallMedia(Scheduler& scheduler, CloudClient& cloud, Device& device, QJsonArray iceServers,
                     bool syntheticDevices, QObject* parent)
    : Component(scheduler, parent), signal_(scheduler, cloud), device_(device),
      iceServers_(std::move(iceServers)), syntheticDevices_(syntheticDevices) {}

void CallMedia::start(IncommingType side, const CallObject& call) {
    stop();
    unload();
    side_ = side;
    video = call.CallType == CallType::VIDEO;
    startedAt_ = scheduler().now();
    signal_.open(side, call, call_.wrap([this](const QJsonObject& message) { send(message); }));
    askForDevices();
}

void CallMedia::askForDevices() {
    device_.requestPermission("microphone", call_.wrap([this](Permission microphone) {
        microphoneAllowed_ = microphone == Permission::Granted;
        const auto load = [this](Permission camera) {
            cameraAllowed_ = video && camera == Permission::Granted;
            active = true;
        };
        if (video)
            device_.requestPermission("camera", call_.wrap(load));
        else
            load(Permission::Denied);
    }));
}

void CallMedia::stop() {
    call_.next();
    signal_.close();
    connected = false;
    audioBytes = videoBytes = 0;
    pictureSize = QSize();
    MediaNotice.text = QString();
    queued_.clear();
    leftReported_ = false;
    firstMedia_ = -1;
    if (!active)
        return;
    send({{"type", "close"}});
    stopAll();
    after(closeSeconds, [this] { unload(); });
}

void CallMedia::unload() {
    stopAll();
    active = capturing = false;
    pageReady_ = false;
}

bool CallMedia::allows(bool microphone, bool camera) const {
    return active && (!microphone || microphoneAllowed_) && (!camera || cameraAllowed_);
}

void CallMedia::send(const QJsonObject& message) {
    if (!pageReady_) {
        queued_.append(message);
        return;
    }
    emit toPage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void CallMedia::receive(const QString& text) {
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString type = message["type"].toString();
    if (type == u"ready") {
        pageReady_ = true;
        // The page was loaded for a call that is over.
        if (!active)
            return;
        send({{"type", "setup"},
              {"caller", side_ == IncommingType::CALLER},
              {"video", bool(video)},
              {"allowed", QJsonObject{{"microphone", microphoneAllowed_}, {"camera", cameraAllowed_}}},
              {"iceServers", iceServers_},
              {"synthetic", syntheticDevices_}});
        for (const QJsonObject& waiting : std::exchange(queued_, {}))
            send(waiting);
    } else if (type == u"devices") {
        reportDevices(message);
    } else if (type == u"description") {
        signal_.sendDescription(message["description"].toObject());
    } else if (type == u"candidate") {
        signal_.sendCandidate(message["candidate"].toObject());
    } else if (type == u"connected" && !connected) {
        connected = true;
        emit joined();
    } else if (type == u"disconnected" && !std::exchange(leftReported_, true)) {
        emit left();
    } else if (type == u"stats") {
        takeStats(message);
    } else if (type == u"error") {
        // A device that would not open, or an engine that would not start: the call goes on without them.
        MediaNotice.text = "The call's sound and picture could not start.";
    } else if (type == u"closed") {
        unload();
    }
}

void CallMedia::reportDevices(const QJsonObject& report) {
    MediaNotice.text = devicesNotice(report);
    capturing = report["microphone"].toString() == u"ok" || report["camera"].toString() == u"ok";
}

void CallMedia::takeStats(const QJsonObject& stats) {
    audioBytes = stats["audio"].toInteger();
    videoBytes = stats["video"].toInteger();
    pictureSize = QSize(stats["width"].toInt(), stats["height"].toInt());
    const bool pictureArrived = !video || (videoBytes > 0 && !pictureSize().isEmpty());
    if (firstMedia_ < 0 && audioBytes > 0 && pictureArrived) {
        firstMedia_ = scheduler().now() - startedAt_;
        emit mediaArrived();
    }
}

} // namespace zorvik
