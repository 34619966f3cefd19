#pragma once

#include "standins/cloud/TreeWrite.h"

namespace zorvik::standin {

class JsonTree;

// The nodes that no client writes: counters, the friends' feeds and the unread entries. It runs inside
// the transaction of the write that causes it.
class Upkeep {
public:
    explicit Upkeep(JsonTree& tree) : tree_(tree) {}

    void follow(const TreeWrite& write);
    // Puts a post into the feed of every friend of its author who does not have it yet.
    void share(const QString& post, const QString& author);

private:
    void add(const CloudRef& counter, int amount);
    void withdraw(const QString& post, const QString& wall);
    void countUnread(const QString& chat, const QString& sender);
    void clearUnread(const QString& user, const QString& chat);
    void dropFromInbox(const QString& user, const QString& chat, bool keepNewest);

    JsonTree& tree_;
};

} // namespace zorvik::standin
