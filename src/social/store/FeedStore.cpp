/*
 * Reads posts in pages and writes posts, media and likes through the cloud client. The three page
 * requests differ in the list they name and share one path: readPage fetches the list's entries,
 * looks up the posts where the list holds keys alone, and finishPage parses and orders them for
 * the query's callback; a failed read ends in failPage. Walls and likes record membership by the
 * presence of an entry, whose value 0 is not looked at. Answers that use the store itself pass
 * through guard, while those that merely hand a result on do not.
 */
#include "social/store/FeedStore.h"

#include "platform/engine/Log.h"
#include "shell/ViewController.h"
#include "social/model/Layout.h"
#include "social/store/UserStore.h"

namespace zorvik {

void FeedStore::GetFeedsAt(const FeedQuery& query) {
    readPage(paths::wall(query.ownerID), query);
}

void FeedStore::GetFriendsFeedsAt(const FeedQuery& query) {
    readPage(paths::friendsPosts(query.ownerID).list(), query);
}

void FeedStore::GetWorldFeedsAt(const FeedQuery& query) {
    readPage(paths::allPosts(), query);
}

void FeedStore::readPage(const CloudRef& list, const FeedQuery& query) {
    cloud_.get(paths::pageEndingAtAnchor(list, query), guard([=, this](const CloudResult& page) {
                   if (!page.ok())
                       return failPage(query);
                   // The list of all posts holds the posts themselves, so one read is enough.
                   if (list == paths::allPosts())
                       return finishPage(list, query, page.children());

                   QList<CloudRef> records;
                   // A wall or a friends' list holds post keys, so the posts need a second read.
                   for (const CloudEntry& entry : page.children())
                       records << paths::post(entry.key);
                   cloud_.getAll(records, guard([=, this](const QList<CloudResult>& results) {
                                     // One failed read fails the whole page. Without this check
                                     // the post could be dropped later as unreadable, and the page
                                     // still be reported as a success.
                                     if (!std::ranges::all_of(results, &CloudResult::ok))
                                         return failPage(query);
                                     QList<CloudEntry> posts;
                                     for (const CloudResult& result : results)
                                         posts.append({result.key, result.value});
                                     finishPage(list, query, posts);
                                 }));
               }));
}

// Takes its own copy of the query, because the anchor may move before another read.
void FeedStore::finishPage(const CloudRef& list, FeedQuery query, const QList<CloudEntry>& posts) {
    QList<Feed> feeds;
    for (const auto& [key, value] : posts) {
        const json::Parsed<Feed> feed = json::fromValue<Feed>(value);
        // Unreadable records are skipped in both directions, the anchor in a forward page alone; a
        // backward page keeps it.
        if (!feed || (query.forward && key == query.indexKey))
            continue;
        feeds << *feed;
        feeds.last().Key = key;
    }
    // A whole page of unreadable posts is not the end of the list.
    if (feeds.isEmpty() && query.forward && !posts.isEmpty() && posts.size() == query.limit() &&
        posts.first().key != query.indexKey) {
        // The first post is the far end of this page, so reading up to it moves on to older
        // entries. With a limit of 3 and unreadable posts a, b and c, the next read ends at a. The
        // condition above compares it with the anchor, so that a page holding nothing beyond the
        // anchor ends the search instead of repeating it.
        query.indexKey = posts.first().key;
        return readPage(list, query);
    }
    // Posts found through a list of keys are put in date order; the world list keeps the order it
    // was read in.
    if (list != paths::allPosts())
        sortByDate(feeds);
    if (query.forward)
        std::ranges::reverse(feeds);
    query.callback({feeds, query.forward, true});
}

// Ends a page request without posts. The caller still gets an answer, with just the direction
// filled in, so that it is not left waiting.
void FeedStore::failPage(const FeedQuery& query) {
    host_.view.HideLoading();
    query.callback({.forward = query.forward});
}

// A post whose date cannot be read stays behind the one whose key comes before its own.
void FeedStore::sortByDate(QList<Feed>& feeds) const {
    // The sort looks at posts one by one and cannot see a neighbour, so the times are worked out
    // beforehand and found again by key.
    QHash<QString, qint64> times;
    qint64 time = std::numeric_limits<qint64>::min();
    for (const Feed& feed : feeds) {
        const QDateTime date = QDateTime::fromString(feed.DateCreated, host_.settings.SystemDateFormat);
        // An unreadable date takes over the time of the post before it. Times of 100, unreadable
        // and 50 become 100, 100 and 50, which sort as 50, 100, unreadable. Unreadable posts at
        // the very start get the lowest time and stay first.
        time = times[feed.Key] = date.isValid() ? date.toMSecsSinceEpoch() : time;
    }
    // Must be stable: posts that share a carried-over time would otherwise lose their order.
    std::ranges::stable_sort(feeds, {}, [&](const Feed& feed) { return times.value(feed.Key); });
}

void FeedStore::AddNewPost(Feed& feed, OnResult<FeedUploadCallback> callback) {
    // Made before anything is sent, because both paths in the update are built from it.
    feed.Key = cloud_.newKey();
    cloud_.update(
        {{paths::post(feed.Key), json::toValue(feed)}, {paths::wall(feed.ToUserID).child(feed.Key), 0}},
        guard([this, callback](const CloudResult& result) {
            if (result.ok())
                host_.log.info("Upload to my feed complete");
            callback({true, result.ok()});
        }));
}

void FeedStore::RemovePost(const QString& postKey, OnResult<> callback) {
    cloud_.remove(paths::post(postKey), [callback](const CloudResult&) { callback(); });
}

void FeedStore::SharePostWithFriends(const QString& userId, const QString& postId) {
    host_.log.info("SharePostWithFriends " + userId + ' ' + postId);
    cloud_.call("SharePostWithFriends", {{"_userId", userId}, {"_postId", postId}},
                guard([this](const CloudResult& result) {
                    host_.log.info(result.ok() ? "Success SharePostWithFriends"
                                               : "Failed SharePostWithFriends " + result.error);
                }));
}

void FeedStore::UploadFile(const FileUploadRequset& request, OnResult<FileUploadCallback> callback) {
    const QString folder = request.FeedType == FeedType::Image   ? AppSettings::FeedUploadImagePath
                           : request.FeedType == FeedType::Video ? AppSettings::FeedUploadVideoPath
                                                                 : "";
    // A name that leads into another folder becomes the empty path, which the service refuses.
    const QString path = request.FileName.contains('/') ? QString() : folder + request.FileName;
    cloud_.putFile(path, request.UploadBytes, [callback](const CloudResult& result) {
        callback({true, result.ok(), result.text()});
    });
}

void FeedStore::UploadAndCompressVideo(const QString& path, const QString& databasePath) {
    // Nothing waits for this call; GetFeedVideoFileUrl later tells whether the compressed file is
    // there.
    cloud_.call("UploadAndCompressVideo",
                {{"uploadPath", path}, {"bucketUrl", cloud_.bucket()}, {"databasePath", databasePath}});
}

void FeedStore::GetFeedVideoFileUrl(const QString& fileName, OnResult<QString> callback) {
    cloud_.getFileUrl(AppSettings::FeedUploadVideoPath + fileName + AppSettings::ConvertedVideoOutPath,
                      [callback](const CloudResult& result) { callback(result.text()); });
}

void FeedStore::LikPost(const QString& postKey, OnResult<bool> callback) {
    // One entry per user, so liking twice leaves a single like. The count is a separate node,
    // which this class reads but does not write.
    cloud_.set(paths::likes(postKey).entry(me()), 0,
               [callback](const CloudResult& result) { callback(result.ok()); });
}

void FeedStore::UnLikPost(const QString& postKey, OnResult<bool> callback) {
    cloud_.remove(paths::likes(postKey).entry(me()),
                  [callback](const CloudResult& result) { callback(result.ok()); });
}

void FeedStore::IsLikedPost(const QString& postKey, OnResult<bool> callback) {
    cloud_.get(paths::likes(postKey).entry(me()), [callback](const CloudResult& result) {
        // A failed read gives no answer, so that it is not mistaken for a post the user has not
        // liked.
        if (result.ok())
            callback(result.exists());
    });
}

void FeedStore::GetPostLikesCount(const QString& postKey, OnResult<QString> callback) {
    readText(GetPostLikesCountReferense(postKey), std::move(callback));
}

void FeedStore::GetPostCommentsCount(const QString& postKey, OnResult<QString> callback) {
    readText(paths::comments(postKey).count(), std::move(callback));
}

void FeedStore::GetUsersWhoLikePost(const QString& postKey, OnResult<QList<User>> callback) {
    cloud_.get(paths::likes(postKey).list(), guard([this, callback](const CloudResult& likes) {
                   if (!likes.ok())
                       host_.view.HideLoading();
                   else if (likes.exists())
                       users_.GetUsers(likes.value.toObject().keys(), callback);
               }));
}

CloudRef FeedStore::GetPostLikesCountReferense(const QString& postKey) {
    return paths::likes(postKey).count();
}

CloudRef FeedStore::GetFriendFeedCountReferece(const QString& userId) {
    return paths::friendsPosts(userId).count();
}

void FeedStore::ClearUnreadFriendsFeed() {
    // Drops the counter alone; the list that GetFriendsFeedsAt reads stays as it is.
    cloud_.remove(GetFriendFeedCountReferece(me()));
}

} // namespace zorvik
