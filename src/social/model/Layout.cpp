/*
 * Turns ids into database references and avatar file paths, built from the AppSettings keys.
 * Functions that return a Counted give the node above a list and its counter, and the caller then
 * picks list, entry or count from it. Ids go in as given; an empty one is not caught here.
 */
#include "social/model/Layout.h"

namespace zorvik::paths {

CloudRef users() {
    return {AppSettings::RootUserKey};
}

CloudRef user(const QString& userId) {
    return users().child(userId);
}

CloudRef fullName(const QString& userId) {
    return user(userId).child(AppSettings::UserFullNameKey);
}

CloudRef lastActivity(const QString& userId) {
    return user(userId).child(AppSettings::UserActivityKey);
}

CloudRef deviceTokens(const QString& userId) {
    return {AppSettings::DeviceTokensKey, userId};
}

// The inner braces build the CloudRef, the outer ones the Counted around it.
Counted friends(const QString& userId) {
    return {{AppSettings::UserFriendsKey, userId}};
}

Counted requestsReceived(const QString& userId) {
    return {{AppSettings::UserRequestedFriendsKey, userId}};
}

Counted requestsSent(const QString& userId) {
    return {{AppSettings::UserPendingFriendsKey, userId}};
}

CloudRef allPosts() {
    return {AppSettings::AllPostsKey};
}

CloudRef post(const QString& postKey) {
    return allPosts().child(postKey);
}

CloudRef wall(const QString& userId) {
    return {AppSettings::UserPostsKey, userId};
}

Counted friendsPosts(const QString& userId) {
    return {{AppSettings::FriendsPostsKey, userId}};
}

Counted likes(const QString& postKey) {
    return {{AppSettings::PostLikesKey, postKey}};
}

Counted comments(const QString& postKey) {
    return {{AppSettings::PostCommentsKey, postKey}};
}

CloudRef messages(const QString& chatId) {
    return {AppSettings::UserMessagesKey, chatId, AppSettings::ContainerListKey};
}

// One entry per user, kept beside the chat's message list rather than in it.
CloudRef typing(const QString& chatId, const QString& userId) {
    return {AppSettings::UserMessagesKey, chatId, AppSettings::TypingMSGKey, userId};
}

CloudRef chatInfo(const QString& chatId) {
    return {AppSettings::UserMessagesGroups, chatId};
}

CloudRef inbox(const QString& userId) {
    return {AppSettings::UserMessagesList, userId};
}

Counted unread(const QString& userId) {
    return {{AppSettings::UnreadMessagesKey, userId}};
}

CloudRef calls(const QString& calleeId) {
    return {AppSettings::UserCallList, calleeId};
}

QString avatarFile(const QString& userId, ImageSize size) {
    // The number is the enumerator's value: a value of 512 gives "Image_Size_512.jpg". Renumbering
    // ImageSize would therefore change where stored pictures are looked for.
    const QString name = size == ImageSize::Origin ? "Origin" : QString("Size_%1").arg(int(size));
    return QStringList{AppSettings::RootUserStorageKey, userId, AppSettings::UserAvatarKey,
                       "Image_" + name + ".jpg"}
        .join('/');
}

CloudRef pageEndingAtAnchor(const CloudRef& list, const PageQuery& page) {
    // With an anchor, startIndex 10 and endIndex 19, limit() is 10: the anchor and the nine
    // entries before it. Without an anchor it is the last endIndex entries of the list.
    return (page.indexKey.isEmpty() ? list : list.endAt(page.indexKey)).limitToLast(page.limit());
}

} // namespace zorvik::paths
