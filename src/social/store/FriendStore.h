#pragma once

#include "social/store/SocialStore.h"

namespace zorvik {

class UserStore;

/// How another user stands to the signed-in one.
enum class Relation { Stranger, Friend, RequestReceived, RequestSent };

/// Friends and friend requests. Each change is one atomic update, and calls back only when it went through.
class FriendStore : public SocialStore {
public:
    FriendStore(const SocialHost& host, UserStore& users) : SocialStore(host), users_(users) {}

    /// A forward page runs from the highest id down, without its anchor; a backward page up to its anchor.
    void GetFriendsAt(const UsersQuery& query);
    void GetUserFriendsCount(const QString& userID, OnResult<QString> callback);

    void AddToFriends(const QString& userId, OnResult<> callback = {});
    void CancelPendingFromFriend(const QString& userId, OnResult<> callback = {});
    void AcceptFriend(const QString& userId, OnResult<> callback = {});
    void declineRequest(const QString& userId, OnResult<> callback = {});
    void RemoveFromFriend(const QString& userId, OnResult<> callback = {});

    /// Nothing when it cannot be read.
    void relationTo(const QString& userID, OnResult<std::optional<Relation>> callback);
    void CanAddToFriend(const QString& userID, OnResult<bool> callback);
    void IsInFriendsList(const QString& userID, OnResult<bool> callback);

    CloudRef GetFriendReferece(const QString& userID) const;
    CloudRef GetRequestFriendReferece(const QString& userID) const;
    CloudRef GetPendingFriendReferece(const QString& userID) const;
    static CloudRef GetFriendCountReferece(const QString& userID);
    static CloudRef GetRequestFriendCountReferece(const QString& userID);
    static CloudRef GetPendingFriendCountReferece(const QString& userID);

private:
    void change(const CloudChanges& changes, OnResult<> callback);

    UserStore& users_;
};

} // namespace zorvik
