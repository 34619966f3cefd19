/*
 * Plain data that passes between the screens and the stores. The paged queries extend PageQuery
 * and carry their callback with them, while a GetProfileImageRequest has its callback passed
 * alongside. Success flags start false, so an answer that was not filled in reads as a failure.
 */
#pragma once

#include "shell/AppSettings.h"
#include "social/model/PageQuery.h"
#include "social/model/Records.h"

#include <QByteArray>
#include <QImage>
#include <QList>

#include <functional>

// What the stores are asked and what they answer.
namespace zorvik {

// Answers arrive by const reference, so a callback that wants to keep one must copy it. OnResult<>
// takes no arguments and tells only that the work is done.
template <class... Result>
using OnResult = std::function<void(const Result&...)>;

// FriendsUIController publishes these as plain ints, so renumbering them changes what its property
// reports.
enum class FriendsTabState { Friend = 0, Requested = 1, Pending = 2, Search = 3 };
enum class FeedPopupAction { NONE = 0, DELETE = 1 };
enum class AddNewChatType { ADD_NEW_CHAT = 0, ADD_NEW_MEMBERS = 1, SHOW_CHAT_MEMBERS = 2 };
enum class IncommingType { CALLER = 0, ANSWERS = 1 };

struct UsersCallback {
    QList<User> users;
    bool forward = false;
    bool IsSuccess = false;
    int RequestID = 0;
};

// Callers fill this by position, base first, as in {page, callback, ownerID, Type}. Reordering the
// fields would break those lists or quietly change their meaning.
struct UsersQuery : PageQuery {
    OnResult<UsersCallback> callback;
    QString ownerID; ///< Whose list; a chat id for the members of a group.
    FriendsTabState Type = FriendsTabState::Friend;
    int RequestID = 0;
};

struct SetUserDataMessage {
    bool IsSuccess = false;
    QString ErrorMessage;
    QString UserID;
};

struct UploadImageRequest {
    QByteArray ImageBytes;
    QString OwnerId;
    ImageSize Size = ImageSize::Origin;
};

struct UploadImageCallBack {
    bool IsFinish = false;
    bool IsSuccess = false;
};

struct GetProfileImageRequest {
    QString Id;
    ImageSize Size = ImageSize::Origin;
};

struct GetProfileImageCallback {
    bool IsSuccess = false;
    QByteArray ImageBytes;
    QString DownloadUrl;
};

struct FeedCallback {
    QList<Feed> feeds;
    bool forward = false;
    bool IsSuccess = false;
};

struct FeedQuery : PageQuery {
    OnResult<FeedCallback> callback;
    QString ownerID;
};

struct FeedPreviewRequest {
    QImage PreviewImage;
    bool IsComplete = false;
    bool IsSuccess = false;
    QString BodyText;
    // Empty until set, and calling an empty std::function throws std::bad_function_call.
    std::function<void(bool success)> onComplete;
};

struct FeedUploadCallback {
    bool IsComplete = false;
    bool IsSuccess = false;
};

struct FileUploadRequset {
    QByteArray UploadBytes;
    // The type is qualified because the member of the same name hides it inside the struct.
    zorvik::FeedType FeedType = zorvik::FeedType::Text;
    QString FileName;
};

struct FileUploadCallback {
    bool IsComplete = false;
    bool IsSuccess = false;
    QString DownloadUrl;
};

struct MessagesCallback {
    QList<Message> messages;
    bool forward = false;
    bool IsSuccess = false;
};

struct MessagesQuery : PageQuery {
    OnResult<MessagesCallback> callback;
    QString UserId; ///< The partner of a private chat, the chat id of a group, the post key of comments.
};

// The two lists run in parallel, so dropping or moving a chat id means doing the same to its entry
// key.
struct MessageListCallback {
    QStringList usersIds;  ///< Chat ids.
    QStringList entryKeys; ///< The list entry of each chat id: the anchors of later pages.
    bool forward = false;
    bool IsSuccess = false;
};

struct MessageListQuery : PageQuery {
    OnResult<MessageListCallback> callback;
    QString ownerID;
};

struct ChatInfoMessage {
    bool IsSuccess = false;
    MessageGroupInfo Info;
};

struct CallbackGetServerTimestamp {
    bool IsSuccess = false;
    QString ErrorMessage;
    QString Data; ///< Milliseconds since 1970, in decimal.
};

using CallbackGetUserActivity = CallbackGetServerTimestamp;

struct CallbackSetUserActivity {
    bool IsSuccess = false;
    QString ErrorMessage;
};

struct CallbackMakeCallMessage {
    bool IsSuccess = false;
};

struct NotificationMessage {
    QString Title;
    QString Body;
    QString UserId; ///< The receiver.
};

} // namespace zorvik
