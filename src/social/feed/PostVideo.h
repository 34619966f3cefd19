#pragma once

#include "platform/cloud/CloudClient.h"
#include "platform/media/VideoPlayer.h"
#include "platform/ui/Controls.h"
#include "social/frame/SocialServices.h"
#include "social/model/Epoch.h"
#include "social/model/Records.h"

#include <QTemporaryFile>

namespace zorvik {

/// The video of one post cell: its preview, then the compressed file, fetched whole and played from disk.
class PostVideo : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Picture, VideoBody, Shown::No)
    ZORVIK_CONTROL(Panel, PlayBtn, Shown::No)
    ZORVIK_VALUE(bool, playing)

public:
    PostVideo(SocialServices& services, QObject* parent);

    void LoadVideo(const Feed& feed);
    void clear();
    Q_INVOKABLE void OnClickVideo();
    /// The view's answer to `placeWanted`; a video that is out of sight pauses.
    Q_INVOKABLE void setPlace(const QRectF& video, const QRectF& screen);

signals:
    void placeWanted();

private:
    void findAddress();
    void useAddress(const QString& address);
    void prepare();
    void setPlaying(bool on);
    Routine watchPlace();

    SocialServices& services_;
    Feed feed_;
    QString address_;
    bool preparing_ = false;
    CloudListener compression_;
    std::optional<QTemporaryFile> file_;
    VideoPlayer VPlayer;
    Epoch post_;
};

} // namespace zorvik
