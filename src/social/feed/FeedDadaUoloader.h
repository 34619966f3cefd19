#pragma once

#include "platform/device/Device.h"
#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"
#include "shell/PopupMessage.h"
#include "social/frame/SocialServices.h"
#include "social/model/Requests.h"

namespace zorvik {

class FeedsDataLoader;

/// The composer over a wall: picks the media, prepares and previews it, uploads it and writes the post.
class FeedDadaUoloader : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Input, PostInput)
    ZORVIK_CONTROL(Button, PostBtn, "Post")

public:
    FeedDadaUoloader(SocialServices& services, FeedsDataLoader& wall, QObject* parent);

    Q_INVOKABLE void SelectPhotoFromGallery() { pick(MediaSource::GalleryPicture, FeedType::Image); }
    Q_INVOKABLE void SelectPhotoFromCamera() { pick(MediaSource::CameraPicture, FeedType::Image); }
    Q_INVOKABLE void SelectVideoFromGallery() { pick(MediaSource::GalleryVideo, FeedType::Video); }
    Q_INVOKABLE void SelectVideoFromCamera() { pick(MediaSource::CameraVideo, FeedType::Video); }
    void PostSimpleText() { UploadFile(FeedType::Text, {}, true); }
    /// Posts a new avatar, without a preview and without the composer's text.
    void PostProfileUpdate(const QString& path) { UploadFile(FeedType::Image, path, false); }

    bool CheckVideoSize(qint64 bytes) const;

private:
    /// A post on its way.
    struct Draft {
        Feed feed;
        QString path;
        QString fileName; ///< With the picked file's extension.
        QImage picture;
        bool failed = false;
    };

    void pick(MediaSource source, FeedType type);
    void UploadFile(FeedType type, const QString& path, bool showPreview);
    Routine GetFile(Draft draft, bool showPreview);
    Routine grabFrame(Draft& draft);
    Routine uploadMedia(Draft& draft);
    Routine publish(Draft& draft);
    void endWith(MessageCode code);

    SocialServices& services_;
    FeedsDataLoader& feedDadaLoader;
};

} // namespace zorvik
