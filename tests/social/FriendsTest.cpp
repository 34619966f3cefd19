/*
 * Drives the people page on simulated phones and compares what its rows show, down to the visible
 * buttons, with the friendships that the cloud should hold. One phone presses a button, simulated
 * time runs, and the other phone's open list must have followed without being reloaded by hand.
 * Other tests call the friends service directly, search over damaged user records, or page through
 * a long list. The row helpers turn a list into short texts such as "bob/Add".
 */
#include "social/people/UserViewController.h"
#include "tests/social/SocialFixture.h"

namespace zorvik::test {
namespace {

using testing::ElementsAre;

class Friends : public SocialTest {
protected:
    static QList<UserViewController*> rows(PagedLoader& loader) {
        return loader.ScrollView.shownRows<UserViewController>();
    }
    static QList<UserViewController*> rows(SocialPhone& phone) {
        return rows(phone.social.people.UserLoader);
    }

    /// Each row as its name and the buttons that it shows.
    static QStringList listed(SocialPhone& phone) {
        QStringList lines;
        for (UserViewController* row : rows(phone)) {
            lines << row->FullNameLabel.text();
            // Hidden buttons add nothing, so a line proves which buttons are missing as well as
            // which are shown: "alice/Accept/Decline" means these two and no others.
            for (const Button* button : row->findChildren<Button*>())
                lines.last() += button->active ? '/' + button->text() : "";
        }
        return lines;
    }

    QStringList search(SocialPhone& phone, const QString& text) {
        phone.social.tabs.ShowFriends();
        phone.social.people.OnSearch();
        // The page must be in search mode before the text is entered. The second that follows
        // gives the search time to run and its rows time to load.
        phone.social.people.UserLoader.SearchInput.edit(text);
        world.advance(1);
        return listed(phone);
    }

    void press(Button& button) {
        button.click();
        world.settle();
    }
};

TEST_F(Friends, ARequestIsSentWithdrawnDeclinedAcceptedAndTheFriendshipEnded) {
    // Bob has his requests on screen before alice asks, so his list has to change live.
    bob.social.tabs.ShowFriends();
    bob.social.people.OnRequest();
    ASSERT_THAT(search(alice, "bo"), ElementsAre("bob/Add"));
    // This one row is used throughout, so its buttons must follow the state of the friendship in
    // place.
    UserViewController& bobsRow = *rows(alice).first();

    press(bobsRow.AddToFriendBtn);
    EXPECT_THAT(listed(alice), ElementsAre("bob/Cancel"));
    ASSERT_THAT(listed(bob), ElementsAre("alice/Accept/Decline"));
    EXPECT_THAT(bob.device.notifications, ElementsAre("alice: Wants to be your friend"));
    EXPECT_EQ(alice.social.people.PendingCountLabel.text(), "1");
    EXPECT_EQ(bob.social.people.RequestCountLabel.text(), "1");

    // On the sender's side this button reads "Cancel" and withdraws the request; on bob's side
    // below it declines it.
    press(bobsRow.DeclineFriendBtn);
    EXPECT_THAT(listed(bob), ElementsAre());
    press(bobsRow.AddToFriendBtn);
    press(rows(bob).first()->DeclineFriendBtn);
    ASSERT_THAT(listed(alice), ElementsAre("bob/Add"));

    press(bobsRow.AddToFriendBtn);
    press(rows(bob).first()->AcceptFriendBtn);
    bob.social.people.OnFriends();
    world.settle();
    EXPECT_THAT(listed(bob), ElementsAre("alice/Remove friend"));
    // No request and one friend: the two labels "0" and "1" join to "01".
    EXPECT_EQ(bob.social.people.RequestCountLabel.text() + bob.social.people.FriendsCountLabel.text(), "01");

    press(bobsRow.RemoveFriendBtn);
    EXPECT_THAT(listed(bob), ElementsAre());
    EXPECT_FALSE(bob.social.people.UserLoader.ScrollView.IsScrollBlocked());
}

TEST_F(Friends, AFailedChangeIsNotReportedAndLeavesNothing) {
    int reported = 0;
    alice.social.friends.AcceptFriend(bob.id, [&] { ++reported; }); // he never asked
    world.settle();
    alice.social.friends.AddToFriends(bob.id, [&] { ++reported; });
    // Cut before any time has passed, so the request cannot have been stored. The five seconds
    // that follow would reveal a late write or a late report.
    alice.dialer.cut();
    world.advance(5);

    EXPECT_EQ(reported, 0);
    EXPECT_THAT(bob.device.notifications, ElementsAre());
    for (const char* root : {"UserFriends", "UserRequestedFriends", "UserPendingFriends"})
        EXPECT_TRUE(stored({root}).isNull()) << root;
}

TEST_F(Friends, SearchFindsEachOtherPersonOnceAndSkipsBrokenRecords) {
    // This record matches "an" by full, first and last name and must still give one row. Its
    // UserID names bob, but the key 71 decides who the row stands for.
    store(paths::user("71"),
          QJsonObject{
              {"FullName", "Anil Rao"}, {"FirstName", "Anil"}, {"LastName", "Rao"}, {"UserID", bob.id}});
    store(paths::user("72"), QJsonObject{{"FullName", "Uma Anand"}, {"LastName", "Anand"}});
    // The name matches, but the picture address is an object instead of a text, so the record is
    // skipped without spoiling the rest.
    store(paths::user("73"), QJsonObject{{"FullName", "Anon"}, {"ImageUrl", QJsonObject{{"not", "text"}}}});

    EXPECT_THAT(search(alice, "an"), ElementsAre("Anil Rao/Add", "Uma Anand/Add"));
    EXPECT_EQ(rows(alice).first()->userId(), "71") << "the record claims to be Bob's";
    EXPECT_THAT(search(alice, bob.id), ElementsAre("bob/Add"));
    EXPECT_THAT(search(alice, bob.id.left(5)), ElementsAre()) << "a part of a number finds nobody";
    EXPECT_THAT(search(alice, " "), ElementsAre());
    EXPECT_FALSE(alice.social.people.UserLoader.ScrollView.IsScrollBlocked());
}

TEST_F(Friends, ALongListIsPagedToItsEndAndBack) {
    QStringList ids;
    // Creates 140 down to 101, which is also the order in which the list must show them.
    for (int id = 140; id > 100; --id) {
        ids << QString::number(id);
        addUser(world, ids.last(), "Friend " + ids.last());
        befriend(world, bob.id, ids.last());
    }
    alice.social.open();
    alice.social.navigator.ShowUserFriend(bob.id);
    FriendsListLoader& loader = alice.social.userFriends.loader;
    for (const bool forward : {true, false}) {
        for (int page = 0; page < 10; ++page) {
            // Waits before each turn, so the first load and the previous page are in place when
            // the next is asked for.
            world.settle();
            loader.AutoLoadContent(forward);
        }
        world.settle();
        QStringList shown;
        for (const UserViewController* row : rows(loader))
            shown << row->userId();
        EXPECT_EQ(shown, forward ? ids.last(loader.poolSize) : ids.first(loader.poolSize));
    }
    EXPECT_EQ(alice.social.userFriends.UsernameLabel.text(), "bob");
}

} // namespace
} // namespace zorvik::test
