/*
 * Tests accounts, push messages, file storage and video compression from the phone's side,
 * checking the service's tree and accounts where the client can't show the effect. The sign-in
 * tests cover who a connection speaks for and what becomes of requests under way when that
 * changes. The storage tests add an upload and a plain HTTP fetch, so an address handed out by the
 * client is tried without it. Time is the world's and moves when a test runs it, except for the
 * compression, which is waited for separately.
 */
#include "tests/standins/cloud/CloudFixture.h"
#include "tests/support/RealTime.h"
#include "tests/support/SampleVideo.h"

namespace zorvik::test {
namespace {

using CloudSignIn = CloudTest;

TEST_F(CloudSignIn, NeedsTheGamesVerificationIdAndEndsWithSignOut) {
    CloudPhone other{world};
    EXPECT_EQ(outcome(other, &CloudClient::signIn, asha, "guess").error, cloudError::denied);
    EXPECT_FALSE(other.cloud.currentUser());

    const QString token = outcome(a, &CloudClient::requestToken).text();
    EXPECT_EQ(stored("DeviceTokens/$A").toObject().keys(), QStringList{token});
    // Fetched while the user is still signed in, so that the last check can show that signing out
    // ended the session on the service too, not just on the phone.
    const QString session = outcome(a, &CloudClient::requestIdToken).text();
    a.cloud.signOut();
    EXPECT_EQ(get(a, at("Users/$B")).error, cloudError::denied);
    EXPECT_TRUE(stored("DeviceTokens/$A").isNull());
    EXPECT_EQ(world.cloud.accounts.resume(session, 0), "");
}

TEST_F(CloudSignIn, ASignOutOvertakesASignInUnderWay) {
    CloudPhone other{world};
    QString error;
    other.cloud.signIn("9000000004", world.backend.createPlayer("9000000004", "dev"),
                       [&](const CloudResult& result) { error = result.error; });
    // The world hasn't run since signIn, so no answer to it can have arrived. The get below runs
    // the world, and only after it is the sign-in's error worth reading: cancelled, and no user
    // left behind.
    other.cloud.signOut();
    EXPECT_EQ(get(other, at("Users/$B")).error, cloudError::denied);
    EXPECT_EQ(error, cloudError::cancelled);
    EXPECT_FALSE(other.cloud.currentUser());
}

TEST_F(CloudSignIn, ByEmail) {
    CloudPhone other{world};
    const CloudResult created = outcome(other, &CloudClient::createUser, "dev@zorvik.example", "long enough");
    ASSERT_EQ(created.text(), other.cloud.userId());
    EXPECT_FALSE(other.cloud.currentUser()->IsEmailVerified);
    EXPECT_TRUE(outcome(other, &CloudClient::sendVerificationEmail).ok());
    // The address differs from the first in case alone and counts as the same account, so it can't
    // be registered again. The attempt mustn't change the password either, which the two sign-ins
    // after it show.
    EXPECT_FALSE(outcome(b, &CloudClient::createUser, "DEV@zorvik.example", "takes it over").ok());
    EXPECT_FALSE(outcome(b, &CloudClient::signInWithEmail, "dev@zorvik.example", "takes it over").ok());
    EXPECT_EQ(outcome(b, &CloudClient::signInWithEmail, "dev@zorvik.example", "long enough").text(),
              created.text());
    // The first phone saw the address as unverified right after creation. The verification mail
    // requested since then has settled it, and a fresh sign-in picks that up.
    EXPECT_TRUE(b.cloud.currentUser()->IsEmailVerified);
}

TEST_F(CloudSignIn, ByEmailOnTheWorkersInOrderWithinTheLimit) {
    // With a total of one, a single password hash under way uses up the whole allowance, so the
    // next request is refused instead of queued.
    world.hashing.setLimits({.threads = 1, .perCaller = 1, .perAccount = 1, .total = 1, .reserved = 0});
    // Held in optionals so that a phone can be destroyed in the middle of the test, as happens to
    // the first one below.
    std::optional<CloudPhone> leaving{std::in_place, world}, other{std::in_place, world};
    for (CloudPhone* phone : {&*leaving, &*other})
        outcome(*phone, &CloudClient::requestToken);
    std::optional<CloudResult> created, readAfter, refused;
    other->cloud.createUser("dev@zorvik.example", "long enough", [&](auto result) { created = result; });
    // Sent behind the creation, so it is read as the user that the creation signs in.
    other->cloud.get(at("Users/$B/FullName"), [&](auto result) { readAfter = result; });
    // Comes while the creation's hash is under way.
    c.cloud.createUser("other@zorvik.example", "long enough", [&](auto result) { refused = result; });
    ASSERT_TRUE(world.runUntil([&] { return refused && created && readAfter; }));
    EXPECT_EQ(refused->error, "Too many requests at once. Please try again in a moment.");
    EXPECT_EQ(created->text(), other->cloud.userId());
    // The fixture stored each user's id as the full name, hence bala. Had the read overtaken the
    // creation, it would have come from a phone without a user and been denied.
    EXPECT_EQ(readAfter->value, bala) << readAfter->error;

    // A connection that goes while its password is checked is answered by nobody.
    leaving->cloud.signInWithEmail("dev@zorvik.example", "long enough", {});
    // One network delay is the time the request needs to arrive, so the phone disappears when the
    // check has been asked for but not answered.
    world.scheduler.schedule(leaving->dialer.delay(), [&] { leaving.reset(); });
    world.settle();
    // The total is still one, so this sign-in succeeds only if the abandoned check has given its
    // place back.
    EXPECT_EQ(outcome(c, &CloudClient::signInWithEmail, "dev@zorvik.example", "long enough").text(),
              created->text());
}

TEST_F(CloudSignIn, APushMessageReachesItsUserOnly) {
    QStringList received;
    for (CloudPhone* phone : {&a, &b, &c}) {
        QObject::connect(
            &phone->cloud, &CloudClient::messageReceived, [&, phone](const CloudMessage& message) {
                received << phone->cloud.userId() << message.From << message.Title << message.Body;
            });
    }
    seed("{'UserFriends/$A/List/$B':0, 'UserFriends/$B/List/$A':0}");
    a.cloud.call("SendFCM", js("{'_userId':'$B','_title':'Asha','_body':'Hello'}").toObject());
    world.settle();
    // Every phone adds four entries per message, beginning with its own user id. Exactly four
    // entries therefore mean one delivery, to the addressee, and none to the sender or the third
    // user.
    EXPECT_EQ(received, QStringList({bala, asha, "Asha", "Hello"}));
}

TEST_F(CloudSignIn, OneSendersPushMessagesAreLimitedPerMinute) {
    int received = 0;
    QObject::connect(&b.cloud, &CloudClient::messageReceived, [&] { ++received; });
    seed("{'UserFriends/$A/List/$B':0, 'UserFriends/$B/List/$A':0, "
         "'UserFriends/$C/List/$B':0, 'UserFriends/$B/List/$C':0}");
    // Waits for the answer before returning, so the pushes are sent one after another and the
    // count at the limit is exact.
    const auto push = [&](CloudPhone& from) {
        return outcome(from, &CloudClient::call, QString("SendFCM"),
                       js("{'_userId':'$B','_title':'t','_body':'b'}").toObject())
            .error;
    };
    for (int i = 0; i < standin::CloudFunctions::pushesPerMinute; ++i)
        ASSERT_EQ(push(a), "") << i;
    EXPECT_EQ(push(a), cloudError::busy);
    // The limit is counted for each sender: a has used up its minute, yet c still gets through to
    // the same user.
    EXPECT_EQ(push(c), "");
    world.advance(60);
    EXPECT_EQ(push(a), "");
    world.settle();
    // The two beyond a's first full minute are the one from c and the one a sent after 60 seconds.
    // The push answered with busy is not delivered later.
    EXPECT_EQ(received, standin::CloudFunctions::pushesPerMinute + 2);
}

class CloudStorage : public CloudTest {
protected:
    CloudResult put(CloudPhone& phone, const QString& path, const QByteArray& bytes) {
        return outcome(phone, &CloudClient::putFile, named(path), bytes);
    }
    // Asks the world's HTTP side without any phone or signed-in user, as a picture loader would
    // that has nothing but the address.
    HttpResponse fetch(const QString& address) { return world.handle({.address = address}); }
};

TEST_F(CloudStorage, AFileComesBackWholeAndAReplacedOneGetsANewAddress) {
    QByteArray bytes;
    // The numbers 0 to 99999 written one behind the other make 10 + 180 + 2700 + 36000 + 450000 =
    // 488890 bytes. As the content changes along the way, a piece that is lost or swapped shows up
    // in the comparison.
    for (int i = 0; i < 100'000; ++i)
        bytes += QByteArray::number(i);
    const QString path = named("UsersData/$A/Avatar/Image_Origin.jpg"), first = put(a, path, bytes).text();
    EXPECT_TRUE(fetch(first).body == bytes);
    EXPECT_EQ(outcome(b, &CloudClient::getFileUrl, path).text(), first);

    const QString second = put(a, path, "new").text();
    // The old address has to stop working, since whoever cached the content under it would
    // otherwise go on showing the replaced file.
    EXPECT_EQ(fetch(first).status, 404);
    EXPECT_EQ(fetch(second).body, "new");
    QStringList answers;
    // The file now has three bytes, so a limit of 3 just admits it and 2 is one too few: the limit
    // itself is still allowed.
    for (const int limit : {3, 2})
        b.cloud.getFile(path, limit, [&](const CloudResult& result, const QByteArray& got) {
            // Joins error and content into one entry, so a refusal that still handed over bytes
            // would fail the comparison.
            answers << result.error + got;
        });
    world.settle();
    EXPECT_EQ(answers, QStringList({"new", cloudError::tooLarge}));
}

TEST_F(CloudStorage, RefusesForeignEscapingOversizedAndBrokenOffUploads) {
    // Shows first that these folders and endings are accepted from a signed-in user. The refusals
    // below are then due to the owner, the path or the ending. The name v_output.mp4 is among them
    // because the compression stores its results under such names.
    ASSERT_TRUE(put(a, "Feeds/Image/mine.jpg", "x").ok());
    ASSERT_TRUE(put(a, "Feeds/Video/mine.mp4", "x").ok());
    for (const char* path : {"Feeds/Image/mine.jpg", "UsersData/$A/Avatar/Image_Origin.jpg",
                             "Feeds/Image/../../x", "../x", "/etc/x", "Feeds/Image/", "Feeds/Image/..",
                             "Feeds/Video/v_output.mp4", "Feeds/Video/mine.avi", "Feeds/Video/mine"})
        EXPECT_FALSE(put(b, path, "y").ok()) << path;
    // 17 << 20 is 17 MiB, or 17825792 bytes.
    EXPECT_EQ(put(b, "Feeds/Image/big.jpg", QByteArray(17 << 20, 'y')).error, cloudError::tooLarge);
    EXPECT_EQ(fetch("http://127.0.0.1:27600/files/../services.sqlite").status, 404);

    // Cuts the line while the 2 MiB are still on their way. The upload ends as offline, and the
    // part that arrived must not become a file, so asking for its address finds nothing.
    world.scheduler.schedule(0.05, [&] { b.dialer.cut(); });
    EXPECT_EQ(put(b, "Feeds/Image/half.jpg", QByteArray(2 << 20, 'y')).error, cloudError::offline);
    EXPECT_EQ(outcome(b, &CloudClient::getFileUrl, "Feeds/Image/half.jpg").error, cloudError::notFound);
}

TEST_F(CloudStorage, TheTreeTheFilesAndTheSessionOutliveARestart) {
    // Declared before the services, so the directory is removed only after they have closed their
    // files in it.
    const QTemporaryDir data;
    std::optional<standin::StandIns> services(std::in_place, world.scheduler, world.random, data.path());
    // New connections to this path now reach the services of this test instead of the world's own.
    // The phone has to be signed in with an id from the same services' backend, as the world's
    // backend knows nothing of them.
    world.links["/cloud"] = &services->cloud;
    CloudPhone phone{world};
    outcome(phone, &CloudClient::signIn, asha, services->backend.createPlayer(asha, "asha"));
    update(phone, "{'Users/$A/FullName':'Asha'}");
    const QString address = put(phone, "Feeds/Image/kept.jpg", "picture").text();

    // emplace destroys the old services before it builds the new ones, so two never share the
    // directory. The new ones take the same storage inside the optional, which keeps the pointer
    // in world.links valid. The phone isn't signed in again: its read succeeds because the stored
    // session is resumed.
    services.emplace(world.scheduler, world.random, data.path());
    world.settle();
    EXPECT_EQ(get(phone, at("Users/$A/FullName")).text(), "Asha");
    EXPECT_EQ(services->handle({.address = address}).body, "picture");
}

TEST_F(CloudStorage, TheAuthorsVideoIsCompressedAndACorruptOneIsNot) {
    const SampleVideo sample({1280, 720});
    seed("{'AllPosts/good/OwnerID':'$A', 'AllPosts/bad/OwnerID':'$A'}");
    put(a, "Feeds/Video/good.mp4", sample.bytes());
    put(a, "Feeds/Video/bad.mp4", "not a video");
    const auto compress = [&](CloudPhone& phone, const QString& name) {
        const QString arguments =
            "{'uploadPath':'Feeds/Video/%1.mp4','bucketUrl':'b','databasePath':'AllPosts/%1/VideoURL'}";
        return outcome(phone, &CloudClient::call, "UploadAndCompressVideo",
                       js(arguments.arg(name)).toObject())
            .error;
    };
    // Both posts belong to a, so b may not have their videos compressed, although b can read the
    // files.
    EXPECT_EQ(compress(b, "good"), cloudError::denied);
    // The corrupt video's call succeeds as well, because the answer comes before the work is done.
    // Its failure shows only in the tree, where its post never gets a VideoURL.
    EXPECT_EQ(compress(a, "bad") + compress(a, "good"), "");
    ASSERT_TRUE(waitUntil([&] { return !world.cloud.functions.compressing(); }, 60));

    const QString address = outcome(b, &CloudClient::getFileUrl, "Feeds/Video/good_output.mp4").text();
    EXPECT_EQ(stored("AllPosts/good/VideoURL"), address);
    // An MP4 file begins with a four-byte box size followed by the box type, so bytes 4 to 7 tell
    // that the result is a real video file.
    EXPECT_EQ(fetch(address).body.mid(4, 4), "ftyp");
    EXPECT_LT(fetch(address).body.size(), sample.bytes().size());
    EXPECT_TRUE(stored("AllPosts/bad/VideoURL").isNull());
}

} // namespace
} // namespace zorvik::test
