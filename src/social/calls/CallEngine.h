#pragma once

#include "platform/calls/CallPipeline.h"
#include "platform/ui/PictureItem.h"
#include "social/calls/CallMedia.h"

#include <QQmlParserStatus>

namespace zorvik {

/// Where the in-call window puts a call's media: it speaks for `CallMedia`'s page with a `CallPipeline`, and
/// shows the two pictures. The pipeline's library is loaded with the first call.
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

signals:
    /// A report, as JSON text.
    void said(const QString& message);

private:
    void say(const QJsonObject& message);

    QPointer<CallMedia> control_;
    QPointer<PictureItem> remotePicture_;
    QPointer<PictureItem> ownPicture_;
    std::unique_ptr<CallPipeline> pipeline_;
};

} // namespace zorvik
