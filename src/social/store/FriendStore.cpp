/*
 * Keeps friendships and friend requests as entries in per-user lists, each recorded on both users'
 * sides. The helpers request and friendship build the paired changes, and change sends them as one
 * update, so the two sides cannot drift apart halfway. Reading goes the other way: GetFriendsAt
 * takes a page of ids from one list and has the user store turn them into users, while relationTo
 * looks for a single user in the three lists of the signed-in one.
 */
#include "social/store/FriendStore.h"

#include "shell/ProfileController.h"
#include "shell/ViewController.h"
#include "social/model/Layout.h"
#include "social/store/UserStore.h"

namespace zorvik {

namespace {

// The presence of an entry is what counts, not its value; writing null takes the entry out.
const QJsonValue listed = 0, unlisted = QJsonValue::Null;

// The order of the two users matters: a request from A to B puts A in B's received list and B in
// A's sent list.
CloudChanges request(const QString& from, const QString& to, const QJsonValue& value) {
    return {{paths::requestsReceived(to).entry(from), value}, {paths::requestsSent(from).entry(to), value}};
}

CloudChanges friendship(const QString& one, const QString& other, const QJsonValue& value) {
    return {{paths::friends(one).entry(other), value}, {paths::friends(other).entry(one), value}};
}

paths::Counted listOf(const UsersQuery& query) {
    if (query.Type == FriendsTabState::Requested)
        return paths::requestsReceived(query.ownerID);
    // Types other than Requested and Pending fall back to the friends list.
    return query.Type == FriendsTabState::Pending ? paths::requestsSent(query.ownerID)
                                                  : paths::friends(query.ownerID);
}

} // namespace

void FriendStore::GetFriendsAt(const UsersQuery& query) {
    cloud_.get(paths::pageEndingAtAnchor(listOf(query).list(), query),
               guard([this, query](const CloudResult& page) {
                   if (!page.ok()) {
                       host_.view.HideLoading();
                       // The request's id goes back with a failure too, so the caller can tell
                       // which request was answered.
                       return query.callback({.forward = query.forward, .RequestID = query.RequestID});
                   }
                   QStringList ids = page.value.toObject().keys();
                   if (query.forward) {
                       // The keys come in ascending order. A forward page of a, b, c, d with the
                       // anchor d becomes c, b, a; a backward page keeps all four as they are.
                       ids.removeOne(query.indexKey);
                       std::ranges::reverse(ids);
                   }
                   users_.GetUsers(ids, [query](const QList<User>& users) {
                       query.callback({users, query.forward, true, query.RequestID});
                   });
               }));
}

void FriendStore::GetUserFriendsCount(const QString& userID, OnResult<QString> callback) {
    readText(GetFriendCountReferece(userID), std::move(callback));
}

void FriendStore::change(const CloudChanges& changes, OnResult<> callback) {
    cloud_.update(changes, [callback](const CloudResult& result) {
        // A failure is silent: the caller hears nothing and must not count on an answer.
        if (result.ok() && callback)
            callback();
    });
}

void FriendStore::AddToFriends(const QString& userId, OnResult<> callback) {
    // The wrapper runs even if the caller gave no callback, hence the check inside it. The
    // notification is sent from here so that nobody is told of a request that was not stored.
    change(request(me(), userId, listed), guard([this, userId, callback] {
               if (callback)
                   callback();
               host_.profile.GetUserFullName(guard([this, userId](const QString& name) {
                   users_.SendPushNotification({name, "Wants to be your friend", userId});
               }));
           }));
}

void FriendStore::CancelPendingFromFriend(const QString& userId, OnResult<> callback) {
    // The signed-in user is the sender here; declineRequest passes the same two users the other
    // way round.
    change(request(me(), userId, unlisted), std::move(callback));
}

void FriendStore::AcceptFriend(const QString& userId, OnResult<> callback) {
    // Four entries change in one update: two of the request go and two of the friendship come.
    // Sent apart, a failure between them could lose the request without making a friend.
    change(request(userId, me(), unlisted) + friendship(me(), userId, listed), std::move(callback));
}

void FriendStore::declineRequest(const QString& userId, OnResult<> callback) {
    change(request(userId, me(), unlisted), std::move(callback));
}

void FriendStore::RemoveFromFriend(const QString& userId, OnResult<> callback) {
    change(friendship(me(), userId, unlisted), std::move(callback));
}

void FriendStore::relationTo(const QString& userID, OnResult<std::optional<Relation>> callback) {
    // The order of these addresses fixes what entries[0], [1] and [2] mean below.
    cloud_.getAll(
        {GetFriendReferece(userID), GetRequestFriendReferece(userID), GetPendingFriendReferece(userID)},
        [callback](const QList<CloudResult>& entries) {
            // An unread entry must not pass for an absent one, or a friend could be taken for a
            // stranger.
            if (!std::ranges::all_of(entries, &CloudResult::ok))
                return callback(std::nullopt);
            // The first match wins, so a friendship outranks a request that is still listed.
            callback(entries[0].exists()   ? Relation::Friend
                     : entries[1].exists() ? Relation::RequestReceived
                     : entries[2].exists() ? Relation::RequestSent
                                           : Relation::Stranger);
        });
}

void FriendStore::CanAddToFriend(const QString& userID, OnResult<bool> callback) {
    // An empty relation does not equal Stranger, so a failed read answers false.
    relationTo(userID, [callback](const auto& relation) { callback(relation == Relation::Stranger); });
}

void FriendStore::IsInFriendsList(const QString& userID, OnResult<bool> callback) {
    cloud_.get(GetFriendReferece(userID), [callback](const CloudResult& entry) { callback(entry.exists()); });
}

CloudRef FriendStore::GetFriendReferece(const QString& userID) const {
    return paths::friends(me()).entry(userID);
}

CloudRef FriendStore::GetRequestFriendReferece(const QString& userID) const {
    return paths::requestsReceived(me()).entry(userID);
}

CloudRef FriendStore::GetPendingFriendReferece(const QString& userID) const {
    return paths::requestsSent(me()).entry(userID);
}

CloudRef FriendStore::GetFriendCountReferece(const QString& userID) {
    return paths::friends(userID).count();
}

CloudRef FriendStore::GetRequestFriendCountReferece(const QString& userID) {
    return paths::requestsReceived(userID).count();
}

CloudRef FriendStore::GetPendingFriendCountReferece(const QString& userID) {
    return paths::requestsSent(userID).count();
}

} // namespace zorvik
