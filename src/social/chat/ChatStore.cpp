/*
 * Maps chat operations onto cloud paths and turns the answers into checked records. Raw values
 * pass through readMessage or readChatInfo, so callers get typed data or a failure. History pages
 * share one recursive reader, while edits that depend on the stored chat record share one
 * transaction helper. A message is stored first, and only then is its chat pushed to the members'
 * inboxes.
 */
#include "social/chat/ChatStore.h"

#include "platform/cloud/CloudClient.h"
#include "platform/engine/Log.h"
#include "shell/ViewController.h"
#include "social/model/Layout.h"
#include "social/store/UserStore.h"

#include <algorithm>

namespace zorvik {

ChatStore::ChatStore(Scheduler& scheduler, CloudClient& cloud, UserStore& users, ViewController& view,
                     Log& log)
    : Component(scheduler), cloud_(cloud), users_(users), view_(view), log_(log) {}

// Strings compare by code unit, so "u7" and "u12" give "u12-u7" from either side, because '1'
// sorts before '7'.
QString ChatStore::GetUserMessageKey(const QString& id1, const QString& id2) {
    // Both parties must arrive at the same id, so the order cannot depend on the device's locale.
    return std::min(id1, id2) + '-' + std::max(id1, id2);
}

// Accepts an entry only with an author and either a non-empty text or the image type. Other
// content types are dropped here, so rows and summaries need not handle them.
std::optional<Message> ChatStore::readMessage(const QString& key, const QJsonValue& value) {
    std::optional<Message> message = json::fromValue<Message>(value).record;
    if (!message || message->UserID.isEmpty())
        return std::nullopt;
    const bool isText = message->Type == ContentMessageType::TEXT && !message->BodyTXT.isEmpty();
    if (!isText && message->Type != ContentMessageType::IMAGE)
        return std::nullopt;
    // The key comes from the list entry, because paging and the live listener compare messages by
    // their place in the list.
    message->Key = key;
    return message;
}

// Yields a record only when the read succeeded and the type is private or group. editChatInfo
// wraps a bare value in a CloudResult to reuse this check inside a transaction.
std::optional<MessageGroupInfo> ChatStore::readChatInfo(const CloudResult& result) {
    const auto info = json::fromValue<MessageGroupInfo>(result.value).record;
    const bool isChat = info && (info->Type == MessageType::Messanging || info->Type == MessageType::Group);
    return result.ok() && isChat ? info : std::nullopt;
}

QString ChatStore::summary(const Message& message) {
    return message.Type == ContentMessageType::IMAGE ? "IMAGE" : message.BodyTXT;
}

MessageGroupInfo ChatStore::privateChat(const QString& userId) const {
    MessageGroupInfo info;
    info.ChatID = chatWith(userId);
    info.Users = {cloud_.userId(), userId};
    info.Type = MessageType::Messanging;
    return info;
}

// Works for either order of the two members: {me, bob} picks index 1 and {bob, me} picks index 0.
// The size check protects both lookups.
QString ChatStore::GetTargetUserId(const MessageGroupInfo& info) const {
    if (info.Type != MessageType::Messanging || info.Users.size() < 2)
        return {};
    return info.Users[info.Users[0] == cloud_.userId() ? 1 : 0];
}

QString ChatStore::chatWith(const QString& userId) const {
    return GetUserMessageKey(cloud_.userId(), userId);
}

CloudRef ChatStore::GetMessageReferece(const QString& userId) const {
    return paths::messages(chatWith(userId));
}

CloudRef ChatStore::GetGroupChatReferece(const QString& chatId) const {
    return paths::messages(chatId);
}

CloudRef ChatStore::GetPostCommentsReferece(const QString& postKey) const {
    return paths::comments(postKey).list();
}

// Points at the text the partner is typing. UpdateTypingMessage writes under the signed-in user's
// id in the same chat, so each side reads the slot the other one writes.
CloudRef ChatStore::GetTypingMessageReferece(const QString& userId) const {
    return paths::typing(chatWith(userId), userId);
}

CloudRef ChatStore::GetMessageListReferece() const {
    return paths::inbox(cloud_.userId());
}

CloudRef ChatStore::GetAllUnreadCountReferece(const QString& userID) const {
    return paths::unread(userID).count();
}

CloudRef ChatStore::GetUnreadCountWithUserReferece(const QString& chatId) const {
    return paths::unread(cloud_.userId()).entry(chatId);
}

void ChatStore::GetMessagesAt(const MessagesQuery& query) {
    readMessages(GetMessageReferece(query.UserId), query, query.indexKey);
}

// Here the query's UserId holds a chat id, and in GetCommentsAt a post key.
void ChatStore::GetGroupMessagesAt(const MessagesQuery& query) {
    readMessages(GetGroupChatReferece(query.UserId), query, query.indexKey);
}

void ChatStore::GetCommentsAt(const MessagesQuery& query) {
    readMessages(GetPostCommentsReferece(query.UserId), query, query.indexKey);
}

// Walks away from the anchor, and reads on past malformed entries so that they cannot end a history early.
void ChatStore::readMessages(const CloudRef& list, const MessagesQuery& query, const QString& anchor,
                             QList<Message> found) {
    const bool isFirstPage = query.indexKey.isEmpty();
    // A first page has no anchor and is read from the newest end even when it is a forward one.
    const bool towardsNewer = query.forward && !isFirstPage;
    // Ranges include their anchor, so an anchored read asks for one entry more than it needs. With
    // limit() at 20 on a first page, 20 entries are read. If 3 of them are malformed, 17 are kept
    // and the next read, now anchored, asks for 20 - 17 + 1 = 4.
    const int wanted = query.limit() - !isFirstPage;
    const int limit = wanted - int(found.size()) + !anchor.isEmpty();
    const CloudRef range = towardsNewer ? list.startAt(anchor).limitToFirst(limit)
                                        : (anchor.isEmpty() ? list : list.endAt(anchor)).limitToLast(limit);
    cloud_.get(range, guard([=, this](const CloudResult& result) {
                   QList<CloudEntry> entries = result.children();
                   // An anchored read at the end of the list still returns the anchor itself,
                   // which gives an empty but successful page. No entries at all is reported as a
                   // failure.
                   if (entries.isEmpty()) {
                       view_.HideLoading();
                       return query.callback({.messages = {}, .forward = query.forward, .IsSuccess = false});
                   }
                   // Entries arrive oldest first. Reversing them when walking to older ones makes
                   // the last entry the farthest from the anchor, which the next read continues
                   // from.
                   if (!towardsNewer)
                       std::ranges::reverse(entries);
                   QList<Message> messages = found;
                   for (const auto& [key, value] : entries) {
                       if (const auto message = readMessage(key, value); message && key != anchor)
                           messages << *message;
                   }
                   // A full batch means that more may follow, so the gap left by malformed entries
                   // is filled from there. A shorter batch means the list has ended, and the page
                   // goes out as it is.
                   if (messages.size() < wanted && entries.size() == limit)
                       return readMessages(list, query, entries.last().key, messages);
                   // The first forward page was collected newest first and has to run from the
                   // oldest.
                   if (isFirstPage && query.forward)
                       std::ranges::reverse(messages);
                   query.callback({messages, query.forward, true});
               }));
}

void ChatStore::GetMessageListAt(const MessageListQuery& query) {
    log_.info("GetMessageListAt");
    const CloudRef range = paths::pageEndingAtAnchor(paths::inbox(query.ownerID), query);
    cloud_.get(range, guard([this, query](const CloudResult& result) {
                   QList<CloudEntry> entries = result.children();
                   MessageListCallback page;
                   page.forward = query.forward;
                   page.IsSuccess = !entries.isEmpty();
                   if (page.IsSuccess) {
                       log_.info(QString("Get form DB %1").arg(entries.size()));
                   } else {
                       log_.info("fail to get form DB ");
                       view_.HideLoading();
                   }
                   // For the inbox, forward means towards less recent chats, so the ascending
                   // entries are turned round. The anchor was already part of the page before and
                   // is skipped below.
                   if (query.forward)
                       std::ranges::reverse(entries);
                   for (const auto& [key, value] : entries) {
                       if (query.forward && key == query.indexKey)
                           continue;
                       // Both lists grow together, because the loader pairs key and chat id by
                       // index. Despite its name, usersIds holds chat ids.
                       page.entryKeys << key;
                       page.usersIds << value.toString();
                   }
                   query.callback(page);
               }));
}

void ChatStore::GetGroupUsersAt(const UsersQuery& query) {
    GetGroupChatInfo(query.ownerID, [this, query](const ChatInfoMessage& record) {
        if (!record.IsSuccess) {
            view_.HideLoading();
            return query.callback({{}, query.forward, false, query.RequestID});
        }
        // addMembers appends, so the stored order is the order of joining and its reverse starts
        // with the latest member.
        QStringList members = record.Info.Users;
        std::ranges::reverse(members);
        const qsizetype anchor = members.indexOf(query.indexKey);
        // Without an anchor, or with one who has left meanwhile, the page goes by position.
        const qsizetype from = anchor < 0 ? query.startIndex : anchor + query.forward;
        // For a forward page from 2 to 4 whose anchor sits at index 1, from is 2 and the length 2,
        // which gives the members at 2 and 3. Positions past the end just shorten the page.
        members = members.mid(from, query.endIndex - query.startIndex + !query.forward);
        if (!query.forward)
            std::ranges::reverse(members);
        users_.GetUsers(members, [query](const QList<User>& users) {
            query.callback({users, query.forward, true, query.RequestID});
        });
    });
}

void ChatStore::GetLastMessageWithUser(const QString& userId, OnResult<QString> callback) {
    GetLastMessageAtGroup(chatWith(userId), std::move(callback));
}

// The loop runs at most once. With no message in the chat the callback is not called, and a
// malformed last entry yields the summary of a default Message.
void ChatStore::GetLastMessageAtGroup(const QString& chatId, OnResult<QString> callback) {
    cloud_.get(paths::messages(chatId).limitToLast(1), guard([callback](const CloudResult& result) {
                   for (const auto& [key, value] : result.children())
                       callback(summary(readMessage(key, value).value_or(Message())));
               }));
}

// Success means that a readable chat record was found, not merely that the read went through.
void ChatStore::GetGroupChatInfo(const QString& chatId, OnResult<ChatInfoMessage> callback) {
    cloud_.get(paths::chatInfo(chatId), guard([callback](const CloudResult& result) {
                   const auto info = readChatInfo(result);
                   callback({info.has_value(), info.value_or(MessageGroupInfo())});
               }));
}

void ChatStore::UpdateTypingMessage(const QString& userId, const QString& text) {
    cloud_.set(paths::typing(chatWith(userId), cloud_.userId()), text);
}

// The exchange puts the new record in place and tells whether one was there before. If so, the
// edit returns false and the changed copy is dropped unwritten. A stored record that cannot be
// read counts as absent.
void ChatStore::CheckAndAddNewChatInfo(const MessageGroupInfo& info, OnResult<ChatInfoMessage> callback) {
    const auto create = [info](std::optional<MessageGroupInfo>& stored) {
        return !std::exchange(stored, info).has_value();
    };
    editChatInfo(info.ChatID, create, std::move(callback));
}

// Replaces the whole record without looking at the stored one, which suits a group with a fresh
// id. Changes to existing members go through editChatInfo instead.
void ChatStore::AddOrUpdateChatInfo(const MessageGroupInfo& info, OnResult<ChatInfoMessage> callback) {
    cloud_.set(paths::chatInfo(info.ChatID), json::toValue(info),
               guard([info, callback](const CloudResult& result) {
                   if (callback)
                       callback({result.ok(), result.ok() ? info : MessageGroupInfo()});
               }));
}

void ChatStore::addMembers(const QString& chatId, const QStringList& userIds,
                           OnResult<ChatInfoMessage> callback) {
    const auto add = [userIds](std::optional<MessageGroupInfo>& stored) {
        if (stored) {
            stored->Users += userIds;
            // The first occurrence stays, so present members keep their place in the joining
            // order: [a, b] plus [b, c] becomes [a, b, c].
            stored->Users.removeDuplicates();
        }
        return stored.has_value();
    };
    editChatInfo(chatId, add, std::move(callback));
}

// When the user is not among the members, nothing is removed and nothing is written.
void ChatStore::leaveGroup(const QString& chatId, OnResult<ChatInfoMessage> callback) {
    const auto leave = [me = cloud_.userId()](std::optional<MessageGroupInfo>& stored) {
        return stored && stored->Users.removeAll(me) > 0;
    };
    editChatInfo(chatId, leave, std::move(callback));
}

// Hands the edit the record found in the transaction, or nothing, and writes only if it returns
// true. An edit that returns true must leave a record in the optional, because it is dereferenced
// right after.
void ChatStore::editChatInfo(const QString& chatId,
                             std::function<bool(std::optional<MessageGroupInfo>&)> edit,
                             OnResult<ChatInfoMessage> callback) {
    const auto rewrite = [edit](const QJsonValue& current) -> std::optional<QJsonValue> {
        std::optional<MessageGroupInfo> info = readChatInfo({{}, {}, current});
        if (!edit(info))
            return std::nullopt;
        return json::toValue(*info);
    };
    cloud_.transact(paths::chatInfo(chatId), rewrite, guard([callback](const CloudResult& result) {
                        // Success is judged by a readable record in the result, not by whether the
                        // edit asked for a write.
                        const auto info = readChatInfo(result);
                        if (callback)
                            callback({info.has_value(), info.value_or(MessageGroupInfo())});
                    }));
}

void ChatStore::UploadMessage(const Message& msg, const MessageGroupInfo& info, OnResult<bool> stored) {
    // A chat opened off line has no record yet, and without one no inbox would show it.
    if (info.Type == MessageType::Messanging)
        CheckAndAddNewChatInfo(info);
    cloud_.push(paths::messages(info.ChatID), json::toValue(msg),
                guard([this, info, stored](const CloudResult& result) {
                    // The inboxes change only once the message is stored, so a failed send does
                    // not move the chat to the top.
                    if (result.ok())
                        UpdateMessagesList(info);
                    if (stored)
                        stored(result.ok());
                }));
}

void ChatStore::UploadComments(const Message& msg, const QString& postKey, OnResult<bool> stored) {
    cloud_.push(GetPostCommentsReferece(postKey), json::toValue(msg),
                guard([stored](const CloudResult& result) {
                    if (stored)
                        stored(result.ok());
                }));
}

// Each push stores the chat id as the value under a new key. The sender is normally among the
// members, so the own inbox moves too.
void ChatStore::UpdateMessagesList(const MessageGroupInfo& info) {
    // The service drops the chat's older entries in the same step, so two senders cannot list it twice.
    for (const QString& member : info.Users) {
        log_.info("push new message to list");
        cloud_.push(paths::inbox(member), info.ChatID);
    }
}

// Inbox keys are generated, so the chat is looked up by value and every match is removed. Only the
// signed-in user's inbox is touched.
void ChatStore::RemoveFromMessageList(const MessageGroupInfo& info) {
    const CloudRef inbox = GetMessageListReferece();
    cloud_.get(inbox.orderByValue().equalTo(info.ChatID), guard([this, inbox](const CloudResult& result) {
                   for (const CloudEntry& entry : result.children()) {
                       log_.info(entry.key);
                       cloud_.remove(inbox.child(entry.key));
                   }
               }));
}

void ChatStore::ClearUnreadMessagesWithUser(const QString& chatId) {
    cloud_.remove(GetUnreadCountWithUserReferece(chatId));
}

} // namespace zorvik
