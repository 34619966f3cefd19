#pragma once

#include "platform/engine/Component.h"
#include "social/frame/SocialServices.h"
#include "social/model/Requests.h"

namespace zorvik {

/// Sends texts and pictures. Each goes to the conversation it was meant for, whatever is open by then.
class MessageSender : public Component {
public:
    static constexpr int MaxTextLength = 4000;

    explicit MessageSender(SocialServices& services);

    void sendText(const QString& text, const MessageGroupInfo& chat, OnResult<bool> stored);
    /// An empty path is a cancelled pick.
    void OnImagePicked(const QString& path, const MessageGroupInfo& chat);

private:
    void UploadMediaMessage(const QString& path, const MessageGroupInfo& chat);
    void FinalSendMessage(Message msg, const MessageGroupInfo& chat, OnResult<bool> stored);
    void notify(const Message& msg, const MessageGroupInfo& chat);
    void reportFailedImage();

    SocialServices& services_;
};

} // namespace zorvik
