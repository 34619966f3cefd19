/*
 * Checks the access rules of a simulated cloud by letting phones read, write, listen and send, and
 * comparing each outcome with the expected one. Phones a, b and c act for the users written as $A,
 * $B and $C in the paths. arrange() lays down the relations that the rules depend on, and the
 * larger tests then run tables of cases against them, often pairing a phone that is allowed with
 * one that is refused. An empty error text means success, and cloudError::denied means refusal.
 * Listeners and values kept by the service are checked after the writes that should affect them.
 */
#include "tests/standins/cloud/CloudFixture.h"

namespace zorvik::test {
namespace {

// Asha and Bala are friends and share a group; Asha has posted, is calling Bala and has asked Chitra.
// Keys that begin with "--" sort before every key of today.
class CloudRules : public CloudTest {
protected:
    void arrange() {
        // Empties these roots so that a write accepted in one case cannot decide the next. Users
        // and PostLikes, among others, are not in the list, so what is written there lasts for the
        // whole test; the cases that send Asha's name with a message rely on this.
        for (const char* root :
             {"UserFriends", "UserRequestedFriends", "UserPendingFriends", "AllPosts", "UserPosts",
              "PostComments", "UserMessages", "UserMessagesGroups", "UserMessagesList", "UserCallList"})
            world.cloud.tree.write({{CloudRef{root}, {}}});
        // Relations are stored from both sides: a friendship is an entry under each user, and a
        // request is one under the person asked, UserRequestedFriends, and one under the asker,
        // UserPendingFriends. Here Asha has asked Chitra. Post p is Asha's but stands on Bala's
        // page, and the call k lies in the list of Bala, who is being called.
        seed("{'UserFriends/$A/List/$B':0, 'UserFriends/$B/List/$A':0,"
             " 'UserRequestedFriends/$C/List/$A':0, 'UserPendingFriends/$A/List/$C':0,"
             " 'AllPosts/p':{'OwnerID':'$A','ToUserID':'$B'}, 'UserPosts/$B/p':0,"
             " 'UserMessagesGroups/g':{'ChatID':'g','Type':2,'Users':['$A','$B']},"
             " 'UserMessages/g/List/--m':{'UserID':'$A'}, 'UserMessagesList/$B/--e':'g',"
             " 'PostComments/p/List/--m':{'UserID':'$B'},"
             " 'UserCallList/$B/k':{'UserID':'$A','TargetID':'$B','IsActive':true}}");
    }
};

TEST_F(CloudRules, EachWriteIsOpenToItsUserAndRefusedToAnother) {
    // Several rows differ from an accepted one in a single point. A friend request needs both of
    // its halves, must go to an existing user who is not yet a friend, and can be accepted by the
    // person asked but not by the asker. New keys must sort after those present but not lie far
    // ahead: beside "--m", the key "--n" is accepted, while "--a" and "z" are refused. The chat of
    // Asha and Bala is $A-$B, and $B-$A is refused.
    const struct {
        // A null allowed marks a write that is tried with the refused phones alone, because its
        // content or its target is what breaks the rule.
        CloudPhone *allowed, *refused;
        // One JSON object is one update, and its keys are paths. Changes that belong together,
        // such as the two sides of a friendship, have to be in the same object to be accepted.
        const char* write;
    } cases[] = {
        {&a, &b, "{'Users/$A/FullName':'Asha'}"},
        {&b, &c, "{'UserRequestedFriends/$C/List/$B':0, 'UserPendingFriends/$B/List/$C':0}"},
        {nullptr, &b, "{'UserRequestedFriends/$C/List/$B':0}"},
        {nullptr, &a, "{'UserRequestedFriends/$B/List/$A':0, 'UserPendingFriends/$A/List/$B':0}"},
        {nullptr, &a, "{'UserRequestedFriends/55/List/$A':0, 'UserPendingFriends/$A/List/55':0}"},
        {&c, &b, "{'UserRequestedFriends/$C/List/$A':null, 'UserPendingFriends/$A/List/$C':null}"},
        {&c, &a,
         "{'UserRequestedFriends/$C/List/$A':null, 'UserPendingFriends/$A/List/$C':null,"
         " 'UserFriends/$A/List/$C':0, 'UserFriends/$C/List/$A':0}"},
        {nullptr, &c,
         "{'UserRequestedFriends/$C/List/$B':null, 'UserPendingFriends/$B/List/$C':null,"
         " 'UserFriends/$B/List/$C':0, 'UserFriends/$C/List/$B':0}"},
        {&b, &c, "{'UserFriends/$A/List/$B':null, 'UserFriends/$B/List/$A':null}"},
        {&a, &b, "{'AllPosts/--q':{'OwnerID':'$A','ToUserID':'$B'}, 'UserPosts/$B/--q':0}"},
        {nullptr, &c, "{'AllPosts/--q':{'OwnerID':'$C','ToUserID':'$B'}, 'UserPosts/$B/--q':0}"},
        {nullptr, &b, "{'AllPosts/p':{'OwnerID':'$B','ToUserID':'$B'}, 'UserPosts/$B/p':0}"},
        {nullptr, &a, "{'AllPosts/p/VideoURL':'https://elsewhere.example'}"},
        {nullptr, &a, "{'UserPosts/$C/p':0}"},
        {&a, &b, "{'AllPosts/p':null}"},
        {&c, &a, "{'PostLikes/p/List/$C':0}"},
        {nullptr, &c, "{'PostLikes/gone/List/$C':0}"},
        {&c, &a, "{'PostComments/p/List/--n':{'UserID':'$C','Type':0,'BodyTXT':'hi'}}"},
        {nullptr, &a, "{'PostLikes/p/Count':99}"},
        {nullptr, &a, "{'UserFriends/$A/Count':99}"},
        {nullptr, &a, "{'UnreadMessages/$A/Count':null}"},
        {nullptr, &a, "{'FriendsPosts/$A/Count':5}"},
        {&b, &a, "{'FriendsPosts/$B/Count':null}"},
        {&b, &a, "{'UnreadMessages/$B/List/g':null}"},
        {nullptr, &a, "{'DeviceTokens/$A/token':0}"},
        {&a, &b, "{'UserMessages/$A-$B/List/--n':{'UserID':'$A','Type':0,'BodyTXT':'hi'}}"},
        {nullptr, &c, "{'UserMessages/$A-$B/List/--n':{'UserID':'$C','Type':0,'BodyTXT':'hi'}}"},
        {nullptr, &c, "{'UserMessages/g/List/--n':{'UserID':'$C','Type':0,'BodyTXT':'hi'}}"},
        {nullptr, &b, "{'UserMessages/g/List/--m':{'UserID':'$B','Type':0,'BodyTXT':'hi'}}"},
        {&a, &b, "{'UserMessages/$A-$B/Typing/$A':'he'}"},
        {&b, &c, "{'UserMessagesGroups/g':{'ChatID':'g','Type':2,'Users':['$A','$B','$C']}}"},
        {&b, &a, "{'UserMessagesGroups/g':{'ChatID':'g','Type':2,'Users':['$A']}}"},
        {&a, &c, "{'UserMessagesGroups/$A-$B':{'ChatID':'$A-$B','Type':0,'Users':['$B','$A']}}"},
        {nullptr, &a, "{'UserMessagesGroups/$A-$B':{'ChatID':'$A-$B','Type':0,'Users':['$A','$C']}}"},
        {&a, &c, "{'UserMessagesList/$B/--f':'g'}"},
        {nullptr, &a, "{'UserMessagesList/$C/--f':'g'}"},
        {&b, &a, "{'UserMessagesList/$B/--e':null}"},
        {nullptr, &a, "{'UserMessages/$B-$A/List/--n':{'UserID':'$A','Type':0,'BodyTXT':'hi'}}"},
        {&a, &b, "{'UserMessages/$A-$B/List/--n':{'UserID':'$A','Type':1,'MediaInfo':{'url':'u'}}}"},
        {nullptr, &a, "{'UserMessages/$A-$B/List/--n':{'UserID':'$A','Type':0,'BodyTXT':''}}"},
        {nullptr, &a, "{'UserMessages/$A-$B/List/--n':{'UserID':'$A'}}"},
        {nullptr, &a, "{'UserMessages/$A-$B/List/--n':{'UserID':'$A','Type':1}}"},
        {nullptr, &c, "{'PostComments/p/List/--n':{'UserID':'$C','Type':0}}"},
        {nullptr, &a,
         "{'AllPosts/--q':{'OwnerID':'$A','ToUserID':'$A','VideoURL':'https://x.example'}, "
         "'UserPosts/$A/--q':0}"},
        {nullptr, &a, "{'UserMessagesGroups/$B-$A':{'ChatID':'$B-$A','Type':0,'Users':['$B','$A']}}"},
        {nullptr, &a, "{'UserMessages/g/List/z':{'UserID':'$A','Type':0,'BodyTXT':'hi'}}"},
        {nullptr, &a, "{'PostComments/p/List/z':{'UserID':'$A','Type':0,'BodyTXT':'hi'}}"},
        {nullptr, &a, "{'UserMessagesList/$B/z':'g'}"},
        {nullptr, &a, "{'AllPosts/z':{'OwnerID':'$A','ToUserID':'$A'}, 'UserPosts/$A/z':0}"},
        {nullptr, &a, "{'UserCallList/$B/z':{'UserID':'$A','TargetID':'$B','IsActive':true}}"},
        {&c, &a, "{'UserCallList/$B/--l':{'UserID':'$C','TargetID':'$B','IsActive':true}}"},
        {&a, &c, "{'UserCallList/$B/k/IsActive':false}"},
        {&b, &a, "{'UserCallList/$B/k/HasAnswer':true}"},
        {&b, &a, "{'UserCallList/$B/k/IsBisy':true}"},
        {&a, &b, "{'Users/$A/Phone':'$A'}"},
        {nullptr, &a, "{'Users/$A/Phone':'$B'}"},
        {nullptr, &a, "{'Users/$A':{'FullName':'Bala','Phone':'$B'}}"},
        {nullptr, &a, "{'Users/$A/LastActivity/at':1}"},
        // The first case has named Asha.
        {&a, &b, "{'UserMessages/$A-$B/List/--n':{'UserID':'$A','FullName':'Asha','Type':0,'BodyTXT':'hi'}}"},
        {nullptr, &a,
         "{'UserMessages/$A-$B/List/--n':{'UserID':'$A','FullName':'$B','Type':0,'BodyTXT':'hi'}}"},
        {nullptr, &a, "{'UserMessages/$A-$B/List/--n':{'UserID':'$A','FullName':7,'Type':0,'BodyTXT':'hi'}}"},
        {&c, &a, "{'PostComments/p/List/--n':{'UserID':'$C','FullName':'$C','Type':0,'BodyTXT':'hi'}}"},
        {nullptr, &c, "{'PostComments/p/List/--n':{'UserID':'$C','FullName':'$A','Type':0,'BodyTXT':'hi'}}"},
        {&a, &c, "{'UserMessages/g/List/--n':{'UserID':'$A','Type':0,'BodyTXT':'hi'}}"},
        {nullptr, &a, "{'UserMessages/g/List/--a':{'UserID':'$A','Type':0,'BodyTXT':'hi'}}"},
        {nullptr, &c, "{'PostComments/p/List/--a':{'UserID':'$C','Type':0,'BodyTXT':'hi'}}"},
        {nullptr, &a, "{'UserMessagesList/$B/--a':'g'}"},
        {nullptr, &a, "{'Users':null}"},
        {nullptr, &a, "{'Elsewhere/$A':1}"},
    };
    // This phone does not sign in, so it must be refused even where any user would be let through.
    CloudPhone stranger{world};
    for (const auto& [allowed, refused, write] : cases) {
        SCOPED_TRACE(write);
        // Each case starts from the same relations. The refused phones go first, because an
        // accepted write could change what the rules look at, for example by ending a friendship.
        arrange();
        EXPECT_EQ(update(*refused, write), cloudError::denied);
        EXPECT_EQ(update(stranger, write), cloudError::denied);
        // With no allowed phone, both sides are empty texts and the line passes without sending
        // anything.
        EXPECT_EQ(allowed ? update(*allowed, write) : "", "");
    }
}

TEST_F(CloudRules, EachReadIsOpenToItsUserAndRefusedToAnother) {
    // Once is enough for the whole table, since reading does not change the tree.
    arrange();
    CloudPhone stranger{world};
    // Being allowed to read one entry does not open the list above it: a signed-in user may read
    // Users/$A or UserPosts/$B, but not Users or UserPosts as a whole, and a limit of one does not
    // help. AllPosts is the exception among these roots. The caller may read the IsActive flag of
    // a call in Bala's list, though the list itself is closed to the caller.
    const struct {
        CloudPhone *allowed, *refused;
        CloudRef ref;
    } cases[] = {
        {&c, &stranger, at("Users/$A")},
        {&c, &stranger, at("AllPosts")},
        {&a, &b, at("DeviceTokens/$A")},
        {&c, &a, at("UserRequestedFriends/$C/List")},
        {&b, &a, at("FriendsPosts/$B/List")},
        {&b, &a, at("UnreadMessages/$B/Count")},
        {&b, &c, at("UserMessages/g/List")},
        {&b, &c, at("UserMessagesGroups/g")},
        {&b, &c, at("UserMessages/$A-$B/Typing/$A")},
        {&b, &a, at("UserMessagesList/$B")},
        {&b, &a, at("UserMessagesList/$B").orderByValue().equalTo("g")},
        {&b, &a, at("UserCallList/$B")},
        {&a, &c, at("UserCallList/$B/k/IsActive")},
        {nullptr, &a, at("UserMessages")},
        {nullptr, &a, at("DeviceTokens")},
        {&b, &c, at("Users/$A/Phone")},
        {&b, &c, at("Users/$A/Email")},
        {&c, &stranger, at("UserPosts/$B")},
        {&c, &stranger, at("PostLikes/p")},
        {nullptr, &a, at("Users")},
        {nullptr, &a, at("Users").limitToFirst(1)},
        {nullptr, &a, at("UserFriends")},
        {nullptr, &a, at("UserPosts")},
        {nullptr, &a, at("PostLikes")},
        {nullptr, &a, at("PostComments")},
    };
    for (const auto& [allowed, refused, ref] : cases) {
        // The trace shows the path without its filter, so a query and a plain read of the same
        // path look alike in a failure message.
        SCOPED_TRACE(ref.path().toStdString());
        EXPECT_EQ(get(*refused, ref).error, cloudError::denied);
        EXPECT_EQ(allowed ? get(*allowed, ref).error : "", "");
    }
}

TEST_F(CloudRules, PeopleAreFoundByNameOrWholeNumberAndOnlyFriendsSeeContactDetails) {
    arrange();
    seed("{'Users/$A':{'FullName':'Asha Rao','Phone':'$A','Email':'asha@zorvik.example'},"
         " 'Users/$C':{'FullName':'Asha Iyer','Phone':'$C'}}");
    // This user signs up by mail and is nobody's friend, so the replies show what any signed-in
    // person may learn.
    CloudPhone mailUser{world};
    ASSERT_TRUE(outcome(mailUser, &CloudClient::createUser, "new@zorvik.example", "long enough").ok());
    const CloudRef users = at("Users"), byName = users.orderByChild("FullName").startAt("Asha");
    // Numbers can be looked up whole but not by their beginning. One that matches nobody gives
    // null instead of a refusal.
    const CloudRef byPhone = users.orderByChild("Phone");
    const struct {
        CloudPhone* reader;
        CloudRef query;
        // Bala is Asha's friend and gets her number and address from a search as well as from a
        // direct read. Others get the same record without those fields, not an error.
        QString shown; // what comes back, or the refusal
    } cases[] = {
        {&b, at("Users/$A"), "{'FullName':'Asha Rao','Phone':'$A','Email':'asha@zorvik.example'}"},
        {&a, at("Users/$A"), "{'FullName':'Asha Rao','Phone':'$A','Email':'asha@zorvik.example'}"},
        {&c, at("Users/$A"), "{'FullName':'Asha Rao'}"},
        {&mailUser, at("Users/$A"), "{'FullName':'Asha Rao'}"},
        {&mailUser, at("Users/$A").equalTo("Email"), "null"},
        {&mailUser, byName.endAt("Asha\uF8FF").limitToFirst(50),
         "{'$A':{'FullName':'Asha Rao'},'$C':{'FullName':'Asha Iyer'}}"},
        {&b, users.orderByChild("FullName").startAt("Asha R").endAt("Asha R\uF8FF").limitToFirst(5),
         "{'$A':{'FullName':'Asha Rao','Phone':'$A','Email':'asha@zorvik.example'}}"},
        {&mailUser, byPhone.equalTo(asha), "{'$A':{'FullName':'Asha Rao'}}"},
        {&mailUser, byName.endAt("Asha\uF8FF"), "Permission denied"},
        {&mailUser, byName.endAt("Asha\uF8FF").limitToFirst(51), "Permission denied"},
        {&mailUser, users.orderByChild("FullName").startAt("").endAt("\uF8FF").limitToFirst(9),
         "Permission denied"},
        {&mailUser, byName.endAt("Ravi").limitToFirst(9), "Permission denied"},
        {&mailUser, byPhone.startAt("900").endAt("900\uF8FF"), "Permission denied"},
        {&mailUser, byPhone.equalTo("9"), "null"},
        {&mailUser, users.orderByChild("Email").equalTo("asha@zorvik.example"), "Permission denied"},
    };
    for (const auto& [reader, query, shown] : cases) {
        SCOPED_TRACE(query.path().toStdString() + " " + query.filter().start.toString().toStdString());
        const CloudResult result = get(*reader, query);
        // Texts that do not start with a brace, "null" and the refusal, are left out of the
        // parsing and compared as plain text further down.
        const QJsonValue expected = shown.startsWith('{') ? js(shown) : QJsonValue();
        // Both sides are compared as compact JSON. QJsonObject keeps its keys sorted, so the order
        // in which the fields were written does not matter, and a null value becomes an empty
        // object, "{}".
        EXPECT_EQ(result.ok() ? QJsonDocument(result.value.toObject()).toJson(QJsonDocument::Compact)
                              : result.error,
                  expected.isObject() ? QJsonDocument(expected.toObject()).toJson(QJsonDocument::Compact)
                  : shown == "null"   ? "{}"
                                      : shown);
    }

    QStringList heard;
    // Chitra is not yet Asha's friend, so the events of a live listener must be trimmed in the
    // same way as a single read.
    const auto listener = c.cloud.onValue(at("Users/$A"), [&](const CloudResult& event) {
        heard << QJsonDocument(event.value.toObject()).toJson(QJsonDocument::Compact);
    });
    QStringList added;
    const auto children =
        mailUser.cloud.onChildAdded(at("Users/$C"), [&](const CloudResult& event) { added << event.key; });
    // Changes a hidden and a visible field in one update. The listener must hear of it once, with
    // the new name and without the address.
    ASSERT_EQ(update(a, "{'Users/$A/Email':'new@zorvik.example', 'Users/$A/FullName':'Asha R'}"), "");
    ASSERT_EQ(update(c, "{'Users/$C/Email':'chitra@zorvik.example', 'Users/$C/ReferralCode':'R1'}"), "");
    world.settle();
    EXPECT_EQ(heard, QStringList({R"({"FullName":"Asha Rao"})", R"({"FullName":"Asha R"})"}));
    // Phone was there from the start and Email came later, yet neither is announced as a child:
    // the filter covers the first events as well as later ones.
    EXPECT_EQ(added, QStringList({"FullName", "ReferralCode"}));
}

TEST_F(CloudRules, TheLastActivityIsTheServicesClock) {
    // Ten years ahead in milliseconds. The LL suffix matters, because the product,
    // 315,360,000,000, does not fit into a 32-bit int.
    const QString farFuture = QString::number(world.scheduler.unixMillis() + 10LL * 365 * 24 * 3600'000);
    for (const QString& write : {"{'Users/$A/LastActivity':" + farFuture + "}",
                                 "{'Users/$A':{'FullName':'$A','LastActivity':" + farFuture + "}}",
                                 QString("{'Users/$A/LastActivity':'for ever'}")}) {
        SCOPED_TRACE(write.toStdString());
        world.advance(1);
        // The write succeeds whatever value it carries, be it a future time, one inside a whole
        // record or even a text. The service puts its own time in its place, so a client cannot
        // make itself look active for longer.
        ASSERT_EQ(update(a, write), "");
        EXPECT_NEAR(stored("Users/$A/LastActivity").toDouble(), double(world.scheduler.unixMillis()), 1000);
    }
}

TEST_F(CloudRules, APushMessageReachesOnlySomebodyWhoKnowsTheSender) {
    // Asha sends and Bala receives, so each row is about whether Bala knows Asha. An open friend
    // request is enough in either direction. A group counts if it is in Bala's list and has Asha
    // as a member; being a friend of somebody who calls Bala does not count.
    const struct {
        const char* relation;
        bool reaches;
    } cases[] = {
        {"{'UserFriends/$A/List/$B':0, 'UserFriends/$B/List/$A':0}", true},
        {"{'UserRequestedFriends/$B/List/$A':0, 'UserPendingFriends/$A/List/$B':0}", true},
        {"{'UserRequestedFriends/$A/List/$B':0, 'UserPendingFriends/$B/List/$A':0}", true},
        {"{'UserMessagesList/$B/--e':'$A-$B'}", true},
        {"{'UserMessagesGroups/g':{'ChatID':'g','Type':2,'Users':['$A','$B']}, "
         "'UserMessagesList/$B/--e':'g'}",
         true},
        // Anybody may place a call offer, so it makes nobody known.
        {"{'UserCallList/$B/k':{'UserID':'$A','TargetID':'$B'}}", false},
        {"{'UserCallList/$A/k':{'UserID':'$B','TargetID':'$A'}}", false},
        {"{'UserMessagesGroups/g':{'ChatID':'g','Type':2,'Users':['$C','$B']}, "
         "'UserMessagesList/$B/--e':'g'}",
         false},
        {"{'UserFriends/$A/List/$C':0, 'UserFriends/$C/List/$A':0, 'UserCallList/$B/k':{'UserID':'$C'}}",
         false},
    };
    QStringList received;
    QObject::connect(&b.cloud, &CloudClient::messageReceived,
                     [&](const CloudMessage& message) { received << message.Body; });
    for (const auto& [relation, reaches] : cases) {
        SCOPED_TRACE(relation);
        arrange();
        // arrange() makes Asha and Bala friends, which would let every message through. Emptying
        // these roots leaves the row's relation as the one that decides. Asha's post on Bala's
        // page is not cleared here, and the refused rows show that it does not make her known.
        for (const char* root : {"UserFriends", "UserRequestedFriends", "UserPendingFriends",
                                 "UserMessagesGroups", "UserMessagesList", "UserCallList"})
            world.cloud.tree.write({{CloudRef{root}, {}}});
        seed(relation);
        received.clear();
        const CloudResult sent = outcome(a, &CloudClient::call, QString("SendFCM"),
                                         js("{'_userId':'$B','_title':'Asha','_body':'Hello'}").toObject());
        // Gives a message time to arrive. Without this, an empty list would prove nothing in the
        // rows that expect no delivery.
        world.settle();
        EXPECT_EQ(sent.error, reaches ? "" : cloudError::denied);
        EXPECT_EQ(received, reaches ? QStringList{"Hello"} : QStringList());
    }
}

TEST_F(CloudRules, ARefusedPartLeavesTheWholeUpdateUndone) {
    // Asha may write her own address, so the first path would pass alone. The second belongs to
    // Bala and must take the first down with it.
    EXPECT_EQ(update(a, "{'Users/$A/Email':'a@b', 'Users/$B/Email':'a@b'}"), cloudError::denied);
    EXPECT_TRUE(stored("Users/$A/Email").isNull());
}

TEST_F(CloudRules, WhoeverLeavesAGroupLosesItsListenersInboxEntryAndUnreadCount) {
    arrange();
    QStringList heard;
    const auto listener = b.cloud.onChildAdded(at("UserMessages/g/List"), [&](const CloudResult& event) {
        heard << (event.ok() ? event.key : event.error);
    });
    // arrange() writes no unread count, so a positive one has been worked out from what it seeded.
    // This makes sure there is something to lose below.
    ASSERT_GT(stored("UnreadMessages/$B/Count").toInt(), 0);

    // Bala takes himself out by writing the group without his name, which the rules allow him but
    // not Asha.
    ASSERT_EQ(update(b, "{'UserMessagesGroups/g':{'ChatID':'g','Type':2,'Users':['$A']}}"), "");
    // This key sorts after "--m", as a new message must, so the write succeeds and would reach any
    // listener still attached.
    ASSERT_EQ(update(a, "{'UserMessages/g/List/--secret':{'UserID':'$A','Type':0,'BodyTXT':'hi'}}"), "");
    world.settle();

    // The old message arrives first and then the refusal that ends the listener. Nothing follows
    // it, so the message sent after Bala left has not leaked.
    EXPECT_EQ(heard, QStringList({"--m", cloudError::denied}));
    EXPECT_TRUE(stored("UserMessagesList/$B").isNull());
    // The entry for the group must be gone along with its share of the total; a count of zero
    // beside a leftover List would fail here.
    EXPECT_EQ(stored("UnreadMessages/$B"), js("{'Count':0}"));
}

} // namespace
} // namespace zorvik::test
