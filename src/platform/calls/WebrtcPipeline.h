#pragma once

#include "platform/calls/CallPipeline.h"

#include <QJsonArray>
#include <QObject>
#include <QStringList>
#include <QTimer>

typedef struct _GstElement GstElement;

namespace zorvik {

/// A call's media on GStreamer's WebRTC connection (webrtcbin), in this process. GStreamer's callbacks come
/// on its own threads; they reach this object only through `Reach`, which hands their work to its thread.
class WebrtcPipeline : public QObject, public CallPipeline {
public:
    explicit WebrtcPipeline(Reports reports);
    ~WebrtcPipeline() override;

    void take(const QJsonObject& message) override;

    struct Reach;
    struct Track;
    struct Callbacks;
    struct Frames;

private:
    void say(const QJsonObject& message);
    void begin(const QJsonObject& setup);
    void addSpeaker();
    QString echoProbe() const;
    QJsonObject attachDevices(const QJsonObject& setup);
    void send(GstElement* source, const Track& track);
    void receiveOnly(const Track& track);
    void takeDescription(const QJsonObject& description);
    void takeCandidate(const QJsonObject& candidate);
    void remoteDescriptionSet();
    void watch(int connectionState);
    void measure();
    void lose();
    void finish();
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
    QList<QJsonObject> early_;
    QTimer stats_;
    QTimer lost_;
};

/// The network servers of a call's setup, as webrtcbin takes them.
struct WebrtcServers {
    QString stun;
    QStringList turn;
};
Q_DECL_EXPORT WebrtcServers webrtcServersOf(const QJsonArray& iceServers);

} // namespace zorvik
