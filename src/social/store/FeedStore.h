#pragma once

#include "social/store/SocialStore.h"

namespace zorvik {

class UserStore;

/// Posts, their media and their likes.
class FeedStore : public SocialStore {
public:
    FeedStore(const SocialHost& host, UserStore& users) : SocialStore(host), users_(users) {}

    /// A forward page runs from the newest post, without its anchor; a backward page up to its anchor.
    void GetFeedsAt(const FeedQuery& query);
    void GetFriendsFeedsAt(const FeedQuery& query);
    void GetWorldFeedsAt(const FeedQuery& query);

    /// Gives `feed` its key at once, then stores it and its wall entry in one update.
    void AddNewPost(Feed& feed, OnResult<FeedUploadCallback> callback);
    /// Calls back whatever the outcome.
    void RemovePost(const QString& postKey, OnResult<> callback);
    void SharePostWithFriends(const QString& userId, const QString& postId);

    void UploadFile(const FileUploadRequset& request, OnResult<FileUploadCallback> callback);
    void UploadAndCompressVideo(const QString& path, const QString& databasePath);
    /// Empty while the compressed file does not exist.
    void GetFeedVideoFileUrl(const QString& fileName, OnResult<QString> callback);

    void LikPost(const QString& postKey, OnResult<bool> callback);
    void UnLikPost(const QString& postKey, OnResult<bool> callback);
    /// These four call back only with what could be read.
    void IsLikedPost(const QString& postKey, OnResult<bool> callback);
    void GetPostLikesCount(const QString& postKey, OnResult<QString> callback);
    void GetPostCommentsCount(const QString& postKey, OnResult<QString> callback);
    void GetUsersWhoLikePost(const QString& postKey, OnResult<QList<User>> callback);

    static CloudRef GetPostLikesCountReferense(const QString& postKey);
    static CloudRef GetFriendFeedCountReferece(const QString& userId);
    void ClearUnreadFriendsFeed();

private:
    void readPage(const CloudRef& list, const FeedQuery& query);
    void finishPage(const CloudRef& list, FeedQuery query, const QList<CloudEntry>& posts);
    void failPage(const FeedQuery& query);
    void sortByDate(QList<Feed>& feeds) const;

    UserStore& users_;
};

} // namespace zorvik
