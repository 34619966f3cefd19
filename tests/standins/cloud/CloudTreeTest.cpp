/*
 * Tests the shared data tree: how values are written and queried, what is refused, which counters
 * the service keeps by itself, and how listeners and writes behave over a broken connection. Most
 * tests write through one phone and check through another or in the tree itself, so a value
 * remembered by the writing client can't pass for a stored one. Where requests have to compete,
 * several are sent before the world runs; where order matters, each is awaited.
 */
#include "tests/standins/cloud/CloudFixture.h"

namespace zorvik::test {
namespace {

using CloudTree = CloudTest;

TEST_F(CloudTree, ValuesComeBackAsWrittenAndEmptyBranchesVanish) {
    const QString value =
        "{'text':'नमस्ते', 'n':1741608000123, 'on':false, 'list':['x'], 'deep':{'er':{'a':0.5}}}";
    ASSERT_EQ(update(a, "{'Users/$A/X':" + value + "}"), "");
    EXPECT_EQ(get(b, at("Users/$A/X")).value, js(value));
    EXPECT_EQ(get(b, at("Users/$A/X/n")).text(), "1741608000123");

    // Removing the last leaf a leaves er and then deep without content, and both go with it. The
    // other change writes below on, which held false: the plain value gives way to an object with
    // the new child.
    ASSERT_EQ(update(a, "{'Users/$A/X/deep/er/a':null, 'Users/$A/X/on/below':1}"), "");
    EXPECT_FALSE(get(b, at("Users/$A/X/deep")).exists());
    EXPECT_EQ(stored("Users/$A/X/on"), js("{'below':1}"));

    // The null member is dropped rather than stored, and the timestamp marker is replaced by the
    // service's time. That time was taken slightly before the check reads the clock, hence the
    // tolerance of 20 ms.
    outcome(a, &CloudClient::set, at("Users/$A/X"),
            QJsonObject{{"at", serverTimestamp()}, {"no", QJsonValue()}});
    EXPECT_EQ(stored("Users/$A/X").toObject().keys(), QStringList{"at"});
    EXPECT_NEAR(stored("Users/$A/X/at").toDouble(), double(world.scheduler.unixMillis()), 20);
}

TEST_F(CloudTree, QueriesChooseByKeyChildAndValue) {
    // The entries differ in what N is: text in u1, u2 and u3, a number in u4, and nothing in u5,
    // which is a plain value. The Raj deeper inside u1 must not be taken for its own N, which is
    // Ravi.
    seed("{'Users/$A/Q':{'u1':{'N':'Ravi','D':{'N':'Raj'}}, 'u2':{'N':'Asha'}, 'u3':{'N':'Raj'}, "
         "'u4':{'N':7}, "
         "'u5':'Raj'}}");
    const CloudRef users = at("Users/$A/Q"), byName = users.orderByChild("N");
    const std::pair<CloudRef, QString> cases[] = {
        {users.limitToLast(2), "u4 u5"},
        {users.endAt("u3").limitToLast(2), "u2 u3"},
        {users.startAt("u3").limitToFirst(2), "u3 u4"},
        {users.startAt("u6"), ""},
        {users.limitToLast(0), ""},
        {byName.startAt("Ra").endAt("Ra\uF8FF"), "u1 u3"},
        {byName.startAt("Ra").limitToFirst(1), "u3"},
        {byName.equalTo(7), "u4"},
        {users.orderByValue().equalTo("Raj"), "u5"},
    };
    for (const auto& [query, keys] : cases) {
        const CloudResult result = get(a, query);
        EXPECT_EQ(result.error + result.value.toObject().keys().join(' '), keys);
    }
    EXPECT_FALSE(get(a, at("AllPosts").orderByChild("OwnerID")).ok()) << "no index";
}

TEST_F(CloudTree, IdsCannotLeaveTheirNodeAndGarbageDoesNoHarm) {
    for (const QString& id :
         QStringList{"", "..", "x/y", "x'; DROP TABLE cloud_nodes;--", QString(129, 'x')}) {
        // The reference is built from separate parts here. Through at() the slash in x/y would
        // simply divide the path into two valid ids.
        EXPECT_EQ(get(a, {"Users", id}).error, cloudError::malformed);
        EXPECT_EQ(outcome(a, &CloudClient::set, CloudRef{"Users", asha, id}, 1).error, cloudError::malformed);
    }
    EXPECT_EQ(update(a, "{'Users/$A/X':{'a/b':1}}"), cloudError::malformed);
    // One change lies below the other, so the result would depend on which is applied first. Such
    // an update is refused as a whole.
    EXPECT_EQ(update(a, "{'Users/$A/X':1, 'Users/$A/X/Y':2}"), cloudError::malformed);
    EXPECT_EQ(outcome(a, &CloudClient::set, at("Users/$A/X"), QString(600'000, 'x')).error,
              cloudError::tooLarge);
    for (const char* garbage : {"", "[", "{}", R"({"op":"update","changes":[3]})", R"({"op":"hello"})",
                                R"({"op":"get","path":"Users","last":-4})", R"({"op":"putFile","path":"x"})"})
        a.dialer.inject("/cloud", garbage);
    // Sent by the phone that has just delivered the garbage, so it shows that the phone is still
    // served. FullName being the sole child shows that none of the refused writes left a part
    // behind.
    EXPECT_EQ(get(a, at("Users/$A")).value, js("{'FullName':'$A'}"));
}

TEST_F(CloudTree, CountersAndFriendsFeedsFollowTheLists) {
    const QString request = "'UserRequestedFriends/$B/List/$A':%1, 'UserPendingFriends/$A/List/$B':%1";
    const QString friendship = "'UserFriends/$A/List/$B':%1, 'UserFriends/$B/List/$A':%1";
    const QString post = "{'AllPosts/%1':{'OwnerID':'$A','ToUserID':'$A'}, 'UserPosts/$A/%1':0}";
    update(a, '{' + request.arg(0) + '}');
    // Sent twice on purpose: the count follows the members of the list, not the number of writes,
    // and stays at 1.
    update(a, '{' + request.arg(0) + '}');
    EXPECT_EQ(stored("UserRequestedFriends/$B/Count"), 1);
    update(b, '{' + request.arg("null") + ',' + friendship.arg(0) + '}');
    EXPECT_EQ(stored("UserPendingFriends/$A/Count"), 0);
    EXPECT_EQ(stored("UserFriends/$A/Count"), 1);

    update(a, post.arg("--p1"));
    // Removing Count is how b marks the feed as seen, while the list stays. The posts p2 and p3
    // then count from nothing again, which gives a Count of 2 beside three list entries. Sharing
    // p3 once more adds nothing.
    update(b, "{'FriendsPosts/$B/Count':null}");
    update(a, post.arg("--p2"));
    update(a, post.arg("--p3"));
    EXPECT_TRUE(outcome(a, &CloudClient::call, "SharePostWithFriends",
                        js("{'_userId':'$A','_postId':'--p3'}").toObject())
                    .ok());
    EXPECT_EQ(stored("FriendsPosts"), js("{'$B':{'Count':2,'List':{'--p1':0,'--p2':0,'--p3':0}}}"));

    update(a, '{' + friendship.arg("null") + '}');
    // Deleted after the friendship has ended, yet both posts still leave b's feed. What remains is
    // p2, the one entry and the one counted.
    update(a, "{'AllPosts/--p1':null, 'AllPosts/--p3':null}");
    EXPECT_EQ(stored("FriendsPosts"), js("{'$B':{'Count':1,'List':{'--p2':0}}}"));
    EXPECT_EQ(stored("UserPosts/$A"), js("{'--p2':0}"));
}

TEST_F(CloudTree, TwoSendersAtOnceShareOneOrderOneInboxEntryAndTrueUnreadCounts) {
    const CloudRef list = at("UserMessages/$A-$B/List");
    QStringList seenByA, seenByB;
    const auto forA = a.cloud.onChildAdded(list, [&](const CloudResult& event) { seenByA << event.key; });
    const auto forB = b.cloud.onChildAdded(list, [&](const CloudResult& event) { seenByB << event.key; });
    // The world doesn't run inside the loop, so the messages of both phones are under way
    // together. Every fourth is from a, which makes 10 from a and 30 from b.
    for (int i = 0; i < 40; ++i) {
        CloudClient& sender = (i % 4 == 0 ? a : b).cloud;
        sender.push(list, QJsonObject{{"UserID", sender.userId()}, {"Type", 0}, {"BodyTXT", "hi"}});
        sender.push(at("UserMessagesList/$A"), named("$A-$B"));
    }
    world.settle();

    EXPECT_EQ(seenByA.size(), 40);
    EXPECT_EQ(seenByA, seenByB);
    // keys() is sorted, so this also shows that the keys given out by push sort in the order in
    // which the messages were reported.
    EXPECT_EQ(seenByA, world.cloud.tree.read(list).toObject().keys());
    EXPECT_EQ(stored("UserMessagesList/$A").toObject().size(), 1);
    EXPECT_EQ(stored("UnreadMessages/$A"), js("{'Count':30,'List':{'$A-$B':30}}"));
    // Taking away the chat's entry takes its 30 off the user's total as well, and the emptied list
    // vanishes. The other user's 10 stay.
    update(a, "{'UnreadMessages/$A/List/$A-$B':null}");
    EXPECT_EQ(stored("UnreadMessages"), js("{'$A':{'Count':0},'$B':{'Count':10,'List':{'$A-$B':10}}}"));
}

TEST_F(CloudTree, SimultaneousTransactionsBothTakeEffect) {
    seed("{'UserMessagesGroups/g':{'ChatID':'g','Type':2,'Users':['$A','$B']}}");
    for (const auto& [phone, newcomer] : {std::pair{&a, "x"}, std::pair{&b, "y"}}) {
        // Builds on the value handed in and not on one read earlier, so the function still gives
        // the right result when it is run again on a newer value. A fixed list of users would wipe
        // out the other phone's newcomer.
        phone->cloud.transact(at("UserMessagesGroups/g"), [newcomer = newcomer](const QJsonValue& current) {
            QJsonObject group = current.toObject();
            group["Users"] = group["Users"].toArray() << newcomer;
            return std::optional<QJsonValue>(group);
        });
    }
    world.settle();
    EXPECT_EQ(stored("UserMessagesGroups/g/Users"), js("['$A','$B','x','y']"));
}

TEST_F(CloudTree, ListenersMissNothingAndRepeatNothingOverADrop) {
    seed("{'AllPosts/--p1/n':1, 'AllPosts/--p2/n':1}");
    QStringList added, names, unchanged;
    // The returned handle keeps the listener alive. This one isn't const because the test ends the
    // listener later by assigning an empty handle.
    auto children =
        a.cloud.onChildAdded(at("AllPosts").limitToLast(1), [&](const auto& event) { added << event.key; });
    const auto name =
        a.cloud.onValue(at("Users/$B/FullName"), [&](const auto& event) { names << event.text(); });
    const auto other =
        a.cloud.onValue(at("Users/$C/X"), [&](const auto& event) { unchanged << event.text(); });
    world.settle();
    seed("{'AllPosts/p5/n':1, 'AllPosts/--p2/n':2}");
    world.settle();

    // Made unreachable before the cut, so that the phone can't connect again until the writes
    // below are done.
    a.dialer.reachable = false;
    seed("{'AllPosts/p6/n':1}"); // lost on the way
    a.dialer.cut();
    seed("{'AllPosts/--p3/n':1, 'AllPosts/p7/n':1, 'Users/$B/FullName':'Bala'}");
    world.advance(30);
    a.dialer.reachable = true;
    world.advance(10);

    // The query asks for the last one, so p1 is never reported and p5 enters when it becomes the
    // last. After the drop everything new is reported in key order, beyond the limit of one,
    // including --p3, which sorts before p5. Neither --p2 nor p5 comes twice.
    EXPECT_EQ(added, QStringList({"--p2", "p5", "--p3", "p6", "p7"}));
    EXPECT_EQ(names, QStringList({bala, "Bala"}));
    // The single call is the first report, of a value that doesn't exist. Connecting again must
    // not repeat it, as nothing has changed.
    EXPECT_EQ(unchanged.size(), 1);

    seed("{'AllPosts/p8/n':1}");
    // Dropped after p8 was written but before the world runs, so a report may be on its way. It
    // must not arrive any more, and the service has to forget the listener, leaving the two for
    // name and other.
    children = {};
    world.settle();
    EXPECT_EQ(added.size(), 5);
    EXPECT_EQ(world.cloud.tree.listenerCount(), 2);
}

TEST_F(CloudTree, AWriteWaitsOutAShortOutageAndFailsInALongOne) {
    a.dialer.cut();
    world.advance(0.1);
    EXPECT_EQ(update(a, "{'Users/$A/X':1}"), "");

    a.dialer.reachable = false;
    // Being unreachable rules out a new connection, and silence mutes the present one, so the
    // phone has to find out by itself that nobody answers.
    a.dialer.silence();
    EXPECT_EQ(update(a, "{'Users/$A/X':2}"), cloudError::offline);
    EXPECT_EQ(update(a, "{'Users/$A/X':3}"), cloudError::offline);
    a.dialer.reachable = true;
    EXPECT_EQ(get(a, at("Users/$A/X")).value, 1) << "a write reported as failed is never sent later";
}

} // namespace
} // namespace zorvik::test
