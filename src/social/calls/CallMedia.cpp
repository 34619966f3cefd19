/*
 * Runs the media of one call at a time: `start()` opens the signalling, asks for the devices and
 * then begins the engine, while `stop()` undoes this and resets the call's state. Descriptions and
 * candidates pass both ways between the signalling and the engine, and those that arrive before
 * the engine begins wait in `early_`. `begun_` gates the engine's reports, so they count only
 * between `begin()` and `stop()`. The engine closes in its own time, and `running_` stays true
 * until it reports that it has closed.
 */
#include "social/calls/CallMedia.h"

#include "platform/device/Device.h"
#include "platform/engine/Scheduler.h"
#include "platform/media/CallEngine.h"

namespace zorvik {

namespace {

/// "microphone", "microphone or camera" and what the other side can't do for want of them.
struct Devices {
    QStringList names;
    QString missed;
};

// With neither device in the state, `missed` still reads "see", so callers test `names` for
// emptiness first.
Devices inState(const CallDevices& devices, DeviceState state) {
    Devices found;
    const bool microphone = devices.microphone == state, camera = devices.camera == state;
    if (microphone)
        found.names << "microphone";
    if (camera)
        found.names << "camera";
    found.missed = microphone && camera ? "hear or see" : microphone ? "hear" : "see";
    return found;
}

QString devicesNotice(const CallDevices& devices) {
    QStringList lines;
    // With both devices missing this reads "No microphone or camera was found: the other side
    // can't hear or see you."
    if (const Devices missing = inState(devices, DeviceState::Missing); !missing.names.isEmpty())
        lines << "No " + missing.names.join(" or ") + " was found: the other side can't " + missing.missed +
                     " you.";
    if (const Devices broken = inState(devices, DeviceState::Broken); !broken.names.isEmpty())
        lines << "The " + broken.names.join(" and the ") + (broken.names.size() > 1 ? " don't" : " doesn't") +
                     " work: the other side can't " + broken.missed + " you.";
    if (const Devices refused = inState(devices, DeviceState::Refused); !refused.names.isEmpty())
        lines << "Zorvik may not use the " + refused.names.join(" or the ") + ".";
    return lines.join('\n');
}

QString faultNotice(CallFault fault) {
    switch (fault) {
    case CallFault::Engine: return "The call's sound and picture could not start.";
    case CallFault::Sound: return "The other side's sound can't be played.";
    case CallFault::Picture: return "The other side's picture can't be shown.";
    case CallFault::Signals: return "The call's sound and picture could not connect.";
    }
    return {};
}

} // namespace

CallSetup callServersOf(const QString& stun, const QString& turn, const QString& turnUser,
                        const QString& turnPassword, bool syntheticDevices) {
    CallSetup setup;
    setup.stunServer = stun;
    // Without a relay address the list stays empty, and the user and password are ignored.
    if (!turn.isEmpty())
        setup.relays.append({turn, turnUser, turnPassword});
    setup.synthetic = syntheticDevices;
    return setup;
}

CallMedia::CallMedia(Scheduler& scheduler, CloudClient& cloud, Device& device, CallSetup servers,
                     QObject* parent)
    : Component(scheduler, parent), signal_(scheduler, cloud), device_(device), servers_(std::move(servers)) {
}

CallMedia::~CallMedia() = default;

void CallMedia::useEngine(std::unique_ptr<CallEngine> engine) {
    engine_ = std::move(engine);
    CallEngine* made = engine_.get();
    // Wraps a handler so that reports arriving outside a begun call are dropped, such as those the
    // engine sends while it closes.
    const auto now = [this](auto take) {
        return [this, take](const auto&... report) {
            if (begun_)
                take(report...);
        };
    };
    connect(made, &CallEngine::devices, this, now([this](const CallDevices& devices) { report(devices); }));
    connect(made, &CallEngine::description, this,
            now([this](const SessionDescription& ours) { signal_.sendDescription(ours); }));
    connect(made, &CallEngine::candidate, this,
            now([this](const IceCandidate& ours) { signal_.sendCandidate(ours); }));
    connect(made, &CallEngine::connected, this, now([this] {
                if (connected)
                    return;
                // Set before the signal, so a repeated report can't announce the other party
                // twice.
                connected = true;
                emit joined();
            }));
    connect(made, &CallEngine::stats, this, now([this](const CallStats& stats) { takeStats(stats); }));
    connect(made, &CallEngine::disconnected, this, now([this] { leave(); }));
    connect(made, &CallEngine::failed, this, now([this](CallFault fault) { report(fault); }));
    connect(made, &CallEngine::frame, this,
            now([this](bool remote, const QImage& image) { emit frame(remote, image); }));
    // Connected without the gate, because `stop()` has already cleared `begun_` when the engine
    // closes.
    connect(made, &CallEngine::closed, this, &CallMedia::released);
}

CallEngine& CallMedia::engine() {
    if (!engine_)
        useEngine(std::make_unique<CallEngine>());
    return *engine_;
}

void CallMedia::start(IncommingType side, const CallObject& call) {
    stop();
    video = call.CallType == CallType::VIDEO;
    setup_ = servers_;
    setup_.caller = side == IncommingType::CALLER;
    setup_.video = video;
    startedAt_ = scheduler().now();
    // Signalling is open while the user may still be answering the permission requests, so work
    // for the engine is queued until it has begun. The queued work holds its own copy of the
    // message.
    const auto toEngine = [this](auto work) {
        if (begun_)
            work(engine());
        else
            early_.push_back(work);
    };
    signal_.open(side, call,
                 {.description = call_.wrap([toEngine](const SessionDescription& theirs) {
                      toEngine([theirs](CallEngine& engine) { engine.takeDescription(theirs); });
                  }),
                  .candidate = call_.wrap([toEngine](const IceCandidate& theirs) {
                      toEngine([theirs](CallEngine& engine) { engine.takeCandidate(theirs); });
                  }),
                  .gone = call_.wrap([this] { leave(); })});
    askForDevices();
}

void CallMedia::askForDevices() {
    // The camera is asked for only after the microphone's answer, and only in a video call. A
    // refusal doesn't end the call: the engine begins either way and learns from the setup what it
    // may use. Both answers are wrapped in the call's epoch, as they can come after the call has
    // ended.
    device_.requestPermission("microphone", call_.wrap([this](Permission microphone) {
        setup_.microphoneAllowed = microphone == Permission::Granted;
        const auto begin = [this](Permission camera) {
            setup_.cameraAllowed = video && camera == Permission::Granted;
            this->begin();
        };
        if (video)
            device_.requestPermission("camera", call_.wrap(begin));
        else
            begin(Permission::Denied);
    }));
}

void CallMedia::begin() {
    active = true;
    // Raised before the engine is told to begin, so that reports it makes from within that call
    // already pass the gate.
    begun_ = running_ = true;
    engine().begin(setup_);
    // The queue is emptied before it is run, and its work reaches the engine in the order it
    // arrived.
    for (const auto& work : std::exchange(early_, {}))
        work(engine());
}

void CallMedia::stop() {
    // A new epoch comes first, so that permission answers and signalling callbacks of the old call
    // can't act on the next one.
    call_.next();
    signal_.close();
    early_.clear();
    connected = false;
    audioBytes = videoBytes = audioPackets = 0;
    pictureSize = QSize();
    devices_ = {};
    faults_.clear();
    MediaNotice.text = QString();
    leftReported_ = false;
    firstMedia_ = -1;
    active = false;
    // The gate is lowered before the engine closes. If the call never began, nothing is closed and
    // no engine is made just for that. `capturing` and `running_` are left to `released()`, since
    // the devices may still be held.
    if (std::exchange(begun_, false))
        engine().close();
}

void CallMedia::released() {
    // A late close from the previous call can arrive after a new one has begun, and must not mark
    // the new one as stopped.
    if (begun_)
        return;
    running_ = false;
    capturing = false;
}

void CallMedia::leave() {
    // A lost heartbeat and a disconnected engine both lead here, so the flag lets only the first
    // of them through in each call.
    if (!std::exchange(leftReported_, true))
        emit left();
}

void CallMedia::report(const CallDevices& devices) {
    devices_ = devices;
    capturing = devices.microphone == DeviceState::Sending || devices.camera == DeviceState::Sending;
    showNotice();
}

// A device that would not work, or an engine that would not start: the call goes on without them.
void CallMedia::report(CallFault fault) {
    // A set keeps a repeated fault to a single line in the notice.
    faults_.insert(fault);
    showNotice();
}

void CallMedia::showNotice() {
    QStringList lines{devicesNotice(devices_)};
    for (CallFault fault : faults_)
        lines << faultNotice(fault);
    // `devicesNotice()` gives an empty string when there is nothing to tell; dropping it avoids a
    // blank line.
    lines.removeAll(QString());
    MediaNotice.text = lines.join('\n');
}

void CallMedia::takeStats(const CallStats& stats) {
    audioBytes = stats.audioBytes;
    videoBytes = stats.videoBytes;
    audioPackets = stats.audioPackets;
    pictureSize = stats.picture;
    // A voice call needs only sound; a video call also needs picture bytes and a known picture
    // size. In a voice call started at 100, the first report with sound at 102.5 sets
    // `firstMedia_` to 2.5, and later reports leave it alone.
    const bool pictureArrived = !video || (stats.videoBytes > 0 && !stats.picture.isEmpty());
    if (firstMedia_ < 0 && stats.audioBytes > 0 && pictureArrived) {
        firstMedia_ = scheduler().now() - startedAt_;
        emit mediaArrived();
    }
}

} // namespace zorvik
