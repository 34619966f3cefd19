/*
 * Exercises the picture service and its disk storage in a temporary phone folder with prepared
 * HTTP answers. A request is served from memory, from a file named after the address's MD5 hash,
 * or by a download, and starting a new service on the same folder leaves just the last two. The
 * tests damage each of these sources in turn and count requests and files.
 */
#include "social/images/ImageService.h"
#include "platform/media/Pictures.h"
#include "tests/support/Phone.h"
#include "tests/support/World.h"

#include <QFile>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace zorvik::test {
namespace {

const QString Address = "https://files.example/cat.jpg";

class Images : public testing::Test {
protected:
    Images() {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        jpeg = encodeJpeg(picture);
        phone.http.answer(Address, jpeg);
        restart();
    }

    // Replaces the service and with it what it held in memory, while the folder keeps its files.
    // This is how a test plays the next run of the program.
    void restart() { images.emplace(world.scheduler, phone.http, phone.log, DiskStorage(folder.path())); }

    std::optional<QSize> load(double wait = 1) {
        // Shared with the callback, which may come after this function has returned. No value
        // means no call yet, while a size of 0 by 0 means that a failure was reported.
        auto size = std::make_shared<std::optional<QSize>>();
        images->DownloadOrLoadTexture(Address, [size](const QImage& picture) { *size = picture.size(); });
        world.advance(wait);
        return *size;
    }

    void store(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The order matters: phone needs world, folder needs phone, and images is destroyed first
    // because it uses them.
    World world;
    Phone phone{world};
    QDir folder{phone.device.persistentDataPath()};
    QByteArray jpeg;
    std::optional<ImageService> images;
};

TEST_F(Images, OneDownloadServesEverybodyAndTheNextRun) {
    QList<int> served;
    for (int caller : {1, 2})
        images->DownloadOrLoadTexture(
            Address, [&, caller](const QImage& picture) { served << caller << picture.width(); });
    world.settle();
    EXPECT_EQ(served, (QList{1, 40, 2, 40}));
    EXPECT_EQ(GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(DiskStorage(folder.path()).Read(GetMd5Hash(Address)), jpeg);

    restart();
    EXPECT_EQ(load(), QSize(40, 20));
    // Still one request in total, for two callers and a restart.
    EXPECT_EQ(phone.http.sent.size(), 1u);
}

TEST_F(Images, AnEmptyOrDamagedFileIsDownloadedAgain) {
    for (const QByteArray& content : {QByteArray(), QByteArray("not a picture")}) {
        store(GetMd5Hash(Address), content);
        restart();
        EXPECT_EQ(load(), QSize(40, 20));
    }
}

TEST_F(Images, AFailureIsLoggedAndNotRemembered) {
    const QString key = GetMd5Hash(Address);
    // The body is a good picture, so the status alone has to make this fail.
    phone.http.answer(Address, HttpResponse{.status = 404, .body = jpeg});
    EXPECT_EQ(load(), QSize(0, 0));
    EXPECT_TRUE(phone.logged("[ImageService]Can'not load image data:" + key));

    phone.http.answer(Address, "<html>");
    EXPECT_EQ(load(), QSize(0, 0));
    EXPECT_TRUE(phone.logged("[ImageService]Can'not parse image data:" + key));

    phone.http.answer(Address, jpeg);
    phone.http.delay = [] { return 60.0; };
    // The answer would take 60 seconds, but the caller must get an empty picture within 15.1.
    EXPECT_EQ(load(15.1), QSize(0, 0));
    EXPECT_FALSE(images->InCache(key) || images->InDisk(key));

    phone.http.delay = [] { return 0.0; };
    EXPECT_EQ(load(), QSize(40, 20));
}

TEST_F(Images, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
    DiskStorage disk(folder.path());
    const QString key = GetMd5Hash(Address);
    ASSERT_TRUE(disk.Write(key, "old"));
    rlimit usual;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
    // The hard limit stays as it was, since an ordinary process could not raise it again.
    const rlimit tight{100, usual.rlim_max};
    // A small file fails only when its buffer is flushed, a large one while it is written.
    for (const int size : {1000, 100'000}) {
        // Going over the limit raises SIGXFSZ, which would end the process; ignored, it turns into
        // a failed write.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        const bool written = disk.Write(key, QByteArray(size, 'x'));
        // Restored before the checks, because a report of more than 100 bytes could itself hit the
        // limit.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
        EXPECT_FALSE(written) << size;
        EXPECT_EQ(disk.Read(key).toStdString(), "old") << size;
    }
}

TEST_F(Images, TheFolderStaysWithinItsLimitAndKeepsOtherFiles) {
    store("zorvik.apk", QByteArray(5000, 'x'));
    DiskStorage disk(folder.path(), 1000);
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(disk.Write(GetMd5Hash(QString::number(i)), QByteArray(100, 'x')));
        // Ten files of 100 bytes fill the limit of 1000, and the foreign file makes eleven. Its
        // 5000 bytes must not count, or no picture could stay.
        EXPECT_LE(folder.entryList(QDir::Files).size(), 11);
        folder.refresh();
    }
    EXPECT_GE(folder.entryList(QDir::Files).size(), 8);
    EXPECT_TRUE(folder.exists("zorvik.apk"));
    EXPECT_FALSE(disk.Write("../escape", "x"));
}

} // namespace
} // namespace zorvik::test
