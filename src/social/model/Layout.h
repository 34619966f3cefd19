#pragma once

#include "platform/cloud/CloudRef.h"
#include "shell/AppSettings.h"
#include "social/model/PageQuery.h"

// Where things are in the cloud's database and file storage.
namespace zorvik::paths {

/// A node with its entries under "List" and a counter, kept by the service, under "Count".
struct Counted {
    CloudRef node;

    CloudRef list() const { return node.child(AppSettings::ContainerListKey); }
    CloudRef entry(const QString& key) const { return list().child(key); }
    CloudRef count() const { return node.child(AppSettings::ListCountKey); }
};

CloudRef users();
CloudRef user(const QString& userId);
CloudRef fullName(const QString& userId);
CloudRef lastActivity(const QString& userId);
CloudRef deviceTokens(const QString& userId);

Counted friends(const QString& userId);
Counted requestsReceived(const QString& userId);
Counted requestsSent(const QString& userId);

CloudRef allPosts();
CloudRef post(const QString& postKey);
CloudRef wall(const QString& userId);
Counted friendsPosts(const QString& userId);
Counted likes(const QString& postKey);
Counted comments(const QString& postKey);

CloudRef messages(const QString& chatId);
CloudRef typing(const QString& chatId, const QString& userId);
CloudRef chatInfo(const QString& chatId);
CloudRef inbox(const QString& userId);
Counted unread(const QString& userId);
CloudRef calls(const QString& calleeId);

QString avatarFile(const QString& userId, ImageSize size);

/// The last entries of `list`, up to and including the page's anchor if it has one.
CloudRef pageEndingAtAnchor(const CloudRef& list, const PageQuery& page);

} // namespace zorvik::paths
