#pragma once

#include "platform/ui/PictureItem.h"
#include "social/calls/CallMedia.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

typedef struct _GstElement GstElement;

namespace zorvik {

/// The sound and pictures of a call, on GStreamer's WebRTC connection in this process. It speaks the call's
/// messages: it takes setup, description, candidate and close, and reports devices, description, candidate,
/// connected, stats, disconnected, error and closed. It exists only while the in-call window shows the
/// call's media, so GStreamer starts with the first call and not before.
class CallEngine : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// Whose messages these are; when set, the engine tells it that it is ready.
    Q_PROPERTY(zorvik::CallMedia* control MEMBER control_)
    Q_PROPERTY(zorvik::PictureItem* remotePicture MEMBER remotePicture_)
    Q_PROPERTY(zorvik::PictureItem* ownPicture MEMBER ownPicture_)

public:
    explicit CallEngine(QObject* parent = nullptr);
    ~CallEngine() override;

    /// One message of the call, as JSON text.
    void take(const QString& message);

    void classBegin() override {}
    void componentComplete() override;

    struct Reach;
    struct Callbacks;
    struct Frames;

signals:
    /// A report, as JSON text.
    void said(const QString& message);

private:
    void say(const QJsonObject& message);
    void begin(const QJsonObject& setup);
    QJsonObject attachDevices(const QJsonObject& setup);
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

    QPointer<CallMedia> control_;
    QPointer<PictureItem> remotePicture_;
    QPointer<PictureItem> ownPicture_;
    std::shared_ptr<Reach> reach_;
    GstElement* pipeline_ = nullptr;
    GstElement* webrtc_ = nullptr;
    bool caller_ = false;
    bool video_ = false;
    bool remoteSet_ = false;
    bool joined_ = false;
    bool closed_ = false;
    /// Candidates that came before the other party's description.
    QList<QJsonObject> early_;
    QTimer stats_;
    QTimer lost_;
};

/// The network servers of a call's setup, as the WebRTC connection takes them.
struct WebrtcServers {
    QString stun;
    QStringList turn;
};
WebrtcServers webrtcServersOf(const QJsonArray& iceServers);

} // namespace zorvik
