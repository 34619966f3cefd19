/*
 * Calls store operations directly from alice's or bob's phone and checks the answers against the
 * cloud. Each goes through ask, which turns the callback into an optional, so a test can tell a
 * negative answer from silence.
 */
#include "tests/social/SocialFixture.h"

namespace zorvik::test {
namespace {

// The store operations that no screen exercises.
class Stores : public SocialTest {
protected:
    /// What the operation calls back with; nothing when it stays silent.
    template <class Result, class Store, class Operation, class... Arguments>
    std::optional<Result> ask(Store& store, Operation operation, Arguments... arguments) {
        // The callback writes into this local, so the world is settled before it is returned. If
        // an operation answers more than once, the last answer counts.
        std::optional<Result> answer;
        (store.*operation)(arguments..., [&](const Result& result) { answer = result; });
        world.settle();
        return answer;
    }

    Social& social = alice.social;
};

TEST_F(Stores, UserRecordsAreReadByAllAndWrittenByTheirOwner) {
    const User read = ask<User>(social.users, &UserStore::GetUserData, bob.id).value();
    EXPECT_EQ(read.FullName, "bob");
    EXPECT_EQ(read.LastActivity.toLongLong(), stored(paths::lastActivity(bob.id)).toInteger());
    // A user without a record still gets an answer, an empty User, where silence would make
    // value() throw.
    EXPECT_EQ(ask<User>(social.users, &UserStore::GetUserData, "71").value().UserID, "");

    // alice may read bob's record but not write it; the same record goes through from bob's own
    // phone.
    EXPECT_EQ(ask<SetUserDataMessage>(social.users, &UserStore::SetUserData, read).value().ErrorMessage,
              "Set User Data encountered an error: Permission denied");
    EXPECT_EQ(ask<SetUserDataMessage>(bob.social.users, &UserStore::SetUserData, read).value().UserID,
              bob.id);
    EXPECT_EQ(ask<QStringList>(social.users, &UserStore::GetUserDeviceTokes, alice.id).value().size(), 1);
    // Another user's device tokens bring no callback at all, rather than an empty list.
    EXPECT_FALSE(ask<QStringList>(social.users, &UserStore::GetUserDeviceTokes, bob.id));
}

TEST_F(Stores, MembershipLikersAndServerTime) {
    EXPECT_EQ(ask<bool>(social.friends, &FriendStore::CanAddToFriend, bob.id), true);
    bob.social.friends.AddToFriends(alice.id);
    world.settle();
    // bob's open request is enough to stop alice from sending one, though they are not friends
    // until she accepts.
    EXPECT_EQ(ask<bool>(social.friends, &FriendStore::CanAddToFriend, bob.id), false);
    EXPECT_EQ(ask<bool>(social.friends, &FriendStore::IsInFriendsList, bob.id), false);
    social.friends.AcceptFriend(bob.id);
    EXPECT_EQ(ask<bool>(social.friends, &FriendStore::IsInFriendsList, bob.id), true);

    EXPECT_EQ(ask<bool>(social.feed, &FeedStore::LikPost, "gone"), false);
    // Without likes there is silence, not a "0".
    EXPECT_FALSE(ask<QString>(social.feed, &FeedStore::GetPostLikesCount, "p"));
    for (const QString& id : {bob.id, QString("71")})
        store(paths::likes("p").entry(id), 0);
    EXPECT_EQ(ask<QString>(social.feed, &FeedStore::GetPostLikesCount, "p"), "2");
    // Both likes are counted, but "71" has no user record and so is left out of the list of users.
    EXPECT_EQ(ask<QList<User>>(social.feed, &FeedStore::GetUsersWhoLikePost, "p").value().size(), 1);

    const qint64 asked = world.scheduler.unixMillis();
    const auto time = ask<CallbackGetServerTimestamp>(social.presence, &PresenceStore::GetServerTime);
    // The 50 milliseconds leave room for the time the request takes.
    EXPECT_NEAR(time.value().Data.toDouble(), double(asked), 50);
}

TEST_F(Stores, AFileNameCannotLeadIntoAnotherFolder) {
    const auto uploads = [&](const QString& name) {
        const FileUploadRequset request{"bytes", FeedType::Text, name};
        return ask<FileUploadCallback>(social.feed, &FeedStore::UploadFile, request).value().IsSuccess;
    };
    // The upload has to come first, as the right side looks for the file it stores.
    EXPECT_TRUE(uploads("note.txt") && world.cloud.files.find("note.txt"));
    EXPECT_FALSE(uploads("Feeds/Image/note.txt"));
}

} // namespace
} // namespace zorvik::test
