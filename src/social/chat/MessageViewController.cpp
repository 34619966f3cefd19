/*
 * Fills one list row from a Message and empties it again for the next. LoadMedia shows date and
 * avatar, then either the text or, through LoadContent, a picture whose area is fixed before the
 * download. Names and pictures may arrive later, through forThisRecord, which ties the answers to
 * the message being shown.
 */
#include "social/chat/MessageViewController.h"

#include "shell/AppSettings.h"
#include "shell/ProfileController.h"
#include "social/chat/MessageSender.h"
#include "social/images/ImageService.h"
#include "social/store/UserStore.h"

namespace zorvik {

namespace {

// The size is the sender's word, so it may be missing or absurd.
QSizeF pictureArea(const MediaMessageDetaill& media) {
    constexpr qreal widest = MessageViewController::MaxContentWidth;
    if (media.ContentWidth <= 0 || media.ContentHeight <= 0)
        return {widest, widest};
    // Wide pictures shrink to 240 and keep their ratio: 1200 by 600 becomes 240 by 120. The height
    // stops at 480, so 100 by 1000 becomes 100 by 480.
    const qreal width = std::min<qreal>(media.ContentWidth, widest);
    return {width, std::min(width * media.ContentHeight / media.ContentWidth, 2 * widest)};
}

} // namespace

MessageViewController::MessageViewController(SocialServices& services)
    : ScrollViewItem(services.scheduler), AvatarView(services, this), services_(services) {}

void MessageViewController::LoadMedia(const Message& msg) {
    CurrentMessage = msg;
    isMine = services_.profile.IsMine(msg.UserID);
    // The name in the message is the sender's word; the user store's is the service's.
    const auto showName = forThisRecord([this](const QString& name) { UserNameText.text = name; });
    if (isMine)
        services_.profile.GetUserFullName(showName);
    else
        services_.users.GetUserFullName(msg.UserID, showName);
    DateText.text = msg.DateCreated;
    if (msg.Type == ContentMessageType::IMAGE)
        LoadContent();
    else
        BodyText.text = msg.BodyTXT.left(MessageSender::MaxTextLength);
    AvatarView.LoadAvatar(msg.UserID);
}

void MessageViewController::LoadContent() {
    ContentRect = pictureArea(CurrentMessage.MediaInfo);
    ContentImage.SetActive(true);
    const QString& address = CurrentMessage.MediaInfo.ContentURL;
    // The address comes with the message, so only one that IsCloudFile accepts is fetched; another
    // shows as broken.
    if (!services_.settings.IsCloudFile(address)) {
        ContentImage.broken = true;
        return;
    }
    services_.images.DownloadOrLoadTexture(address, forThisRecord([this](const QImage& texture) {
                                               ContentImage.image = texture;
                                               ContentImage.broken = texture.isNull();
                                           }));
}

// The broken mark is reset as well, or the next picture would start out with the failure of the
// last one.
void MessageViewController::clear() {
    CurrentMessage = {};
    BodyText.text = QString();
    ContentImage.SetActive(false);
    ContentImage.image = QImage();
    ContentImage.broken = false;
    UserNameText.text = QString();
    AvatarView.ClearData();
}

} // namespace zorvik
