/*
 * Runs the news lists, the walls, the composer with its preview and the post rows against a
 * simulated cloud holding two befriended users. Posts are either written straight into the cloud's
 * tree or made through the composer, and the tests then read back the visible rows, the popups and
 * the stored records. Most waits use simulated time alone, but video work runs in real time and
 * goes through a polling helper. The last tests check size and link arithmetic without any phone.
 */
#include "social/feed/FeedViewController.h"
#include "social/feed/OpenHyperlinks.h"
#include "social/feed/PostGeometry.h"
#include "tests/social/SocialFixture.h"
#include "tests/support/RealTime.h"
#include "tests/support/SampleVideo.h"

namespace zorvik::test {
namespace {

using testing::ElementsAre;

class Feeds : public SocialTest {
protected:
    Feeds() {
        // The friendship is stored before the phones open, so both start with it in place.
        befriend(world, alice.id, bob.id);
        alice.social.open();
        bob.social.open();
        world.settle();
    }

    /// Bob's post number `n`, with its key as its text.
    QString addPost(int n, const QString& date = "2025-03-01 10:00:00") {
        // Adding 100 keeps the keys at three digits for n from 0 to 899, so they sort as text in
        // the order of the numbers: 4 gives "p104".
        const QString key = "p" + QString::number(100 + n);
        const Feed feed{.BodyTXT = key, .DateCreated = date, .OwnerID = bob.id, .ToUserID = bob.id};
        // The post and its wall entry go into one write, so that a reader of the wall is not sent
        // to a post still to be written.
        world.cloud.tree.write(
            {{paths::post(key), json::toValue(feed)}, {paths::wall(bob.id).child(key), 0}});
        return key;
    }
    static QList<FeedViewController*> cells(PagedLoader& loader) {
        return loader.ScrollView.shownRows<FeedViewController>();
    }
    static QStringList texts(PagedLoader& loader) {
        QStringList shown;
        for (const FeedViewController* cell : cells(loader))
            shown << cell->TextBody.text();
        return shown;
    }
    FeedsDataLoader& openFriendsNews() {
        alice.social.tabs.ShowFriendsNews();
        world.settle();
        return alice.social.friendsNews.loader;
    }
    void turnPages(PagedLoader& loader, bool forward) {
        // Twelve turns are more than the lists here need, so the surplus ones also check that
        // paging beyond an end changes nothing.
        for (int page = 0; page < 12; ++page) {
            loader.AutoLoadContent(forward);
            world.settle();
        }
    }
    /// For what waits on the video decoder or the compressor, which work in real time.
    bool eventually(const std::function<bool()>& done) {
        // Simulated time has to move between the polls too, or a result from the decoder would
        // wait forever for the scheduler to deliver it. The comma runs the advance first and
        // returns what done() says.
        return waitUntil([&] { return world.advance(0.002), done(); }, 60);
    }
    Feed onlyPost() {
        const QJsonObject posts = stored(paths::allPosts()).toObject();
        EXPECT_EQ(posts.size(), 1);
        // A failed size check does not stop the test. Without a key, value(0) gives an empty
        // string, and an unreadable record becomes a default Feed, so the caller's comparison
        // fails instead of the program.
        return json::fromValue<Feed>(posts[posts.keys().value(0)]).record.value_or(Feed{});
    }
    void expectFailure(const QString& popup) {
        EXPECT_TRUE(eventually([&] { return !alice.popup().isEmpty(); }));
        EXPECT_EQ(alice.popup(), popup);
        EXPECT_FALSE(alice.hub.VIEW_CONTROLLER.isLoading());
        EXPECT_TRUE(stored(paths::allPosts()).isNull() && stored(paths::wall(alice.id)).isNull());
        // Hidden so that the next call waits for a new popup and does not accept this one.
        alice.hub.VIEW_CONTROLLER.HidePopupMessage();
    }

    FeedDadaUoloader& composer = alice.social.myProfile.FeedUploader;
    FeedPreviewController& preview = alice.social.feedPreview;
    const QString failed = "Fail to upload feed. Try again";
};

TEST_F(Feeds, APictureIsFetchedFromTheCloudsFilesAloneAndAnyOtherShowsBroken) {
    const QString files = alice.hub.APP_SETTINGS.CloudFilesAddress;
    ASSERT_EQ(files, "http://127.0.0.1:27600/files/");
    // One file name directly below the files address is accepted. A step upwards, a query, a
    // fragment, a further folder, another port, a user name in front of the host and an empty
    // address are refused.
    const std::pair<QString, bool> addresses[] = {
        {files + "0f3a9c", true},
        {"https://tracker.example/p.jpg", false},
        {files + "../api/getprofile", false},
        {files + "0f3a9c?reader=alice", false},
        {files + "0f3a9c#x", false},
        {files + "a/b", false},
        {"http://127.0.0.1:27601/files/0f3a9c", false},
        {"http://someone@127.0.0.1:27600/files/0f3a9c", false},
        {"", false},
    };
    for (const auto& [address, fetched] : addresses)
        EXPECT_EQ(alice.hub.APP_SETTINGS.IsCloudFile(address), fetched) << address.toStdString();
    // Nor does the rule lean on the setting's last "/".
    AppSettings unended = alice.hub.APP_SETTINGS;
    unended.CloudFilesAddress.chop(1);
    for (const auto& [address, fetched] : addresses)
        EXPECT_EQ(unended.IsCloudFile(address), fetched) << address.toStdString();
    // This gives ".../files0f3a9c", which begins with the setting but lies outside the folder.
    EXPECT_FALSE(unended.IsCloudFile(unended.CloudFilesAddress + "0f3a9c"));
    unended.CloudFilesAddress = "http://127.0.0.1:2760";
    EXPECT_FALSE(unended.IsCloudFile("http://127.0.0.1:27600/files/0f3a9c"));

    const QString key = addPost(0);
    store(paths::post(key).child("Type"), int(FeedType::Image));
    store(paths::post(key).child("ImageURL"), "https://tracker.example/p.jpg?post=" + key);
    FeedsDataLoader& loader = openFriendsNews();
    ASSERT_EQ(texts(loader), QStringList{key});
    EXPECT_TRUE(cells(loader)[0]->ImageBody.active && cells(loader)[0]->ImageBody.broken);
    EXPECT_TRUE(alice.http.sentTo("tracker.example").empty());
}

TEST_F(Feeds, EveryKindPagesToTheOldestPostAndBack) {
    QStringList newestFirst;
    for (int n = 0; n < 29; ++n)
        newestFirst.prepend(addPost(n));
    Social& social = alice.social;
    const std::pair<std::function<void()>, FeedsDataLoader*> lists[] = {
        {[&] { social.tabs.ShowAllNews(); }, &social.worldNews.loader},
        {[&] { social.tabs.ShowFriendsNews(); }, &social.friendsNews.loader},
        {[&] { social.navigator.ShowAnotherUserProfile(bob.id); }, &social.anotherProfile.wall}};
    // The 29 posts share one date, so their order rests on the keys. Turning to the oldest and
    // back must end on the same rows as the first load.
    for (const auto& [open, loader] : lists) {
        open();
        world.settle();
        EXPECT_EQ(texts(*loader), newestFirst.first(loader->poolSize));
        turnPages(*loader, true);
        EXPECT_EQ(texts(*loader), newestFirst.last(loader->poolSize));
        turnPages(*loader, false);
        EXPECT_EQ(texts(*loader), newestFirst.first(loader->poolSize));
    }
}

TEST_F(Feeds, AWallGoesByDateAndAnUnreadableDateCostsNothing) {
    addPost(1, "2025-03-01 12:00:00");
    addPost(2, "2025-03-01 09:00:00");
    addPost(3, "last Tuesday");
    addPost(4, "2025-03-01 13:00:00");
    // By date the readable posts go 13:00, 12:00, 09:00, although p102 has a later key than p101.
    // The post with the unreadable date still gets a row and does not upset the others.
    EXPECT_THAT(texts(openFriendsNews()), ElementsAre("p104", "p101", "p103", "p102"));
}

TEST_F(Feeds, NeitherBrokenPostsNorDatesOutOfOrderEndTheList) {
    for (int n = 0; n < 40; ++n) {
        // The post with the newest key carries the oldest date. A list that took that date for its
        // end would stop on the first page.
        const QString key = addPost(n, n == 39 ? "1999-01-01 00:00:00" : "2025-03-01 10:00:00");
        // Type is stored as a number, so a text makes these ten posts, 4 to 13, unreadable. Of the
        // 40 posts 30 remain, and they must load across the gap.
        if (n > 3 && n < 14)
            store(paths::post(key).child("Type"), "video");
    }
    FeedsDataLoader& loader = openFriendsNews();
    turnPages(loader, true);
    EXPECT_EQ(loader.loaded(), 30);
    EXPECT_EQ(texts(loader).last(), "p100");
}

TEST_F(Feeds, AnEmptyOrFailedPageLeavesTheListUsable) {
    FeedsDataLoader& loader = openFriendsNews();
    EXPECT_FALSE(loader.ScrollView.IsScrollBlocked());
    addPost(1);
    loader.ResetLoader();
    // No time passes between the reset and the cut, so the page is lost on its way. The list has
    // to unblock scrolling even though no rows came.
    alice.dialer.cut();
    world.settle();
    EXPECT_FALSE(loader.ScrollView.IsScrollBlocked());
    EXPECT_THAT(texts(loader), ElementsAre());
    alice.social.friendsNews.RefreshFeed.click();
    world.settle();
    EXPECT_THAT(texts(loader), ElementsAre("p101"));
}

TEST_F(Feeds, RefreshingTheFriendsPostsClearsTheirBadge) {
    openFriendsNews();
    addPost(1);
    world.settle();
    // Without this check the last one would pass even if the badge had never appeared.
    ASSERT_TRUE(alice.social.tabs.FriendFeedCountLabel.active);
    alice.social.friendsNews.RefreshFeed.click();
    world.settle();
    EXPECT_FALSE(alice.social.tabs.FriendFeedCountLabel.active);
}

TEST_F(Feeds, LikesAreCountedLiveAndAReusedRowForgetsItsOldPost) {
    const QString first = addPost(1);
    FeedsDataLoader& loader = openFriendsNews();
    FeedViewController& cell = *cells(loader).first();
    cell.ClickLike();
    // Bob likes through the service and not through a row, so alice's row learns of it from the
    // cloud. Her second click then takes back her own like and leaves his.
    bob.social.feed.LikPost(first, [](bool) {});
    world.settle();
    EXPECT_TRUE(cell.IsPostLiked);
    EXPECT_EQ(cell.LikesCountBody.text(), "2");
    cell.ClickLike();
    world.settle();
    EXPECT_FALSE(cell.IsPostLiked);
    EXPECT_EQ(cell.LikesCountBody.text(), "1");

    // The answers for Bob's post are on their way when the row gets a post by somebody without a name.
    loader.ResetLoader();
    // Stops at the moment the row reappears; settling here would let the answers in and leave
    // nothing to test.
    ASSERT_TRUE(world.runUntil([&] { return cell.active(); }));
    // The qualified call runs the base class's version and bypasses FeedsDataLoader's own, after
    // which the test fills the row by hand.
    loader.PagedLoader::ResetLoader();
    ASSERT_EQ(loader.ScrollView.PushItem(1, true).first(), &cell);
    cell.LoadMedia({.Key = "other", .OwnerID = "71"});
    // A like for the old post arrives after the row has moved on and must not be counted in it.
    store(paths::likes(first).entry("72"), 0);
    world.settle();
    // The name must be empty and the count "0", so the joined text shows both at once.
    EXPECT_EQ(cell.ProfileUseeNameLabel.text() + cell.LikesCountBody.text(), "0");

    const int listening = world.cloud.tree.listenerCount();
    alice.social.tabs.ShowHomePage();
    world.settle();
    // Leaving the page must end exactly two listeners: fewer would leave the hidden row listening,
    // more would cut off something still in use.
    EXPECT_EQ(world.cloud.tree.listenerCount(), listening - 2);
}

TEST_F(Feeds, OnlyTheAuthorDeletesAPost) {
    addPost(1);
    addPost(2);
    // The first row is the newest post, p102, which bob wrote, so alice's attempt must be refused
    // and his must leave p101.
    cells(openFriendsNews()).first()->ShowAdditionalMenu();
    alice.social.feedPopup.OnDeletePost();
    EXPECT_EQ(alice.popup(), "You are not the owner of this post");

    bob.social.tabs.ShowAllNews();
    world.settle();
    cells(bob.social.worldNews.loader).first()->ShowAdditionalMenu();
    bob.social.feedPopup.OnDeletePost();
    world.settle();
    EXPECT_THAT(texts(bob.social.worldNews.loader), ElementsAre("p101"));
    EXPECT_THAT(texts(openFriendsNews()), ElementsAre("p101"));
}

TEST_F(Feeds, APictureIsScaledPreviewedAndPostedWithItsText) {
    alice.choosePicture("holiday.png", {2000, 1500});
    composer.PostInput.edit("At the");
    composer.SelectPhotoFromGallery();
    world.settle();
    ASSERT_TRUE(preview.active());
    // Going back from the preview has to drop the post and also end the loading state, or the
    // composer could not be used again.
    alice.social.navigator.back();
    world.settle();
    EXPECT_TRUE(stored(paths::allPosts()).isNull());
    EXPECT_FALSE(alice.hub.VIEW_CONTROLLER.isLoading());

    composer.SelectPhotoFromCamera();
    world.settle();
    // The caption starts with the composer's text, "At the", so adding " beach" gives the text
    // expected on the wall.
    preview.CaptionInput.edit(preview.CaptionInput.text() + " beach");
    preview.StartPost();
    world.settle();
    EXPECT_EQ(alice.popup(), "Post add success");
    const Feed post = onlyPost();
    // The longer side goes from 2000 to 1024, a factor of 0.512, and 1500 times 0.512 is 768.
    EXPECT_EQ(QSize(post.MediaWidth, post.MeidaHeight), QSize(1024, 768));
    ASSERT_THAT(texts(alice.social.myProfile.wall), ElementsAre("At the beach"));
    EXPECT_EQ(cells(alice.social.myProfile.wall).first()->ImageBody.size(), QSize(1024, 768));
    EXPECT_FALSE(composer.PostBtn.interactable) << "the composer is empty again";
}

TEST_F(Feeds, BadMediaAndABrokenLineEndInAPopupAndNoPost) {
    QFile file(alice.device.persistentDataPath() + "/broken.mp4");
    // One byte below 21 times 2^20, or 22,020,095, passes the size check and fails later as
    // unreadable media. One byte more brings the size popup instead.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize((21 << 20) - 1));
    alice.device.pickedPath = file.fileName();
    composer.SelectPhotoFromGallery();
    expectFailure(failed);
    composer.SelectVideoFromGallery();
    world.advance(30);
    expectFailure(failed);
    ASSERT_TRUE(file.resize(21 << 20));
    composer.SelectVideoFromGallery();
    expectFailure("Max allowed size is 20 mb");

    alice.choosePicture("fine.png", {100, 100});
    composer.SelectPhotoFromGallery();
    world.settle();
    preview.StartPost();
    // The line is cut before the upload has had any time, so the failure comes after StartPost,
    // and still no post or wall entry may remain.
    alice.dialer.cut();
    expectFailure(failed);
}

TEST_F(Feeds, AVideosPreviewIsTurnedOnlyWhenThatMakesItUpright) {
    // The sample is red at its left edge and nowhere else.
    const auto redEdges = [](const QImage& frame) {
        QList<bool> edges;
        // The points lie near the left, top, right and bottom edge, in that order. The colour
        // limits leave room for the losses of video compression.
        for (const auto& [x, y] : {std::pair{0.05, 0.6}, {0.4, 0.05}, {0.95, 0.4}, {0.6, 0.95}}) {
            const QColor colour = frame.pixelColor(int(x * frame.width()), int(y * frame.height()));
            edges << (colour.red() > 200 && colour.green() + colour.blue() < 100);
        }
        return edges;
    };
    for (const int rotation : {0, 90, 180, 270}) {
        SCOPED_TRACE(rotation);
        const SampleVideo video({320, 180}, 1, rotation);
        alice.device.pickedPath = video.path();
        composer.SelectVideoFromCamera();
        ASSERT_TRUE(eventually([&] { return preview.active(); }));
        const QImage upright = video.uprightFrame();
        EXPECT_EQ(preview.PreviewImage.size(), upright.size());
        // Ensures that the reference itself has one red edge; otherwise two pictures without any
        // red would compare as equal.
        EXPECT_EQ(redEdges(upright).count(true), 1);
        EXPECT_EQ(redEdges(preview.PreviewImage.image), redEdges(upright));
        // Closes the preview, so that the wait in the next round cannot be met by this one.
        preview.CancelPost();
    }
}

TEST_F(Feeds, AVideoBecomesPlayableOnceCompressedAndPausesOutOfSight) {
    const SampleVideo sample({320, 180}, 30);
    alice.device.pickedPath = sample.path();
    composer.SelectVideoFromGallery();
    ASSERT_TRUE(eventually([&] { return preview.active(); }));
    preview.StartPost();
    // Two simulated seconds bring the post to the wall while compression, which needs real time,
    // is still going on. Until it ends the row shows the still picture and a click gives a popup.
    world.advance(2);
    ASSERT_EQ(alice.social.myProfile.wall.loaded(), 1);
    PostVideo& video = cells(alice.social.myProfile.wall).first()->video;
    const QImage poster = video.VideoBody.image;
    EXPECT_EQ(poster.size(), QSize(320, 180));
    EXPECT_FALSE(video.PlayBtn.active);
    video.OnClickVideo();
    EXPECT_EQ(alice.popup(), "Video processing ...");

    ASSERT_TRUE(eventually([&] { return video.PlayBtn.active(); }));
    video.OnClickVideo();
    ASSERT_TRUE(eventually([&] { return video.VideoBody.image() != poster; }));
    // With its top at -99 and a height of 100 one line of the video is still in view, so it plays
    // on. At -100 its lower edge meets the top of the view and it must pause.
    QRectF place(0, -99, 400, 100);
    QObject::connect(&video, &PostVideo::placeWanted, [&] { video.setPlace(place, {0, 0, 400, 700}); });
    world.advance(1);
    EXPECT_TRUE(video.playing && !video.PlayBtn.active);
    place.moveTop(-100);
    world.advance(1);
    EXPECT_TRUE(!video.playing && video.PlayBtn.active);
}

TEST(PostLayout, SizesStayWithinBounds) {
    const auto resized = [](int width, int height, ImageSize size) {
        return ResizeTexture(QImage(width, height, QImage::Format_Grayscale8), size).size();
    };
    // The longer side is brought down to the limit and the other follows: 1000 by 2000 becomes 256
    // by 512. Smaller pictures are not enlarged, and 4000 by 2 keeps a height of 1 where rounding
    // would give 0.
    EXPECT_EQ(resized(1000, 2000, ImageSize::Size_512), QSize(256, 512));
    EXPECT_EQ(resized(300, 200, ImageSize::Size_512), QSize(300, 200));
    EXPECT_EQ(resized(2000, 1500, ImageSize::Origin), QSize(2000, 1500));
    EXPECT_EQ(resized(4000, 2, ImageSize::Size_128), QSize(128, 1));
    EXPECT_DOUBLE_EQ(600 * mediaHeightRatio(1080, 720), 400);
    // Missing, negative or extreme sizes must still give a ratio above 0 and at most 2, so that a
    // row neither vanishes nor grows without end.
    for (const auto& [width, height] : {std::pair{0, 0}, {0, 9}, {9, 0}, {-9, 9}, {1, 1'000'000}})
        EXPECT_THAT(mediaHeightRatio(width, height), testing::AllOf(testing::Gt(0), testing::Le(2)));
}

TEST(PostLayout, ALongLinkLosesItsMiddle) {
    // This address has 28 characters and stays whole. The next has 29: its first 9, three dots and
    // its last 16 make 28 again, while the link target keeps the full address.
    EXPECT_TRUE(
        OpenHyperlinks::ShortLink("https://zorvik.example/12345").contains(">https://zorvik.example/12345<"));
    EXPECT_EQ(OpenHyperlinks::ShortLink("https://zorvik.example/123456"),
              "<#7f7fe5><u><link=\"https://zorvik.example/123456\">https://z...k.example/123456</link></u></"
              "color>");
}

} // namespace
} // namespace zorvik::test
