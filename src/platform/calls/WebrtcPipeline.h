#pragma once

#include "platform/calls/CallPipeline.h"

#include <QObject>
#include <QTimer>

typedef struct _GstElement GstElement;

namespace zorvik {

/// A call's media on GStreamer's WebRTC connection (webrtcbin), in this process, on the thread that made it.
/// GStreamer's callbacks come on its own threads; they reach this object only through `Reach`, which hands
/// their work to its thread.
class WebrtcPipeline : public QObject, public CallPipeline {
public:
    explicit WebrtcPipeline(Reports reports);
    ~WebrtcPipeline() override;

    void begin(const CallSetup& setup) override;
    void takeDescription(const SessionDescription& description) override;
    void takeCandidate(const IceCandidate& candidate) override;
    void close() override;

    struct Reach;
    struct Track;
    struct Callbacks;
    struct Frames;

private:
    bool build(const CallSetup& setup);
    bool addSpeaker();
    QString echoProbe() const;
    CallDevices attachDevices(const CallSetup& setup);
    DeviceState attach(const Track& track, const CallSetup& setup);
    bool send(GstElement* source, const Track& track);
    void receiveOnly(const Track& track);
    void addCandidate(const IceCandidate& candidate);
    void remoteDescriptionSet();
    void watch(int connectionState);
    void measure();
    void lose();
    void teardown();

    friend struct Callbacks;
    friend struct Frames;

    const Reports reports_;
    std::shared_ptr<Reach> reach_;
    GstElement* pipeline_ = nullptr;
    GstElement* webrtc_ = nullptr;
    bool caller_ = false;
    bool video_ = false;
    bool remoteSet_ = false;
    bool joined_ = false;
    bool closed_ = false;
    int measured_ = 0;
    /// Candidates that came before the other party's description.
    QList<IceCandidate> early_;
    QTimer stats_;
    QTimer lost_;
};

/// The network servers of a call's setup, as webrtcbin takes them.
struct WebrtcServers {
    QString stun;
    QStringList turn;
};
Q_DECL_EXPORT WebrtcServers webrtcServersOf(const CallSetup& setup);

} // namespace zorvik
