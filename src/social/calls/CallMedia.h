#pragma once

#include "platform/ui/Controls.h"
#include "social/calls/CallSignal.h"
#include "social/model/Epoch.h"

namespace zorvik {

class CallEngine;
class Device;

/// The sound and pictures of a call. The call engine (`CallEngine`) carries them; this object asks for the
/// devices, tells the engine what to do, takes what it reports, and relays its signals through the cloud to
/// the other party.
class CallMedia : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The call's pictures are wanted: the in-call window shows them.
    ZORVIK_VALUE(bool, active)
    ZORVIK_VALUE(bool, video)
    /// Both sides' media are connected.
    ZORVIK_VALUE(bool, connected)
    /// Our microphone or camera is in use.
    ZORVIK_VALUE(bool, capturing)
    /// What the other party sends that has arrived.
    ZORVIK_VALUE(qint64, audioBytes)
    ZORVIK_VALUE(qint64, videoBytes)
    ZORVIK_VALUE(qint64, audioPackets)
    ZORVIK_VALUE(QSize, pictureSize)
    /// What is missing, refused or broken; empty when all is well.
    ZORVIK_CONTROL(Label, MediaNotice)

public:
    /// `servers` gives the setup's network servers, and whether test devices stand in for the real ones.
    CallMedia(Scheduler& scheduler, CloudClient& cloud, Device& device, CallSetup servers,
              QObject* parent = nullptr);
    ~CallMedia() override;

    void start(IncommingType side, const CallObject& call);
    /// Hangs up the media and releases the devices.
    void stop();

    /// In place of the real engine, which is made at the first call.
    void useEngine(std::unique_ptr<CallEngine> engine);
    /// From the engine's start until it has stopped and released the devices.
    bool running() const { return running_; }

    /// Seconds on the scheduler's clock from `start` to the first sound and picture of the other party;
    /// negative until both arrived.
    double firstMediaSeconds() const { return firstMedia_; }

signals:
    /// The other party's media arrived, or went away for good.
    void joined();
    void left();
    void mediaArrived();
    /// The other party's picture, or our own.
    void frame(bool remote, const QImage& image);

private:
    CallEngine& engine();
    void askForDevices();
    void begin();
    void report(const CallDevices& devices);
    void report(CallFault fault);
    void takeStats(const CallStats& stats);
    void showNotice();
    void leave();
    void released();

    CallSignal signal_;
    Device& device_;
    const CallSetup servers_;
    std::unique_ptr<CallEngine> engine_;
    CallSetup setup_;
    Epoch call_;
    /// What the other party said before the engine began.
    std::vector<std::function<void(CallEngine&)>> early_;
    bool begun_ = false;
    bool running_ = false;
    bool leftReported_ = false;
    CallDevices devices_;
    std::set<CallFault> faults_;
    double startedAt_ = 0;
    double firstMedia_ = -1;
};

/// The network servers of the settings, as the call's setup carries them; none means this machine's own
/// addresses only.
CallSetup callServersOf(const QString& stun, const QString& turn, const QString& turnUser,
                        const QString& turnPassword, bool syntheticDevices);

} // namespace zorvik
