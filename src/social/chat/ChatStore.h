#pragma once

#include "platform/cloud/CloudRef.h"
#include "platform/engine/Component.h"
#include "social/model/Requests.h"

#include <optional>

namespace zorvik {

class CloudClient;
class Log;
class UserStore;
class ViewController;
struct CloudResult;

/// Messages, comments, typing, chat records, inboxes and unread entries in the cloud.
class ChatStore : public Component {
public:
    ChatStore(Scheduler& scheduler, CloudClient& cloud, UserStore& users, ViewController& view, Log& log);

    /// The id of the private chat of two users, whichever comes first.
    static QString GetUserMessageKey(const QString& id1, const QString& id2);
    /// The message in a list entry; nothing when it is malformed.
    static std::optional<Message> readMessage(const QString& key, const QJsonValue& value);
    static std::optional<MessageGroupInfo> readChatInfo(const CloudResult& result);
    /// The message in a word or a line, for the inbox and for push messages.
    static QString summary(const Message& message);

    /// The record of the signed-in user's private chat with `userId`.
    MessageGroupInfo privateChat(const QString& userId) const;
    /// The partner in a private chat; empty for any other record.
    QString GetTargetUserId(const MessageGroupInfo& info) const;

    CloudRef GetMessageReferece(const QString& userId) const;
    CloudRef GetGroupChatReferece(const QString& chatId) const;
    CloudRef GetPostCommentsReferece(const QString& postKey) const;
    CloudRef GetTypingMessageReferece(const QString& userId) const;
    CloudRef GetMessageListReferece() const;
    CloudRef GetAllUnreadCountReferece(const QString& userID) const;
    CloudRef GetUnreadCountWithUserReferece(const QString& chatId) const;

    /// A first or forward page runs from the oldest, a backward page from the newest; none holds its anchor.
    void GetMessagesAt(const MessagesQuery& query);
    void GetGroupMessagesAt(const MessagesQuery& query);
    void GetCommentsAt(const MessagesQuery& query);
    /// A first or forward page runs from the most recently active chat.
    void GetMessageListAt(const MessageListQuery& query);
    /// A first or forward page runs from the member who joined last. The anchor is a member's id.
    void GetGroupUsersAt(const UsersQuery& query);
    void GetLastMessageWithUser(const QString& userId, OnResult<QString> callback);
    void GetLastMessageAtGroup(const QString& chatId, OnResult<QString> callback);
    void GetGroupChatInfo(const QString& chatId, OnResult<ChatInfoMessage> callback);

    void UpdateTypingMessage(const QString& userId, const QString& text);
    void CheckAndAddNewChatInfo(const MessageGroupInfo& info, OnResult<ChatInfoMessage> callback = {});
    void AddOrUpdateChatInfo(const MessageGroupInfo& info, OnResult<ChatInfoMessage> callback = {});
    /// Both work on the members as stored at that moment, so that changes made at once all count.
    void addMembers(const QString& chatId, const QStringList& userIds, OnResult<ChatInfoMessage> callback);
    void leaveGroup(const QString& chatId, OnResult<ChatInfoMessage> callback);

    /// For private chats and groups alike. `stored` tells whether the message arrived.
    void UploadMessage(const Message& msg, const MessageGroupInfo& info, OnResult<bool> stored = {});
    void UploadComments(const Message& msg, const QString& postKey, OnResult<bool> stored = {});
    /// Makes the chat the newest entry of every member's inbox.
    void UpdateMessagesList(const MessageGroupInfo& info);
    void RemoveFromMessageList(const MessageGroupInfo& info);
    /// Takes the chat id, of a private chat or of a group.
    void ClearUnreadMessagesWithUser(const QString& chatId);

private:
    QString chatWith(const QString& userId) const;
    void readMessages(const CloudRef& list, const MessagesQuery& query, const QString& anchor,
                      QList<Message> found = {});
    void editChatInfo(const QString& chatId, std::function<bool(std::optional<MessageGroupInfo>&)> edit,
                      OnResult<ChatInfoMessage> callback);

    CloudClient& cloud_;
    UserStore& users_;
    ViewController& view_;
    Log& log_;
};

} // namespace zorvik
