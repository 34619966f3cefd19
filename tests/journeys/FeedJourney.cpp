/*
 * Plays the social pages with real services, from posting and befriending to liking, deleting and
 * scrolling. The first test runs two apps side by side, and a step in one is confirmed by waiting
 * for its effect in the other; those waits are what keeps the two in step. The second test stores
 * forty posts directly through the feed object and then travels the list with the wheel. Posts and
 * people are looked up by names built from their text or user name, with a slash leading to a part
 * inside them.
 */
#include "platform/media/Pictures.h"
#include "social/feed/FeedViewController.h"
#include "tests/driver/SocialSteps.h"
#include "tests/support/SampleVideo.h"

namespace zorvik::test {
namespace {

class FeedJourney : public testing::Test {
protected:
    FeedJourney() { asha.click("SocialButton"); }

    /// Without the notification that may lie over the page's head.
    static void shot(SocialApp& app, const QString& name) {
        app.device().notices.notification.active = false;
        app.shot(name);
    }

    static void confirmPosted(SocialApp& app) {
        // The message is closed so that a later wait for the same text cannot be met by an earlier
        // post.
        app.waitForText("Post add success");
        app.click("CloseWindow");
    }

    void postMedia(const QString& button, const QString& file, const QString& text) {
        asha.click(button);
        asha.chooseFile(file);
        asha.type("CaptionInput", text);
        shot(asha, "feed-preview-" + button);
        asha.click("startPost");
        confirmPosted(asha);
    }

    void makeFriends(SocialApp& bala);

    ServicesProcess services;
    SocialApp asha{services, "9000000001", "asha"};
};

// Needs both users signed in and not yet friends. Bala sends the request, asha accepts it, and the
// method returns once bala's own page shows the friendship, so posts made afterwards count as
// posts by a friend.
void FeedJourney::makeFriends(SocialApp& bala) {
    bala.click("SocialButton");
    bala.click("tabFriends");
    bala.waitForText("No friends yet");
    shot(bala, "people-empty");
    bala.click("Search");
    bala.type("SearchInput", "As");
    bala.waitFor("person asha/AddToFriendBtn");
    shot(bala, "people-search");
    bala.click("person asha");
    bala.waitFor("SendPostBlocker");
    bala.waitFor("AddToFriendBtn");
    shot(bala, "profile-stranger");
    // Leaves the profile and returns to the search results, where the button in asha's row is
    // used.
    bala.press(Qt::Key_Escape);
    bala.click("person asha/AddToFriendBtn");
    bala.click("Pending");
    bala.waitForText("Request sent");
    shot(bala, "people-pending");

    // One waiting request gives the label "1"; it disappears once the request is accepted.
    asha.waitForLabel("FriendCountLabel", "1");
    EXPECT_EQ(asha.device().notices.notificationText.text(), "Wants to be your friend");
    asha.click("tabFriends");
    asha.click("Requests");
    asha.waitFor("person bala/AcceptFriendBtn");
    shot(asha, "people-requests");
    asha.click("person bala/AcceptFriendBtn");
    asha.waitUntilGone("FriendCountLabel");
    bala.waitForText("Nothing pending");
    bala.waitForText("Friends 1");
}

TEST_F(FeedJourney, TwoUsersBecomeFriendsAndSharePosts) {
    asha.waitForText("No posts yet");
    shot(asha, "profile-new");
    const QString portrait = asha.profileDir() + "/portrait.jpg";
    ASSERT_TRUE(builtInAvatar(4, 600).save(portrait));
    asha.click("changeAvatar");
    shot(asha, "profile-avatar-menu");
    asha.click("avatarFromGallery");
    asha.chooseFile(portrait);
    confirmPosted(asha);

    SocialApp bala{services, "9000000002", "bala"};
    makeFriends(bala);

    // The tags are part of the text the post is later looked up by, so they must come through as
    // typed.
    const QString words = "Three aces, <b>twice</b> in one evening. Who is at the table tomorrow?";
    asha.click("tabProfile");
    asha.type("PostInput", words);
    asha.click("PostBtn");
    confirmPosted(asha);
    postMedia("postPicture", sunsetFile(asha.profileDir()), "Sunset");
    const SampleVideo clip({640, 360}, 40);
    postMedia("postVideo", clip.path(), "Clip");
    asha.waitFor("post Clip/PlayBtn", 90);
    shot(asha, "profile-own");

    // The three are the text, the picture and the video, all posted after the two became friends.
    bala.waitForLabel("FriendFeedCountLabel", "3");
    bala.click("tabFeed");
    bala.waitUntilGone("FriendFeedCountLabel");
    bala.waitFor("post " + words);
    bala.waitFor("post Clip/PlayBtn");
    shot(bala, "feed-friends");
    // Clip was posted last and is expected in the first row shown. The reference is kept so that
    // its state can still be read after scrolling.
    PostVideo& video =
        bala.social().friendsNews.loader.ScrollView.shownRows<FeedViewController>().first()->video;
    // The image is taken before the click in the first round, so that round proves that playback
    // replaces the still picture. The next two prove that it keeps moving.
    for (int frame = 0; frame < 3; ++frame) {
        const QImage before = video.VideoBody.image;
        if (frame == 0)
            bala.click("post Clip/video");
        bala.waitUntil("the next frame", [&] { return video.VideoBody.image() != before; });
    }
    shot(bala, "feed-video-playing");

    bala.click("post Sunset/like");
    asha.waitForLabel("post Sunset/LikesCountBody", "1");
    bala.scroll("posts", 30);
    bala.waitUntil(
        "the video to pause out of sight", [&] { return !video.playing; }, 10);
    shot(bala, "feed-liked");
    bala.click("post Sunset/author");
    bala.waitFor("SendMessageBtn");
    shot(bala, "profile-friend");
    bala.click("userFriends");
    bala.waitFor("person bala");
    shot(bala, "people-friends-of");

    asha.click("post Sunset/postMenu");
    shot(asha, "feed-post-menu");
    asha.click("deletePost");
    asha.waitUntilGone("post Sunset");
    // Waiting for Clip first shows that the list has loaded; an empty list would pass the check
    // for Sunset without proving anything.
    bala.click("tabWorld");
    bala.waitFor("post Clip");
    EXPECT_FALSE(bala.find("post Sunset"));
    bala.click("tabLobby");
    bala.waitFor("SocialButton");
}

TEST_F(FeedJourney, TheWheelReachesTheOldestPostAndTheNewestAgain) {
    int stored = 0;
    for (int n = 1; n <= 40; ++n) {
        Feed post{.BodyTXT = QString::number(n), .OwnerID = asha.id, .ToUserID = asha.id};
        // Posts 5, 10 and so on up to 35 are pictures without an address; post 40 is a picture
        // with one.
        if (n % 5 == 0)
            post.Type = FeedType::Image; // no size and no address
        if (n == 40)                     // its viewers would tell that server who looked when
            post.ImageURL = "https://tracker.example/p.jpg";
        // Answers arrive later and write to the local counter by reference, so the test must wait
        // for all forty. One failed upload leaves the count at 39 and the wait runs out.
        asha.social().feed.AddNewPost(post,
                                      [&](const FeedUploadCallback& answer) { stored += answer.IsSuccess; });
    }
    asha.waitUntil("the posts", [&] { return stored == 40; });
    for (const char* tab : {"tabWorld", "tabProfile"}) {
        asha.click(tab);
        asha.waitFor("post 40/brokenPicture");
        for (const auto& [post, notches] : {std::pair{"post 1", 4}, std::pair{"post 40", -4}}) {
            asha.waitUntil(
                post,
                [&, post = post, notches = notches] {
                    // Scrolling is part of the condition: every check moves four notches and then
                    // looks, down to post 1 and back up to post 40.
                    asha.scroll("posts", notches);
                    return asha.find(post) != nullptr;
                },
                60);
        }
    }
    // The loop stops as soon as post 40 is found, which can be short of the top; this goes on to
    // the head of the page.
    asha.scroll("posts", -40);
    asha.click("changeAvatar");
}

} // namespace
} // namespace zorvik::test
