/*
 * Follows a user's record, activity and pictures from the phone that changes them to the cloud and
 * on to the profile that another phone shows. The sign-in tests cover the heartbeat and the
 * recovery of the session, the presence tests turn a stored time into the text on screen, and the
 * profile tests visit bob as alice. Names and avatars can be set both in the game and in the
 * social screens, so several tests check which source wins. Others change the user while answers
 * are still on their way.
 */
#include "platform/media/Pictures.h"
#include "social/store/OnlineStatusController.h"
#include "tests/social/SocialFixture.h"

namespace zorvik::test {
namespace {

using SocialSignIn = SocialTest;

TEST_F(SocialSignIn, KeepsTheRecordAndTheHeartbeatUntilTheLogout) {
    const auto lastActive = [&] { return stored(paths::lastActivity(alice.id)).toInteger(); };
    alice.session.values.FirstNameValue = "Alice";
    alice.session.values.LastNameValue = "De Souza";
    // The values are plain fields, so the signal has to be sent by hand for the change to be
    // noticed.
    emit alice.session.values.profileChanged();
    world.advance(600);

    // The name of the tables, so that the others find the player they met; the real one is searched apart.
    const QJsonValue record = stored(paths::user(alice.id));
    const QString userName = alice.session.values.UserNameValue;
    EXPECT_EQ(record["FullName"], userName);
    EXPECT_EQ(record["FirstName"], "Alice");
    EXPECT_EQ(record["LastName"], "De Souza");
    EXPECT_EQ(record["Phone"], alice.id);
    // Ten minutes have passed, so the time stored at sign-in would be far too old; the heartbeat
    // must have written within the last minute.
    EXPECT_LE(world.scheduler.unixMillis() - lastActive(), 60'000);

    alice.hub.USER_SETTINGS.Logout();
    world.advance(600);
    // The gap covers the whole 600 seconds since the logout, so no heartbeat was written after it.
    EXPECT_GE(world.scheduler.unixMillis() - lastActive(), 600'000);
    EXPECT_FALSE(alice.cloud.currentUser());
    EXPECT_FALSE(alice.hub.USER_PROFILE.IsLogined());
    EXPECT_TRUE(stored(paths::deviceTokens(alice.id)).isNull());
    // The logout removes the device tokens but not the record, so others can still see the name.
    EXPECT_EQ(stored(paths::fullName(alice.id)), userName);
}

TEST_F(SocialSignIn, WaitsOutAnOutageAndRenewsALostSession) {
    alice.social.user.signOut();
    alice.dialer.reachable = false;
    alice.dialer.cut();
    alice.social.user.signIn();
    // An attempt to sign in is left hanging here. It has to succeed by itself once the network is
    // back, as signIn is not called again.
    world.advance(100);
    EXPECT_FALSE(alice.social.user.isStarted());
    alice.dialer.reachable = true;
    ASSERT_TRUE(world.runUntil([&] { return alice.social.user.isStarted(); }));

    // Deleting the session goes unnoticed until the connection is cut and has to be made anew.
    world.database.run("DELETE FROM cloud_sessions");
    alice.dialer.cut();
    // The loss has to be seen first, or the wait for a signed-in alice below could pass on the old
    // state.
    ASSERT_TRUE(world.runUntil([&] { return !alice.social.user.isStarted(); }));
    EXPECT_TRUE(world.runUntil([&] { return alice.hub.USER_PROFILE.IsMine(alice.id); }));
}

using Presence = SocialTest;

TEST_F(Presence, IsToldInTheLargestWholeUnit) {
    // Silence is in milliseconds, and a negative one is a time slightly ahead of the clock. Units
    // are cut off, not rounded: 179 minutes are 2 hours and 26 hours are 1 day. With a limit of 5
    // minutes, 299'999 is still online and 300'000 no longer is.
    const struct {
        int onlineMinutes;
        qint64 silence;
        const char* text;
    } cases[] = {{5, -9000, "Online"},
                 {5, 299'999, "Online"},
                 {5, 300'000, "Active 5 minutes ago"},
                 {5, 179 * 60'000, "Active 2 hours ago"},
                 {5, 26 * 3'600'000, "Active 1 days ago"},
                 {0, 45'000, "Active 45 seconds ago"},
                 {0, 0, ""}};
    // Without a network delay the silence is still exact when it is judged; a delay of one
    // millisecond would already push 299'999 over the limit.
    alice.dialer.delay = [] { return 0.0; };
    for (const auto& [onlineMinutes, silence, text] : cases) {
        store(paths::lastActivity("71"), world.scheduler.unixMillis() - silence);
        const AppSettings settings{.ValidOnlineTimeMinute = onlineMinutes};
        OnlineStatusController status(world.scheduler, alice.social.presence, settings);
        QStringList told;
        status.CheckOnce = true;
        status.SetUser("71");
        status.SetUpdateAction([&] { told << status.GetStringLastActivity(); });
        status.StartCheck();
        world.advance(100);
        // Exactly one report in 100 seconds also shows that CheckOnce ends the polling.
        EXPECT_EQ(told, QStringList{text});
    }
}

TEST_F(Presence, RunsOnePollAndDropsAnswersAboutTheUserBefore) {
    // An activity time of one second after the epoch makes this user long offline, while bob is
    // online. A true in the list could therefore only come from bob.
    store(paths::lastActivity("71"), 1000);
    OnlineStatusController status(world.scheduler, alice.social.presence, alice.hub.APP_SETTINGS);
    QList<bool> told;
    status.SetUpdateAction([&] { told << status.IsOnline(); });
    status.SetUser(bob.id);
    status.StartCheck();
    world.advance(0.05); // Bob's activity has been asked for
    status.SetUser("71");
    status.StartCheck();
    world.advance(status.UpdateInterval + 1);
    // One report comes at once and one after UpdateInterval. A third would mean that the poll
    // started for bob was still running.
    EXPECT_EQ(told, QList<bool>({false, false}));
}

class Profile : public SocialTest {
protected:
    Profile() { alice.social.open(); }

    void visit(const QString& id) {
        alice.social.navigator.ShowAnotherUserProfile(id);
        world.settle();
    }
    void chooseAvatar(SocialPhone& phone) {
        phone.social.open();
        phone.social.myProfile.SelectPhotoFromGallery();
        world.advance(1);
    }
    // Looks only at alice's files, and gives an empty size when none is stored.
    QSize storedAvatar(ImageSize size) {
        const auto file = world.cloud.files.find(paths::avatarFile(alice.id, size));
        return file ? decodePicture(*world.cloud.files.read(file->token)).size() : QSize();
    }

    UserProfileLoader& own = alice.social.myProfile;
    UserProfileLoader& other = alice.social.anotherProfile;
};

TEST_F(Profile, OnlyAStrangerCanBeAddedAndOnlyAFriendMessagedOrPostedTo) {
    // In order: may be added, may be messaged, may be posted to. The last is turned round, because
    // its blocker is active when posting is not allowed.
    const auto offers = [&] {
        return QList<bool>{other.AddToFriendBtn.active, other.SendMessageBtn.active,
                           !other.SendPostBlocker.active};
    };
    visit(bob.id);
    EXPECT_EQ(offers(), QList<bool>({true, false, false}));
    other.AddToFriendBtn.click();
    world.settle();
    // With the request sent but not accepted, bob is neither a stranger nor a friend, so nothing
    // is offered.
    EXPECT_EQ(offers(), QList<bool>({false, false, false}));

    bob.social.friends.AcceptFriend(alice.id);
    for (int id = 101; id <= 108; ++id) {
        addUser(world, QString::number(id), "Friend");
        befriend(world, bob.id, QString::number(id));
    }
    world.settle();
    visit(bob.id);
    EXPECT_EQ(offers(), QList<bool>({false, true, true}));
    // Counts alice and the eight added above, while only six of the nine get a picture.
    EXPECT_EQ(other.FriendsCountLabel.text(), "Friends (9)");
    EXPECT_EQ(other.friendsShown(), 6);
    EXPECT_EQ(static_cast<AvatarViewController*>(other.FriendsAvatarObjects[1])->userId(), "108");

    other.FeedUploader.PostInput.edit("Hello, Bob");
    other.FeedUploader.PostBtn.click();
    world.settle();
    // The post is written to bob's wall in the cloud and shown there under the same key.
    EXPECT_EQ(stored(paths::wall(bob.id)).toObject().keys(), other.wall.keys());
    EXPECT_EQ(other.wall.loaded(), 1);
}

TEST_F(Profile, ANewAvatarIsStoredInEachSizeShownAndPosted) {
    alice.choosePicture("me.png", {2000, 1000});
    chooseAvatar(alice);
    // The longer side is brought down to the size and the ratio kept: 2000 by 1000 becomes 512 by
    // 256, and 256 by 128.
    EXPECT_EQ(storedAvatar(ImageSize::Size_512), QSize(512, 256));
    EXPECT_EQ(storedAvatar(ImageSize::Size_256), QSize(256, 128));
    EXPECT_EQ(own.ProfileImage.AvatarImage.size(), QSize(512, 256));
    EXPECT_EQ(own.wall.loaded(), 1);
    EXPECT_FALSE(alice.hub.VIEW_CONTROLLER.isLoading());
}

TEST_F(Profile, AnUnreadableAvatarIsRefused) {
    // Points the picker at source code, which cannot be decoded as a picture.
    alice.device.pickedPath = __FILE__;
    chooseAvatar(alice);
    EXPECT_EQ(alice.popup(), cannedMessage(MessageCode::FailedUploadImage, {}).Message);
    EXPECT_FALSE(alice.hub.VIEW_CONTROLLER.isLoading());
    // The refusal has to come before the post that a new avatar brings with it.
    EXPECT_TRUE(stored(paths::allPosts()).isNull());
}

TEST_F(Profile, TheAvatarChosenInTheGameIsShownUntilAnotherIsChosen) {
    const auto chooseInGame = [&](QColor colour) {
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(colour);
        bob.session.account.UpdateAvatarAPICall(bob.id, jpegBase64(picture), [](const auto&) {});
        world.settle();
    };
    // What alice sees on bob's profile, as its middle pixel; a JPEG is near enough to the colour it was.
    const auto shown = [&] {
        visit(bob.id);
        const QImage picture = other.ProfileImage.AvatarImage.image;
        const QColor middle = picture.isNull() ? QColor() : picture.pixelColor(picture.rect().center());
        for (QColor colour : {QColor(Qt::red), QColor(Qt::blue), QColor(Qt::darkCyan)}) {
            if (std::abs(middle.red() - colour.red()) + std::abs(middle.green() - colour.green()) +
                    std::abs(middle.blue() - colour.blue()) <
                40)
                return colour;
        }
        return QColor();
    };
    chooseInGame(Qt::red);
    EXPECT_EQ(shown(), QColor(Qt::red));

    // One chosen in the social screens stays through a change of names and a new sign-in.
    bob.choosePicture("bob.png", {300, 200});
    chooseAvatar(bob);
    bob.session.values.FirstNameValue = "Robert";
    emit bob.session.values.profileChanged();
    // Both the change of names and the new sign-in are chances for the game's red picture to be
    // sent again over the newer one.
    bob.social.user.signOut();
    bob.social.user.signIn();
    world.settle();
    EXPECT_EQ(shown(), QColor(Qt::darkCyan));

    // A picture chosen in the game later than the social one does replace it.
    chooseInGame(Qt::blue);
    EXPECT_EQ(shown(), QColor(Qt::blue));
}

TEST_F(Profile, NobodyIsShownUnderAnothersPictureOrName) {
    bob.choosePicture("bob.png", {300, 200});
    chooseAvatar(bob);
    visit(bob.id);
    EXPECT_FALSE(other.ProfileImage.AvatarImage.empty());
    // The flag is about alice's own picture, so loading bob's must not set it.
    EXPECT_FALSE(alice.hub.USER_PROFILE.PROFILE_IMAGE_LOADED);

    alice.social.navigator.ShowAnotherUserProfile(bob.id);
    // Follows at once, so bob's name and picture are still on their way when the profile changes
    // to a user without a record.
    alice.social.navigator.ShowAnotherUserProfile("71");
    // Watches the whole second and not just its end, so even a brief show of bob would fail.
    EXPECT_FALSE(world.runUntil(
        [&] { return !other.ProfileImage.AvatarImage.empty() || other.UserNameLabel.text() != ""; }, 1));
    EXPECT_EQ(other.wall.loaded(), 0);
}

} // namespace
} // namespace zorvik::test
