/*
 * Turns typed text or a picked picture into a Message and stores it as a chat message or a post's
 * comment. Text goes straight to FinalSendMessage; a picture is first decoded, encoded as JPEG and
 * uploaded, and joins the same path once it has a download address. FinalSendMessage stamps
 * sender, date and target, waits for the user's name and then stores. Push notices follow only a
 * chat message that was stored.
 */
#include "social/chat/MessageSender.h"

#include "platform/cloud/CloudClient.h"
#include "platform/engine/Random.h"
#include "platform/media/Pictures.h"
#include "shell/DeviceController.h"
#include "shell/ProfileController.h"
#include "shell/Utils.h"
#include "shell/ViewController.h"
#include "social/chat/ChatStore.h"
#include "social/store/FeedStore.h"
#include "social/store/UserStore.h"

namespace zorvik {

MessageSender::MessageSender(SocialServices& services) : Component(services.scheduler), services_(services) {}

void MessageSender::sendText(const QString& text, const MessageGroupInfo& chat, OnResult<bool> stored) {
    Message msg;
    msg.BodyTXT = text.left(MaxTextLength);
    FinalSendMessage(msg, chat, std::move(stored));
}

void MessageSender::OnImagePicked(const QString& path, const MessageGroupInfo& chat) {
    if (!path.isEmpty())
        UploadMediaMessage(path, chat);
}

void MessageSender::UploadMediaMessage(const QString& path, const MessageGroupInfo& chat) {
    const QImage picture = loadPicture(path);
    if (picture.isNull())
        return reportFailedImage();
    const FileUploadRequset request{encodeJpeg(picture, services_.settings.UploadImageQuality),
                                    FeedType::Image,
                                    services_.random.guid() + '.' + Utils::GetFileExtension(path)};
    // The decoded size is captured here because it travels in MediaInfo and lets the receiver lay
    // out the bubble before the picture arrives.
    services_.feed.UploadFile(request,
                              guard([this, chat, size = picture.size()](const FileUploadCallback& upload) {
                                  if (!upload.IsSuccess)
                                      return reportFailedImage();
                                  Message msg;
                                  msg.Type = ContentMessageType::IMAGE;
                                  msg.MediaInfo = {upload.DownloadUrl, size.width(), size.height()};
                                  FinalSendMessage(msg, chat, [this](bool stored) {
                                      if (!stored)
                                          reportFailedImage();
                                  });
                              }));
}

// Callers fill in only the content. The callbacks copy msg and chat, since the answers may come
// after the caller's chat object has been reset, as MessagesDataLoader does with its own on
// leaving.
void MessageSender::FinalSendMessage(Message msg, const MessageGroupInfo& chat, OnResult<bool> stored) {
    msg.UserID = services_.cloud.userId();
    msg.DateCreated = services_.deviceController.GetSystemDate();
    msg.TargetId = chat.ChatID;
    services_.profile.GetUserFullName(guard([this, msg, chat, stored](const QString& name) mutable {
        msg.FullName = name.isEmpty() ? "Unknown" : name;
        // Comments are stored under the post's key and send no push notices.
        if (chat.Type == MessageType::Comments)
            return services_.chats.UploadComments(msg, chat.ChatID, guard(stored));
        services_.chats.UploadMessage(msg, chat, guard([this, msg, chat, stored](bool arrived) {
                                          if (arrived)
                                              notify(msg, chat);
                                          stored(arrived);
                                      }));
    }));
}

// One push for each member other than the user. For a group, MessagesDataLoader::alreadyShows
// compares this title, so the two must change together.
void MessageSender::notify(const Message& msg, const MessageGroupInfo& chat) {
    const QString title = chat.Type == MessageType::Group ? chat.ChatName : msg.FullName;
    for (const QString& member : chat.Users) {
        if (!services_.profile.IsMine(member))
            services_.users.SendPushNotification({title, ChatStore::summary(msg), member});
    }
}

void MessageSender::reportFailedImage() {
    services_.view.ShowPopupMSG(MessageCode::FailedUploadImage);
}

} // namespace zorvik
