#pragma once

#include "platform/ui/Controls.h"
#include "social/calls/CallSignal.h"
#include "social/model/Epoch.h"

#include <QJsonArray>

namespace zorvik {

class Device;

/// The sound and pictures of a call. They are carried by the call engine (`CallEngine`), "the page", which
/// the in-call window loads only while this is active; this object tells the page what to do, takes what it
/// reports, and relays its signals through the cloud to the other party.
class CallMedia : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The page is wanted: the in-call window loads it.
    ZORVIK_VALUE(bool, active)
    ZORVIK_VALUE(bool, video)
    /// Both sides' media are connected.
    ZORVIK_VALUE(bool, connected)
    /// Our microphone or camera is in use.
    ZORVIK_VALUE(bool, capturing)
    /// What the other party sends that has arrived.
    ZORVIK_VALUE(qint64, audioBytes)
    ZORVIK_VALUE(qint64, videoBytes)
    ZORVIK_VALUE(QSize, pictureSize)
    /// What is missing or refused; empty when all is well.
    ZORVIK_CONTROL(Label, MediaNotice)

public:
    /// `syntheticDevices` puts a test tone and picture in place of the microphone and the camera.
    CallMedia(Scheduler& scheduler, CloudClient& cloud, Device& device, QJsonArray iceServers,
              bool syntheticDevices, QObject* parent = nullptr);

    void start(IncommingType side, const CallObject& call);
    /// Hangs up the media and releases the devices.
    void stop();

    /// The page's word, as the JSON text of one message.
    Q_INVOKABLE void receive(const QString& message);
    /// Whether the page may capture what it asks for.
    Q_INVOKABLE bool allows(bool microphone, bool camera) const;

    /// Seconds on the scheduler's clock from `start` to the first sound and picture of the other party;
    /// negative until both arrived.
    double firstMediaSeconds() const { return firstMedia_; }

signals:
    /// To the page.
    void toPage(const QString& message);
    /// The other party's media arrived, or went away for good.
    void joined();
    void left();
    void mediaArrived();

private:
    void askForDevices();
    void send(const QJsonObject& message);
    void heard(const QJsonObject& message);
    void reportDevices(const QJsonObject& report);
    void takeStats(const QJsonObject& stats);
    void unload();

    CallSignal signal_;
    Device& device_;
    const QJsonArray iceServers_;
    const bool syntheticDevices_;
    IncommingType side_ = IncommingType::CALLER;
    Epoch call_;
    /// What waits for the page to be ready.
    QList<QJsonObject> queued_;
    bool pageReady_ = false;
    bool microphoneAllowed_ = false;
    bool cameraAllowed_ = false;
    bool leftReported_ = false;
    double startedAt_ = 0;
    double firstMedia_ = -1;
};

/// The network servers of the settings, as the call's setup carries them; none means this machine's own
/// addresses only.
QJsonArray iceServersOf(const QString& stun, const QString& turn, const QString& turnUser,
                        const QString& turnPassword);

} // namespace zorvik
