/*
 * Brings the derived nodes up to date after a write: counters, feeds, unread entries and inbox
 * lists. follow() picks the work by the exact shape of the written path. What the methods set in
 * the tree does not come back to follow() by itself, so they adjust the dependent counters too.
 */
#include "standins/cloud/Upkeep.h"

#include "standins/cloud/AccessRules.h"
#include "standins/cloud/JsonTree.h"

namespace zorvik::standin {

namespace {

const QStringList countedLists{"UserFriends", "UserRequestedFriends", "UserPendingFriends", "PostLikes",
                               "PostComments"};

// Who was given a post, kept so that it can be taken back from former friends as well.
CloudRef audienceOf(const QString& post) {
    return {"PostAudience", post};
}

} // namespace

void Upkeep::follow(const TreeWrite& write) {
    if (write.before == write.after)
        return;
    if (fits(write.ref, "*/*/List/*") && countedLists.contains(write.at(0))) {
        // A new entry counts +1, a deleted one -1 and a replaced value 0.
        add({write.at(0), write.at(1), "Count"}, int(write.creates()) - int(write.deletes()));
    } else if (fits(write.ref, "AllPosts/*")) {
        if (write.creates())
            share(write.at(1), write.after["OwnerID"].toString());
        else if (write.deletes())
            withdraw(write.at(1), write.before["ToUserID"].toString());
    } else if (fits(write.ref, "UserMessages/*/List/*") && write.creates()) {
        countUnread(write.at(1), write.after["UserID"].toString());
    } else if (fits(write.ref, "UnreadMessages/*/List/*")) {
        // Count follows the sum of the entries: one going from 2 to 5 adds 3, and a deleted 3
        // reads as 0 afterwards and takes 3 away.
        add({"UnreadMessages", write.at(1), "Count"}, write.after.toInt() - write.before.toInt());
    } else if (fits(write.ref, "UserMessagesList/*/*") && write.creates()) {
        dropFromInbox(write.at(1), write.after.toString(), true);
    } else if (fits(write.ref, "UserMessagesGroups/*")) {
        const QStringList staying = listedUsers(write.after);
        for (const QString& user : listedUsers(write.before)) {
            if (staying.contains(user))
                continue;
            dropFromInbox(user, write.at(1), false);
            clearUnread(user, write.at(1));
        }
    }
}

void Upkeep::share(const QString& post, const QString& author) {
    for (const QString& user : tree_.keys({"UserFriends", author, "List"})) {
        if (tree_.exists(audienceOf(post).child(user)))
            continue;
        // The audience entry keeps a repeated share from counting the post twice. The 0 only makes
        // the node exist; the key is what matters.
        tree_.set(audienceOf(post).child(user), 0);
        tree_.set({"FriendsPosts", user, "List", post}, 0);
        add({"FriendsPosts", user, "Count"}, 1);
    }
}

// Index entries of deleted posts would shorten the pages, and a run of them would end a feed early.
void Upkeep::withdraw(const QString& post, const QString& wall) {
    for (const QString& user : tree_.keys(audienceOf(post))) {
        const CloudRef feed{"FriendsPosts", user, "List"}, counter{"FriendsPosts", user, "Count"};
        // The count is taken to cover the newest entries of the feed. With a count of 3, a post
        // among the last three lowers it and an older one does not. This must run while the entry
        // is still listed.
        if (tree_.keys(feed.limitToLast(tree_.get(counter).toInt())).contains(post))
            add(counter, -1);
        tree_.set(feed.child(post), {});
    }
    tree_.set(audienceOf(post), {});
    if (CloudRef::isKey(wall))
        tree_.set({"UserPosts", wall, post}, {});
}

void Upkeep::add(const CloudRef& counter, int amount) {
    // A missing counter reads as 0, and the result is kept from going below that.
    if (amount != 0)
        tree_.set(counter, std::max(tree_.get(counter).toInt() + amount, 0));
}

void Upkeep::countUnread(const QString& chat, const QString& sender) {
    for (const QString& user : chatMembers(tree_, chat)) {
        if (user == sender || !CloudRef::isKey(user))
            continue;
        add({"UnreadMessages", user, "List", chat}, 1);
        add({"UnreadMessages", user, "Count"}, 1);
    }
}

void Upkeep::clearUnread(const QString& user, const QString& chat) {
    // Passing the deletion on to follow() takes the entry's number off Count as well.
    follow(tree_.set({"UnreadMessages", user, "List", chat}, {}));
}

void Upkeep::dropFromInbox(const QString& user, const QString& chat, bool keepNewest) {
    const CloudRef inbox{"UserMessagesList", user};
    // With one value chosen, the entries come in key order, so the last is the newest.
    QStringList entries = tree_.keys(inbox.orderByValue().equalTo(chat));
    if (keepNewest && !entries.isEmpty())
        entries.removeLast();
    for (const QString& entry : entries)
        tree_.set(inbox.child(entry), {});
}

} // namespace zorvik::standin
