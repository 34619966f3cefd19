/*
 * Decides what one user, me_, may read, write and notify in a shared JSON tree; an empty me_ is
 * refused all three. A read is first allowed by mayRead, and shown then takes contact details out
 * of user records. A write is judged as a whole update: mayWrite keeps it in update_, and each
 * single write must satisfy a rule for its path. The rules look both at the stored tree and at the
 * other writes of the update, since friendships, requests and posts are kept in two places that
 * must change together.
 */
#include "standins/cloud/AccessRules.h"

#include "standins/cloud/JsonTree.h"

#include <QJsonArray>
#include <QSet>

namespace zorvik::standin {

namespace {

constexpr int privateChat = 0;
constexpr int groupChat = 2;
// The largest page that a search by name may ask for, itself included.
constexpr int maxUserSearch = 50;

// User ids hold no '-', and a group's id is a GUID with four. Two users have one chat, the smaller id first.
QStringList pairOf(const QString& chat) {
    // An empty result means that the id is not that of a two-user chat. The order is that of text,
    // not of numbers: "10-9" is a pair, while "9-10" and "9-9" are not.
    const QStringList users = chat.split('-');
    return users.size() == 2 && users[0] < users[1] ? users : QStringList();
}

QSet<QString> setOf(const QStringList& list) {
    return {list.begin(), list.end()};
}

} // namespace

// A missing record, or one without a list, gives no users, so nobody counts as its member.
QStringList listedUsers(const QJsonValue& chatRecord) {
    QStringList users;
    for (const auto& user : chatRecord["Users"].toArray())
        users << user.toString();
    return users;
}

QStringList chatMembers(JsonTree& tree, const QString& chat) {
    if (!CloudRef::isKey(chat))
        return {};
    // The id of a two-user chat names its members, so they may write to it before any record
    // exists. A group's members come from its stored record alone.
    const QStringList pair = pairOf(chat);
    return pair.isEmpty() ? listedUsers(tree.get({"UserMessagesGroups", chat})) : pair;
}

bool AccessRules::mayRead(const CloudRef& ref) const {
    // Open to all, one user's or one post's node at a time.
    static const QStringList open{"Users", "UserFriends", "UserPosts", "PostLikes", "PostComments"};
    static const QStringList personal{"UserRequestedFriends", "UserPendingFriends", "FriendsPosts",
                                      "UserMessagesList",     "UnreadMessages",     "UserCallList",
                                      "DeviceTokens"};
    if (me_.isEmpty())
        return false;
    const QString root = ref.keys().value(0), owner = ref.keys().value(1);
    // This and the next test must come before the open roots, which would otherwise let "Users"
    // through with phone numbers and mail addresses.
    if (fits(ref, "Users"))
        return isUserSearch(ref);
    if (fits(ref, "Users/*/Phone/**") || fits(ref, "Users/*/Email/**"))
        return seesContacts(owner);
    // An open root needs a second key, so that nobody lists the whole of it; AllPosts may be read
    // from its root.
    if (root == "AllPosts" || (open.contains(root) && !owner.isEmpty()) ||
        (personal.contains(root) && owner == me_))
        return true;
    if (fits(ref, "UserMessages/*/**"))
        return isMember(owner);
    // A group id without a record may be read by anyone, who then learns that it is unused. A
    // two-user id is refused to outsiders whether or not it has a record.
    if (fits(ref, "UserMessagesGroups/*/**"))
        return isMember(owner) || (pairOf(owner).isEmpty() && !tree_.exists({root, owner}));
    // The call lies in the callee's list, which is personal; this lets the caller, named by its
    // UserID, follow it too.
    return fits(ref, "UserCallList/*/*/**") && tree_.get({root, owner, ref.keys()[2], "UserID"}) == me_;
}

// People are found by the start of a name, a page at a time, or by a whole number; never all of them.
bool AccessRules::isUserSearch(const CloudRef& ref) const {
    static const QStringList names{"FullName", "FirstName", "LastName"};
    const CloudRef::Filter& filter = ref.filter();
    const QString start = filter.start.toString(), end = filter.end.toString();
    // Both ends must be given as text, so a range open at either side is refused.
    if (filter.order != CloudRef::Order::Child || !filter.start.isString() || !filter.end.isString())
        return false;
    // Start and end must be the same digits: a range from "98" to "99" would list many people's
    // numbers.
    if (filter.child == "Phone")
        return start == end && !start.isEmpty() &&
               std::ranges::all_of(start, [](QChar c) { return c.isDigit(); });
    const bool onePage = (filter.first > 0 && filter.first <= maxUserSearch) ||
                         (filter.last > 0 && filter.last <= maxUserSearch);
    // The end must begin with the start, which keeps the range within one prefix: "An" to "Anz"
    // passes, "An" to "B" does not. A page of 50 passes, one of 51 or without a limit does not.
    return names.contains(filter.child) && !start.isEmpty() && end.startsWith(start) && onePage;
}

bool AccessRules::seesContacts(const QString& user) const {
    return user == me_ || areFriends(me_, user);
}

// Handles the two shapes in which whole user records are read, a single record and the result of a
// search. Reads of a contact field itself were settled by mayRead.
QJsonValue AccessRules::shown(const CloudRef& ref, const QJsonValue& value) const {
    if (fits(ref, "Users/*"))
        return withoutContacts(ref.key(), value);
    if (!fits(ref, "Users") || !value.isObject())
        return value;
    QJsonObject records = value.toObject();
    for (auto record = records.begin(); record != records.end(); ++record)
        *record = withoutContacts(record.key(), *record);
    return records;
}

QJsonValue AccessRules::withoutContacts(const QString& user, const QJsonValue& record) const {
    if (!record.isObject() || seesContacts(user))
        return record;
    QJsonObject rest = record.toObject();
    rest.remove("Phone");
    rest.remove("Email");
    // A record that held nothing but contact details reads as null, not as an empty object.
    return rest.isEmpty() ? QJsonValue() : rest;
}

bool AccessRules::mayNotify(const QString& other) const {
    if (me_.isEmpty() || !CloudRef::isKey(other))
        return false;
    if (areFriends(me_, other) || tree_.exists({"UserRequestedFriends", me_, "List", other}) ||
        tree_.exists({"UserRequestedFriends", other, "List", me_}))
        return true;
    // A call offer is no relation: anybody may place one.
    const QJsonObject inbox = tree_.get({"UserMessagesList", other}).toObject();
    // The inbox only names chats; membership is checked for each, so an entry for a group that the
    // user has left does not count.
    return std::ranges::any_of(inbox, [&](const QJsonValue& chat) { return isMember(chat.toString()); });
}

// A path that fits no pattern is refused, and one refused write refuses the whole update. A new
// kind of node therefore needs a row here before clients can write it.
bool AccessRules::mayWrite(const QList<TreeWrite>& update) {
    static const std::pair<const char*, bool (AccessRules::*)(const TreeWrite&) const> rules[] = {
        {"Users/*/**", &AccessRules::ownRecord},
        {"UserRequestedFriends/*/List/*", &AccessRules::requestReceived},
        {"UserPendingFriends/*/List/*", &AccessRules::requestSent},
        {"UserFriends/*/List/*", &AccessRules::friendship},
        {"AllPosts/*", &AccessRules::post},
        {"UserPosts/*/*", &AccessRules::wallEntry},
        {"FriendsPosts/*/Count", &AccessRules::clearsOwnCounter},
        {"PostLikes/*/List/*", &AccessRules::like},
        {"PostComments/*/List/*", &AccessRules::comment},
        {"UserMessages/*/List/*", &AccessRules::message},
        {"UserMessages/*/Typing/*", &AccessRules::typing},
        {"UserMessagesGroups/*", &AccessRules::chatRecord},
        {"UserMessagesList/*/*", &AccessRules::inboxEntry},
        {"UnreadMessages/*/List/*", &AccessRules::clearsOwnCounter},
        {"UserCallList/*/*", &AccessRules::callOffer},
        {"UserCallList/*/*/*", &AccessRules::callFlag},
        {"UserCallList/*/*/Media/*/Description", &AccessRules::callSignal},
        {"UserCallList/*/*/Media/*/Candidates/*", &AccessRules::callSignal},
        {"UserCallList/*/*/Media/*/Alive", &AccessRules::callSignal},
    };
    // Must be set before the rules run, because alsoWritten searches it for the companion writes.
    update_ = update;
    return !me_.isEmpty() && std::ranges::all_of(update, [this](const TreeWrite& write) {
        return std::ranges::any_of(rules, [&](const auto& rule) {
            return fits(write.ref, rule.first) && (this->*rule.second)(write);
        });
    });
}

bool AccessRules::ownRecord(const TreeWrite& write) const {
    const qsizetype depth = write.ref.keys().size();
    const QString field = write.ref.keys().value(2);
    if (write.at(1) != me_)
        return false;
    // The search by number finds a player by their own number alone.
    const auto ownPhone = [this](const QJsonValue& phone) {
        return phone.isUndefined() || phone.isNull() || phone == "" || phone == me_;
    };
    // A write of the whole record could carry any phone number past the field's own test, so it is
    // tested here too. Deleting the record passes, having no number.
    if (depth == 2)
        return ownPhone(write.after["Phone"]);
    // These two are written only as whole fields, not at a path below them.
    if (field == "Phone" || field == "LastActivity")
        return depth == 3 && (field != "Phone" || ownPhone(write.after));
    return true;
}

// The entry lies under the receiver, with the sender as its last key: when A asks B, B's received
// list gets A and A's pending list gets B, both as 0. Only the sender may create it, and not while
// B's own request to A is waiting. Either of them may delete it, which serves to withdraw or to
// decline.
bool AccessRules::requestReceived(const TreeWrite& write) const {
    const QString &to = write.at(1), &from = write.at(3);
    if (!isPairedEntry(write, "UserPendingFriends"))
        return false;
    return write.deletes() || (from == me_ && tree_.exists({"Users", to}) && !areFriends(from, to) &&
                               !tree_.exists({"UserRequestedFriends", from, "List", to}));
}

bool AccessRules::requestSent(const TreeWrite& write) const {
    // The tests for a new request are not repeated: the mirror entry must be in the same update,
    // where requestReceived judges it.
    return isPairedEntry(write, "UserRequestedFriends");
}

bool AccessRules::friendship(const TreeWrite& write) const {
    if (!isPairedEntry(write, "UserFriends"))
        return false;
    const QString& other = write.at(1) == me_ ? write.at(3) : write.at(1);
    // Becoming friends takes the other's consent: the update must also delete the request that
    // they sent to me, and that request must really have been there. Ending a friendship needs no
    // more than the paired deletion.
    const TreeWrite* request = alsoWritten({"UserRequestedFriends", me_, "List", other});
    return write.deletes() || (request && request->deletes() && !request->before.isNull());
}

bool AccessRules::post(const TreeWrite& write) const {
    if (write.deletes())
        return write.before["OwnerID"] == me_;
    // A new post must come with its entry on the wall that it names, and wallEntry asks for the
    // post in turn, so neither goes in alone. An existing post can be deleted by its owner but not
    // edited.
    const QString wall = write.after["ToUserID"].toString();
    // Only the compression function gives a post its video.
    return write.creates() && write.after["OwnerID"] == me_ && write.after["VideoURL"].toString().isEmpty() &&
           alsoWritten({"UserPosts", wall, write.at(1)}) && (wall == me_ || areFriends(me_, wall));
}

bool AccessRules::wallEntry(const TreeWrite& write) const {
    const TreeWrite* record = alsoWritten({"AllPosts", write.at(2)});
    return write.after == 0 && record && record->after["ToUserID"] == write.at(1);
}

bool AccessRules::like(const TreeWrite& write) const {
    // A like needs a post that exists; taking one back does not, so it still works after the post
    // is gone.
    return write.at(3) == me_ &&
           (write.deletes() || (write.after == 0 && tree_.exists({"AllPosts", write.at(1)})));
}

namespace {

// A text with something in it, or a picture; anything else would be counted as unread and never shown.
bool isReadableMessage(const QJsonValue& message) {
    // A missing type equals neither number, so such a message is refused.
    const QJsonValue type = message["Type"];
    if (type == 0)
        return !message["BodyTXT"].toString().isEmpty();
    return type == 1 && message["MediaInfo"].isObject();
}

} // namespace

bool AccessRules::comment(const TreeWrite& write) const {
    // Any signed-in user may comment on an existing post, friend or not; message() asks for
    // membership of the chat instead. Both only create, so what was said cannot be changed or
    // removed through them.
    return write.creates() && write.after["UserID"] == me_ && isOwnName(write.after) &&
           isReadableMessage(write.after) && tree_.exists({"AllPosts", write.at(1)});
}

bool AccessRules::message(const TreeWrite& write) const {
    return write.creates() && write.after["UserID"] == me_ && isOwnName(write.after) &&
           isReadableMessage(write.after) && isMember(write.at(1));
}

// The name that a message carries is the sender's, or none; one without a name of their own says "Unknown".
bool AccessRules::isOwnName(const QJsonValue& message) const {
    const QJsonValue given = message["FullName"], own = tree_.get({"Users", me_, "FullName"});
    if (given.isUndefined() || given == "")
        return true;
    // "Unknown" passes only while the sender has no stored name; otherwise anyone could hide
    // behind it. An explicit null is no text and is refused, unlike a name left out.
    return given.isString() && (given == own || (own.isNull() && given == "Unknown"));
}

bool AccessRules::typing(const TreeWrite& write) const {
    return write.at(3) == me_ && (write.deletes() || write.after.isString()) && isMember(write.at(1));
}

bool AccessRules::chatRecord(const TreeWrite& write) const {
    const QString& chat = write.at(1);
    const QStringList users = listedUsers(write.after), pair = pairOf(chat);
    // A deletion stops here, as it has no ChatID to match. Comparing the sizes finds repeats:
    // ["7","7"] makes a set of one.
    if (write.after["ChatID"] != chat || !write.after["Users"].isArray() ||
        !std::ranges::all_of(users, CloudRef::isKey) || setOf(users).size() != users.size())
        return false;
    if (!pair.isEmpty())
        return write.after["Type"] == privateChat && pair.contains(me_) && setOf(users) == setOf(pair);
    if (write.after["Type"] != groupChat)
        return false;
    if (write.creates())
        return users.contains(me_);
    // A member may bring others in, and take nobody out but themselves.
    QSet<QString> staying = setOf(listedUsers(write.before));
    return staying.remove(me_) && setOf(users).contains(staying);
}

bool AccessRules::inboxEntry(const TreeWrite& write) const {
    const QString& owner = write.at(1);
    if (write.deletes())
        return owner == me_;
    // Members are read from the stored tree and not from the update, so a new group's record has
    // to be stored before its inbox entries are written. Any member may add the chat to another
    // member's inbox, but only the owner removes it.
    const QStringList members = chatMembers(tree_, write.after.toString());
    return write.creates() && members.contains(me_) && members.contains(owner);
}

bool AccessRules::clearsOwnCounter(const TreeWrite& write) const {
    // Only deletion passes, so a client can reset its counter but not set it to a number.
    return write.at(1) == me_ && write.deletes();
}

bool AccessRules::callOffer(const TreeWrite& write) const {
    // The caller puts the offer into the callee's list. It may not arrive already answered or
    // busy, since those flags are the callee's to set through callFlag.
    return write.creates() && write.after["UserID"] == me_ && write.after["TargetID"] == write.at(1) &&
           write.after["HasAnswer"] != true && write.after["IsBisy"] != true;
}

bool AccessRules::callFlag(const TreeWrite& write) const {
    // No UserID means that no call is stored there, and then no flag can be set. Flags move one
    // way: either party may end the call, and only the callee may answer or report busy.
    const QJsonValue caller = tree_.get(write.ref.parent().child("UserID"));
    const bool isCallee = !caller.isNull() && write.at(1) == me_;
    if (write.at(3) == "IsActive")
        return write.after == false && (isCallee || caller == me_);
    return (write.at(3) == "HasAnswer" || write.at(3) == "IsBisy") && write.after == true && isCallee;
}

// Each party writes the media signals of its own role, while the call stands, and nobody takes one back;
// its heartbeat is a number that it may overwrite.
bool AccessRules::callSignal(const TreeWrite& write) const {
    const CloudRef offer({write.at(0), write.at(1), write.at(2)});
    const QJsonValue caller = tree_.get(offer.child("UserID"));
    const QString& role = write.at(4);
    const bool mine = role == u"Caller" ? caller == me_ : role == u"Callee" && write.at(1) == me_;
    // Candidates can only be added, while a description may also be replaced during the call.
    const bool signal = write.after.isObject() && (write.creates() || write.at(5) == u"Description");
    const bool beat = write.at(5) == u"Alive" && write.after.isDouble();
    // Requiring the stored IsActive to be true shuts out signals once either party has hung up.
    return mine && !caller.isNull() && tree_.get(offer.child("IsActive")) == true && (signal || beat);
}

bool AccessRules::isMember(const QString& chat) const {
    return chatMembers(tree_, chat).contains(me_);
}

bool AccessRules::areFriends(const QString& one, const QString& other) const {
    // One side is enough to look at, because friendship() lets the two lists change only together.
    return tree_.exists({"UserFriends", one, "List", other});
}

// An entry between me and another user, whose mirror image is given the same value by the same update.
bool AccessRules::isPairedEntry(const TreeWrite& write, const QString& otherRoot) const {
    const TreeWrite* mirror = alsoWritten({otherRoot, write.at(3), "List", write.at(1)});
    // The inequality holds when exactly one end is me, which rules out entries between two other
    // people and an entry of mine with myself.
    return (write.at(1) == me_) != (write.at(3) == me_) && (write.deletes() || write.after == 0) && mirror &&
           mirror->after == write.after;
}

// The pointer leads into update_ and is good only until the next mayWrite replaces it; null means
// that the update does not touch exactly this path.
const TreeWrite* AccessRules::alsoWritten(const CloudRef& ref) const {
    const auto found = std::ranges::find(update_, ref, &TreeWrite::ref);
    return found == update_.end() ? nullptr : &*found;
}

} // namespace zorvik::standin
