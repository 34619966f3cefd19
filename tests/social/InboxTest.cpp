/*
 * Drives the chat list, the group form and the friend picker on alice's phone, and checks both her
 * screens and what the cloud then holds. bob and carol act from phones of their own, so a test can
 * follow a message or a change of members from one phone through the shared world to another.
 * Answers take time on the world's clock, so the world is settled before a result from the cloud
 * is read. Lists show only a window of their records, which is why walk pages through them and
 * joins the names.
 */
#include "social/chat/MessageListViewController.h"
#include "social/chat/SelectUserViewController.h"
#include "tests/social/ChatFixture.h"

namespace zorvik::test {
namespace {

class Inbox : public ChatTest {
protected:
    static QStringList names(const PagedLoader& loader) {
        QStringList list;
        for (const PersonRow* row : loader.ScrollView.shownRows<PersonRow>())
            list << row->FullNameLabel.text();
        return list;
    }

    /// Pages on until nothing more comes, and gives every name in the order of the whole list.
    QStringList walk(PagedLoader& loader, bool forward) {
        QStringList all = names(loader);
        // Starting from -1 forces a first request. After that exchange hands back the count from
        // before the last request, so the loop ends once a request leaves loaded() unchanged.
        for (int before = -1; std::exchange(before, loader.loaded()) != loader.loaded();) {
            loader.AutoLoadContent(forward);
            world.settle();
            const int moved = qAbs(loader.loaded() - before);
            // Rows that came in going forward are the last ones shown, and going back the first.
            // If loaded() goes from 10 to 13, the last three names are added; if nothing moved,
            // none are.
            all = forward ? all + names(loader).last(moved) : names(loader).first(moved) + all;
        }
        return all;
    }

    // The name has to be among the rows shown now, since indexOf gives -1 for one that is not and
    // at() needs a valid index.
    void pick(const QString& name) {
        picker.ScrollView.shownRows<SelectUserViewController>()
            .at(names(picker).indexOf(name))
            ->SelectToggle.click();
    }

    void apply() {
        picker.ApplyBtn.click();
        world.settle();
    }

    MessageListLoader& inbox = alice.social.inbox.loader;
    SelectFromFriendsLoader& picker = alice.social.groups.picker;
    MessagesDataLoader& conversation = alice.social.conversation;
};

TEST_F(Inbox, TheLatestChatRisesToTheTopWithItsUnreadCount) {
    alice.social.tabs.ShowMessanging();
    open(bob, alice.id);
    say(bob, "one");
    open(carol, makeGroup("Trip", {alice.id, carol.id}));
    EXPECT_EQ(names(inbox), (QStringList{"Trip", "bob"}));

    say(bob, "two", 0);
    say(carol, "hi", 0.015);
    say(bob, "three");
    ASSERT_EQ(names(inbox), (QStringList{"bob", "Trip"}));
    MessageListViewController* top = inbox.ScrollView.shownRows<MessageListViewController>().first();
    // All three of bob's messages count, "one" included, because alice has not opened the chat
    // yet.
    EXPECT_EQ(top->UnreadLabel.text(), "3");
    EXPECT_EQ(top->LastMessageLabel.text(), "three");
    EXPECT_TRUE(top->online);

    top->NavigateToMessaning();
    world.settle();
    EXPECT_EQ(shown(alice).size(), 3);
    alice.social.navigator.back();
    world.settle();
    EXPECT_FALSE(inbox.ScrollView.shownRows<MessageListViewController>().first()->UnreadLabel.active);
    // Reading bob's chat clears only its own unread mark; carol's "hi" in Trip is still waiting.
    EXPECT_EQ(alice.social.tabs.UnreadCountLabel.text(), "1");
}

TEST_F(Inbox, PagesBeyondItsPoolAndLeavesOutChatsWithoutARecord) {
    QStringList expected;
    // Groups 0, 8, 16, 24 and 32 are each followed by five inbox entries that lead to no chat, 25
    // in all, so paging must get past whole runs of them without taking the list for ended.
    for (int i = 0; i < 33; ++i) {
        expected.prepend(makeGroup(QString("group %1").arg(i), {alice.id}).ChatName);
        for (int lost = 0; lost < (i % 8 == 0 ? 5 : 0); ++lost)
            store(paths::inbox(alice.id).child(world.cloud.tree.newKey()), world.random.guid());
    }
    // This group has a record but is kept out of expected, so an entry is also skipped for its
    // Type.
    store(paths::chatInfo(makeGroup("of no known kind", {alice.id}).ChatID).child("Type"), 7);
    alice.social.tabs.ShowMessanging();
    world.settle();
    EXPECT_EQ(walk(inbox, true), expected);
    EXPECT_EQ(walk(inbox, false), expected);
}

TEST_F(Inbox, AGroupNeedsANameAndMembers) {
    alice.social.tabs.ShowMessanging();
    alice.social.navigator.ShowAddNewChat();
    world.settle();
    Input& name = alice.social.groups.ChatNameInput;
    const auto expectRefusal = [&](const QString& text) {
        EXPECT_EQ(alice.popup(), text);
        EXPECT_TRUE(alice.social.groups.inSight());
        alice.hub.VIEW_CONTROLLER.HidePopupMessage();
    };
    name.edit("Trip");
    apply();
    expectRefusal("Not all fields are filled");
    // Three clicks switch bob on, off and on again. He ends up picked after carol, which is why
    // the members are later expected as carol, bob, alice.
    for (const char* person : {"bob", "carol", "bob", "bob"})
        pick(person);
    name.edit(" ");
    apply();
    expectRefusal("Not all fields are filled");

    name.edit("Trip");
    picker.ApplyBtn.click();
    // The line drops before the clock has moved, so the request can get no answer. The name and
    // the picks must survive the refusal, as the next press relies on them.
    alice.dialer.cut();
    world.advance(10);
    expectRefusal("Failed to add new chat");

    picker.ApplyBtn.click();
    apply();
    // A single group also shows that the failed attempt left none behind.
    ASSERT_EQ(inboxOf(bob).size(), 1) << "a double press makes one group";
    EXPECT_EQ(membersOf(inboxOf(bob).first()), (QStringList{carol.id, bob.id, alice.id}));
    EXPECT_EQ(conversation.UsernameLabel.text(), "Trip");
    EXPECT_EQ(conversation.ActivityLabel.text(), "3 Members");
    alice.social.navigator.back();
    EXPECT_TRUE(alice.social.inbox.inSight());
}

TEST_F(Inbox, ANewcomerGetsTheMessagesOfMembersWhoHadTheGroupOpen) {
    const MessageGroupInfo group = makeGroup("Trip", {alice.id, bob.id});
    // bob opens the group before carol joins, so his open screen has to learn of her for his next
    // message to reach her.
    open(bob, group);
    open(alice, group);
    conversation.OnAddMembers();
    world.settle();
    ASSERT_EQ(names(picker), QStringList{"carol"});
    pick("carol");
    apply();
    EXPECT_TRUE(conversation.inSight());
    EXPECT_EQ(bob.social.conversation.ActivityLabel.text(), "3 Members");
    say(bob, "welcome");
    EXPECT_EQ(carol.device.notifications, QStringList{"Trip: welcome"});
    EXPECT_EQ(inboxOf(carol), QStringList{group.ChatID});
}

TEST_F(Inbox, WhoLeavesAGroupCanNoLongerReadIt) {
    const MessageGroupInfo group = makeGroup("Trip", {alice.id, bob.id});
    open(bob, group);
    say(bob, "before");
    open(alice, group);
    conversation.OnLeaveGroup();
    world.settle();
    EXPECT_TRUE(alice.social.inbox.inSight());

    say(bob, "after");
    EXPECT_EQ(bob.social.conversation.ActivityLabel.text(), "1 Members");
    EXPECT_TRUE(inboxOf(alice).isEmpty());
    EXPECT_FALSE(alice.social.tabs.UnreadCountLabel.active);
    // Opens the group without going through the inbox. Even "before", sent while alice was a
    // member, must not come back.
    open(alice, group);
    EXPECT_EQ(shown(alice), QStringList());
}

TEST_F(Inbox, ThePickerPagesThroughMembersAndPastThem) {
    // The members are the first page and more of the friends list, with a second run further down.
    QStringList members{alice.id}, memberNames{"alice"}, others{"carol", "bob"};
    for (int i = 0; i < 60; ++i) {
        const QString id = QString::number(9100000000 + i), name = QString("friend %1").arg(i);
        addUser(world, id, name);
        befriend(world, alice.id, id);
        // Members are friends 59 to 35, then 8 to 3, then alice, 32 in all. The others are friends
        // 34 to 9, then 2 to 0, carol and bob, 31 in all. Prepending puts the latest friend first,
        // as the picker lists them.
        const bool isMember = i >= 35 || (i >= 3 && i < 9);
        (isMember ? memberNames : others).prepend(name);
        if (isMember)
            members << id;
    }
    open(alice, makeGroup("Club", members));

    conversation.OnShowMembers();
    world.settle();
    EXPECT_FALSE(picker.ApplyBtn.active);
    EXPECT_FALSE(picker.ScrollView.shownRows<SelectUserViewController>().first()->SelectToggle.active);
    EXPECT_EQ(walk(picker, true), memberNames);
    EXPECT_EQ(walk(picker, false), memberNames);

    alice.social.groups.CloseAddWindow();
    conversation.OnAddMembers();
    world.settle();
    pick(others.first());
    EXPECT_EQ(walk(picker, true), others);
    EXPECT_EQ(walk(picker, false), others);
    const auto rows = picker.ScrollView.shownRows<SelectUserViewController>();
    EXPECT_TRUE(rows[0]->SelectToggle.isOn && !rows[1]->SelectToggle.isOn) << "a pick outlasts its row";
}

} // namespace
} // namespace zorvik::test
