#pragma once

#include "standins/cloud/TreeWrite.h"

namespace zorvik::standin {

class JsonTree;

// What one user may read and write. Whatever no rule allows is refused, and so is everything without a user.
class AccessRules {
public:
    AccessRules(JsonTree& tree, QString user) : tree_(tree), me_(std::move(user)) {}

    bool mayRead(const CloudRef& ref) const;
    // What the user is shown of a node they may read: a user's phone and e-mail only to that user and
    // friends.
    QJsonValue shown(const CloudRef& ref, const QJsonValue& value) const;
    // Whether `other` knows the user from the app: a friend, a request either way, or a chat in their inbox.
    bool mayNotify(const QString& other) const;
    // Judges an update as a whole, against the tree as it is before it.
    bool mayWrite(const QList<TreeWrite>& update);

private:
    bool isUserSearch(const CloudRef& ref) const;
    bool seesContacts(const QString& user) const;
    QJsonValue withoutContacts(const QString& user, const QJsonValue& record) const;

    bool ownRecord(const TreeWrite& write) const;
    bool requestReceived(const TreeWrite& write) const;
    bool requestSent(const TreeWrite& write) const;
    bool friendship(const TreeWrite& write) const;
    bool post(const TreeWrite& write) const;
    bool wallEntry(const TreeWrite& write) const;
    bool like(const TreeWrite& write) const;
    bool comment(const TreeWrite& write) const;
    bool message(const TreeWrite& write) const;
    bool typing(const TreeWrite& write) const;
    bool chatRecord(const TreeWrite& write) const;
    bool inboxEntry(const TreeWrite& write) const;
    bool clearsOwnCounter(const TreeWrite& write) const;
    bool callOffer(const TreeWrite& write) const;
    bool callFlag(const TreeWrite& write) const;
    bool callSignal(const TreeWrite& write) const;

    bool isOwnName(const QJsonValue& message) const;
    bool isMember(const QString& chat) const;
    bool areFriends(const QString& one, const QString& other) const;
    bool isPairedEntry(const TreeWrite& write, const QString& otherRoot) const;
    const TreeWrite* alsoWritten(const CloudRef& ref) const;

    JsonTree& tree_;
    QString me_;
    QList<TreeWrite> update_;
};

// The two users of a private chat's id, or the users that a group's record lists.
QStringList chatMembers(JsonTree& tree, const QString& chat);
QStringList listedUsers(const QJsonValue& chatRecord);

} // namespace zorvik::standin
