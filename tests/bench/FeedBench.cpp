/*
 * Measures whether a page of a feed costs more when there are more posts or when it lies far down
 * the wall, and whether scrolling past thousands of pictures makes memory grow. The two timings
 * fill a cloud of their own and call the loaders directly, with settle() ending the work of each
 * page. The memory figure runs the whole application in a window and posts its pictures through
 * the application's own upload. Each result is divided by a floor taken in the same run, so the
 * limits are ratios and not times.
 */
#include "social/feed/FeedViewController.h"
#include "social/model/Layout.h"
#include "tests/bench/Figure.h"
#include "tests/driver/SocialSteps.h"
#include "tests/support/Player.h"

#include <QFile>

namespace zorvik::bench {
namespace {

/// A client whose wall holds `count` posts, in a cloud of its own.
class LongWall {
public:
    explicit LongWall(int count) {
        test::signIn(world_, client_.session);
        client_.social.user.signIn();
        world_.settle();
        const QString me = client_.cloud.userId();
        for (int i = 0; i < count; ++i) {
            const QString key = world_.cloud.tree.newKey();
            const QJsonObject post{{"OwnerID", me}, {"DateCreated", "2025-03-01 10:00:00"}, {"BodyTXT", key}};
            // A post and its entry on the owner's wall go out in one write, so neither is ever
            // stored without the other.
            world_.cloud.tree.write({{paths::post(key), post}, {paths::wall(me).child(key), 0}});
        }
    }

    /// The first page and the next, of the wall and of all posts, with everything their rows read.
    double millisToPage() {
        Social& social = client_.social;
        return millisOf([&] {
            for (FeedsDataLoader* loader : {&social.myProfile.wall, &social.worldNews.loader}) {
                loader->LoadUserContent();
                world_.settle();
                loader->AutoLoadContent(true);
                world_.settle();
                // Both loaders must hold the first page and one more. A page that came short would
                // make the time look better than it is.
                if (loader->loaded() != loader->poolSize + loader->AutoLoadCount)
                    throw std::runtime_error("a page did not arrive");
            }
        });
    }

    /// Opens the wall at its top.
    void open() {
        wall().LoadUserContent();
        world_.settle();
    }

    /// The next page of the wall, with everything its rows read.
    double millisToNextPage() {
        FeedsDataLoader& loader = wall();
        // The count is taken before the timing, so the check below holds at any depth of the wall.
        const int before = loader.loaded();
        const double millis = millisOf([&] {
            loader.AutoLoadContent(true);
            world_.settle();
        });
        if (loader.loaded() != before + loader.AutoLoadCount)
            throw std::runtime_error("a page did not arrive");
        return millis;
    }

private:
    FeedsDataLoader& wall() { return client_.social.myProfile.wall; }

    test::World world_;
    test::Phone phone_{world_};
    Client client_{phone_.platform};
};

// millisToPage() loads two pages from each of two loaders, hence the division by 4. It leaves the
// ratio alone and makes the times in the text those of a single page.
const Figure feedPage{"feed_page_ratio", 1.5, [] {
                          LongWall small(100), large(100'000);
                          return growthRatio(
                              "posts", [&] { return small.millisToPage() / 4; },
                              [&] { return large.millisToPage() / 4; });
                      }};

// Compares pages 0 to 40 with pages 10,000 to 10,040 of one wall; those between are loaded but not
// kept. Each page continues from the last, so the wall is opened only once.
const Figure deepPage{"deep_page_ratio", 1.5, [] {
                          constexpr int deep = 10'000, samples = 41;
                          // Three posts are stored for each page to come, 10,041 * 3 = 30,123
                          // beyond the first pool. That is enough while AutoLoadCount is at most
                          // 3; with a larger one the wall would run out and millisToNextPage()
                          // would throw.
                          LongWall wall(FeedsDataLoader::poolSize + (deep + samples) * 3);
                          wall.open();
                          std::vector<double> first, later;
                          for (int page = 0; page < deep + samples; ++page) {
                              const double millis = wall.millisToNextPage();
                              if (page < samples)
                                  first.push_back(millis);
                              else if (page >= deep)
                                  later.push_back(millis);
                          }
                          const double floor = percentile(first, 0.5), millis = percentile(later, 0.5);
                          return Measurement{millis / floor,
                                             QString::asprintf("%.2f ms for a page after 10,000 against %.2f "
                                                               "ms for the first",
                                                               millis, floor)};
                      }};

// Each post has a file of its own, as in a real feed, so that every row fetches and decodes its picture.
void postPictures(test::SocialApp& app, int count) {
    QFile file(test::sunsetFile(app.profileDir()));
    file.open(QIODevice::ReadOnly);
    const QByteArray picture = file.readAll();
    int stored = 0, failed = 0;
    for (int i = 1; i <= count; ++i) {
        // Runs when a picture is uploaded and then adds the post that shows it. Each picture ends
        // up in exactly one of the two counters: a failed upload counts at once, and otherwise the
        // answer to the post decides.
        const auto post = [&app, &stored, &failed, i](const FileUploadCallback& uploaded) {
            if (!uploaded.IsSuccess)
                return void(++failed);
            Feed feed{.BodyTXT = QString("Sunset %1").arg(i),
                      .ImageURL = uploaded.DownloadUrl,
                      .MediaWidth = 1200,
                      .MeidaHeight = 800,
                      .Type = FeedType::Image,
                      .OwnerID = app.id,
                      .ToUserID = app.id};
            app.social().feed.AddNewPost(feed, [&](const FeedUploadCallback& answer) {
                stored += answer.IsSuccess;
                failed += !answer.IsSuccess;
            });
        };
        app.social().feed.UploadFile({picture, FeedType::Image, QString("sunset%1.png").arg(i)}, post);
        // Waiting at every hundredth picture keeps at most 100 under way. The wait at the last one
        // lets the remaining answers arrive before the function returns, since they write to its
        // local counters.
        if (i % 100 == 0 || i == count)
            app.waitUntil("the posts", [&] { return stored + failed == i; });
        if (failed > 0)
            throw std::runtime_error("a picture or its post was not stored");
    }
}

/// In the real window, and no faster than the pictures arrive and are drawn.
double megabytesAfterScrolling(test::SocialApp& app, int posts) {
    FeedsDataLoader& loader = app.social().worldNews.loader;
    for (;;) {
        app.waitUntil("a page with its pictures", [&] {
            const auto rows = loader.ScrollView.shownRows<FeedViewController>();
            return !loader.ScrollView.IsScrollBlocked() &&
                   std::ranges::none_of(rows,
                                        [](const FeedViewController* row) { return row->ImageBody.empty(); });
        });
        // The bottom rows are brought into view and drawn before memory is read or the next page
        // is asked for, so pictures are really used and not just loaded.
        loader.ScrollView.ForceScrollToBottom();
        app.window().grabWindow();
        if (loader.loaded() >= posts)
            return residentMegabytes();
        loader.AutoLoadContent(true);
    }
}

const Figure feedMemory{
    "feed_memory_ratio", 1.2, [] {
        const test::ServicesProcess services;
        test::SocialApp app(services, "9000000001", "Asha");
        postPictures(app, 5000);
        app.click("SocialButton");
        app.click("tabWorld");
        // The initialisers run in this order, and must: the floor is read at 100 posts, and the
        // same feed is then scrolled on to 5,000. With 250 MB first and 300 MB later the ratio is
        // 1.2, just within the limit.
        const double floor = megabytesAfterScrolling(app, 100),
                     megabytes = megabytesAfterScrolling(app, 5000);
        return Measurement{megabytes / floor,
                           QString::asprintf("%.0f MB after 5,000 picture posts against %.0f MB after 100",
                                             megabytes, floor)};
    }};

} // namespace
} // namespace zorvik::bench
