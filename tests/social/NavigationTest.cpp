/*
 * Checks how the tabs, the back steps and the avatar widget behave when screens change faster or
 * in another order than the cloud answers. Counters are written straight into the cloud tree and
 * read back from the labels. The number of listeners on that tree, taken before a step and
 * compared after it, shows whether a screen left something behind.
 */
#include "platform/media/Pictures.h"
#include "tests/social/ChatFixture.h"

namespace zorvik::test {
namespace {

using Navigation = ChatTest;

TEST_F(Navigation, BadgesFollowTheirCountersWhileSignedIn) {
    NavigationController& tabs = alice.social.tabs;
    const int listeners = world.cloud.tree.listenerCount();
    // Signing in has already put the listeners in place, so this second call must add none; the
    // count is compared after the loop.
    tabs.AddListeners();
    const std::pair<Label*, CloudRef> badges[] = {
        {&tabs.FriendCountLabel, paths::requestsReceived(alice.id).count()},
        {&tabs.UnreadCountLabel, paths::unread(alice.id).count()},
        {&tabs.FriendFeedCountLabel, paths::friendsPosts(alice.id).count()},
    };
    for (const auto& [label, counter] : badges) {
        // The text follows the counter even at 0, when the badge is hidden. Ending on 3 leaves
        // every badge lit for the steps below.
        for (int count : {2, 0, 3}) {
            store(counter, count);
            world.settle();
            EXPECT_EQ(label->active, count > 0);
            EXPECT_EQ(label->text(), QString::number(count));
        }
    }
    EXPECT_EQ(world.cloud.tree.listenerCount(), listeners);

    tabs.ShowFriendsNews();
    world.settle();
    EXPECT_FALSE(tabs.FriendFeedCountLabel.active);
    EXPECT_EQ(tabs.FriendFeedCountLabel.text(), "0");
    alice.social.user.signOut();
    // The unread counter in the cloud still holds 3, so the badge goes out because of the logout
    // and not because of a new count.
    EXPECT_FALSE(tabs.UnreadCountLabel.active || alice.social.navigator.isOpen());
}

TEST_F(Navigation, HomeTurnsTheScreenBackAndLeavesNothingListening) {
    Social& social = alice.social;
    const MessageGroupInfo group = makeGroup("Trip", {alice.id, bob.id});
    // Taken before the social screens open, so it holds what stays attached without them.
    const int listeners = world.cloud.tree.listenerCount();
    alice.device.setOrientation(Orientation::Landscape);
    social.open();
    EXPECT_EQ(alice.device.orientation(), Orientation::Portrait);
    social.tabs.ShowMessanging();
    world.settle();
    open(alice, group);
    EXPECT_FALSE(social.navigator.isNavigationPanel());

    social.tabs.ShowHomePage();
    world.settle();
    EXPECT_EQ(alice.device.orientation(), Orientation::Landscape);
    EXPECT_EQ(world.cloud.tree.listenerCount(), listeners);

    social.open();
    EXPECT_TRUE(social.inbox.inSight());
    EXPECT_EQ(social.tabs.highlight(), 5);
    alice.scenes.LoadScene(SceneId::Lobby);
    world.settle();
    alice.scenes.LoadScene(SceneId::Table);
    world.settle();
    EXPECT_FALSE(social.navigator.isOpen());
}

TEST_F(Navigation, BackReturnsToWhatAScreenShowedBeforeItWasLentOut) {
    Social& social = alice.social;
    open(alice, makeGroup("Trip", {alice.id, bob.id}));
    social.conversation.OnShowMembers();
    // The one conversation screen now shows bob while Trip still waits further back, so each step
    // back has to restore the chat as well as the screen.
    open(alice, bob.id);
    EXPECT_EQ(social.conversation.UsernameLabel.text(), "bob");

    EXPECT_TRUE(social.navigator.back());
    EXPECT_TRUE(social.groups.inSight());
    EXPECT_TRUE(social.navigator.back());
    EXPECT_EQ(social.conversation.UsernameLabel.text(), "Trip");
    EXPECT_TRUE(social.navigator.back());
    EXPECT_FALSE(social.navigator.back());
    EXPECT_TRUE(social.navigator.isNavigationPanel());
}

using Avatars = SocialTest;

TEST_F(Avatars, ALateAnswerNeverPutsSomebodyUnderAnothersPicture) {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    bob.social.users.UploadAvatar({encodeJpeg(picture), bob.id, ImageSize::Size_256}, [](const auto&) {});
    world.settle();

    AvatarViewController widget(alice.social.services);
    // The uncached round goes first, because the file that the cached round leaves on the phone
    // would spoil its count of 0.
    for (bool cached : {false, true}) {
        widget.SetCacheTexture(cached);
        for (double headStart : {0.0, 0.025}) { // before the address has come, and before the picture has
            widget.LoadAvatar(bob.id);
            world.advance(headStart);
            // alice has no picture, so the widget must end up empty although bob's answers were
            // still on their way.
            widget.LoadAvatar(alice.id);
            world.settle();
            EXPECT_TRUE(widget.AvatarImage.empty());
        }
        widget.LoadAvatar(bob.id);
        world.settle();
        EXPECT_EQ(widget.AvatarImage.size(), picture.size());
        EXPECT_EQ(QDir(alice.device.persistentDataPath()).entryList(QDir::Files).size(), cached ? 1 : 0);
    }
}

} // namespace
} // namespace zorvik::test
