#include "social/calls/CallSignal.h"
#include "tests/social/ChatFixture.h"

#include <QJsonDocument>

namespace zorvik::test {
namespace {

class Calls : public ChatTest {
protected:
    void dial(SocialPhone& from, SocialPhone& to, CallType type = CallType::AUDIO) {
        open(from, to.id);
        type == CallType::AUDIO ? from.social.conversation.AudioCall() : from.social.conversation.VideoCall();
        world.settle();
    }

    void press(Button& button) {
        button.click();
        world.settle();
    }

    CallController& caller = alice.social.calls;
    CallController& callee = bob.social.calls;
};

TEST_F(Calls, OnlyTheCalleeAnswersAndThenNobodyTimesOut) {
    dial(alice, bob, CallType::VIDEO);
    EXPECT_EQ(caller.ring.UserNameLabel.text(), "bob");
    EXPECT_EQ(callee.ring.UserNameLabel.text(), "alice");
    EXPECT_EQ(callee.ring.TitleLabel.text(), "Video Call");
    EXPECT_FALSE(callee.ring.CancellBtn.active);
    press(caller.ring.AnswerBtn);
    emit caller.ring.OnAnswer(); // past the window, the service refuses too
    world.advance(10);
    EXPECT_TRUE(caller.IncomingWindows.active && callee.IncomingWindows.active);

    press(callee.ring.AnswerBtn);
    world.advance(60);
    for (CallController* side : {&caller, &callee}) {
        EXPECT_TRUE(side->CallModeWindows.active);
        EXPECT_FALSE(side->IncomingWindows.active);
        EXPECT_TRUE(side->inCall.MyImage.active);
        EXPECT_EQ(side->inCall.Timer.text(), "");
    }
    EXPECT_EQ(callee.inCall.USerNameText.text(), "alice");
}

TEST_F(Calls, EveryEndingClosesBothSides) {
    const std::function<void()> endings[] = {
        [&] { press(callee.ring.DeclineBtn); },
        [&] { press(caller.ring.CancellBtn); },
        [&] {
            world.advance(29);
            EXPECT_TRUE(callee.IsCallWindowActive());
            world.advance(1);
        },
        [&] {
            press(callee.ring.AnswerBtn);
            press(caller.inCall.EndBtn);
        },
        [&] {
            press(callee.ring.AnswerBtn);
            bob.social.user.signOut();
            world.settle();
        },
    };
    for (const auto& end : endings) {
        dial(alice, bob);
        ASSERT_TRUE(caller.IsCallWindowActive() && callee.IsCallWindowActive());
        end();
        EXPECT_FALSE(caller.IsCallWindowActive() || callee.IsCallWindowActive()) << &end - endings;
    }
}

TEST_F(Calls, ACallerWhoIsOffLineCanStillHangUp) {
    dial(alice, bob);
    alice.dialer.silence();
    press(caller.ring.CancellBtn);
    EXPECT_FALSE(caller.IsCallWindowActive());
}

TEST_F(Calls, ASecondCallerMeetsABusyLine) {
    dial(alice, bob);
    dial(carol, bob);
    EXPECT_EQ(carol.popup(), "User cannot speak now");
    EXPECT_FALSE(carol.social.calls.IsCallWindowActive());
    EXPECT_EQ(callee.ring.UserNameLabel.text(), "alice");
    EXPECT_TRUE(caller.IncomingWindows.active);
}

TEST_F(Calls, AnOfferRingsOnlyIfItIsSoundAndYoungerThanTheRingTime) {
    const auto ago = [&](qint64 millis) { return QString::number(world.scheduler.unixMillis() - millis); };
    const struct {
        const char* field;
        std::function<QJsonValue()> value;
        bool rings;
    } cases[] = {
        {"CreateTimeStamp", [&] { return ago(29'900); }, true},
        {"CreateTimeStamp", [&] { return ago(30'000); }, false},
        {"CreateTimeStamp", [] { return "yesterday"; }, false},
        {"CreateTimeStamp", [] { return "-9223372036854775808"; }, false},
        {"IsActive", [] { return false; }, false},
        {"IsActive", [] { return "yes"; }, false},
        {"CallType", [] { return 7; }, false},
        {"DataKey", [] { return "../other"; }, false},
        {"UserID", [] { return ""; }, false},
    };
    for (const auto& [field, value, rings] : cases) {
        const QString key = world.cloud.tree.newKey();
        QJsonObject offer = json::toValue(CallObject{aliceAndBob, alice.id, bob.id, ago(0), key}).toObject();
        offer[field] = value();
        store(paths::calls(bob.id).child(key), offer);
        world.settle();
        EXPECT_EQ(callee.IsCallWindowActive(), rings) << json::write(QJsonValue(offer)).toStdString();
        callee.HideCall();
    }
}

TEST_F(Calls, AnEngineStartsTheTimerAndEndsTheCall) {
    dial(alice, bob);
    press(callee.ring.AnswerBtn);
    caller.inCall.OnUserJoined(2);
    EXPECT_FALSE(caller.inCall.UserImage.active || caller.inCall.MyImage.active) << "an audio call";
    world.advance(65.5);
    EXPECT_EQ(caller.inCall.Timer.text(), "01:05");
    world.advance(6000 - 65);
    EXPECT_EQ(caller.inCall.Timer.text(), "100:00");
    caller.inCall.OnUserLeave(2);
    world.settle();
    EXPECT_FALSE(callee.IsCallWindowActive());

    dial(alice, bob, CallType::VIDEO);
    press(callee.ring.AnswerBtn);
    EXPECT_EQ(caller.inCall.Timer.text(), "");
    caller.inCall.OnUserJoined(2);
    EXPECT_TRUE(caller.inCall.UserImage.active);
}

/// What a media page would hear from its side of the call, and a way to speak for it.
struct FakePage {
    explicit FakePage(CallMedia& media) : media(media) {
        QObject::connect(&media, &CallMedia::toPage, [this](const QString& message) {
            heard.append(QJsonDocument::fromJson(message.toUtf8()).object());
        });
    }
    void say(const QJsonObject& message) {
        media.receive(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }
    QStringList types() const {
        QStringList found;
        for (const QJsonObject& message : heard)
            found << message["type"].toString();
        return found;
    }

    CallMedia& media;
    QList<QJsonObject> heard;
};

class CallMediaTest : public Calls {
protected:
    void answered(CallType type) {
        dial(alice, bob, type);
        press(callee.ring.AnswerBtn);
    }

    CallMedia& callerMedia = caller.inCall.media;
    CallMedia& calleeMedia = callee.inCall.media;
};

TEST_F(CallMediaTest, TheSignalsGoToTheOtherPartyOnlyAndItsArrivalStartsTheTimer) {
    answered(CallType::VIDEO);
    ASSERT_TRUE(callerMedia.active && calleeMedia.active) << "the page loads for the call";
    FakePage callerPage(callerMedia), calleePage(calleeMedia);
    // The callee's offer is already waiting when its page is ready.
    callerPage.say({{"type", "ready"}});
    const QJsonObject offer{{"type", "offer"}, {"sdp", "v=0 offer"}};
    callerPage.say({{"type", "description"}, {"description", offer}});
    callerPage.say({{"type", "candidate"}, {"candidate", QJsonObject{{"candidate", "one"}}}});
    callerPage.say({{"type", "candidate"}, {"candidate", QJsonObject{{"candidate", "two"}}}});
    world.settle();
    EXPECT_TRUE(calleePage.heard.isEmpty()) << "nothing reaches a page before it is ready";
    calleePage.say({{"type", "ready"}});
    ASSERT_EQ(calleePage.types(), QStringList({"setup", "description", "candidate", "candidate"}));
    EXPECT_EQ(calleePage.heard[0]["caller"], false);
    EXPECT_EQ(callerPage.heard[0]["caller"], true);
    EXPECT_EQ(calleePage.heard[0]["video"], true);
    EXPECT_EQ(calleePage.heard[1]["description"], offer);
    EXPECT_EQ(calleePage.heard[3]["candidate"].toObject()["candidate"], "two");

    calleePage.say(
        {{"type", "description"}, {"description", QJsonObject{{"type", "answer"}, {"sdp", "v=0"}}}});
    world.settle();
    EXPECT_EQ(callerPage.types(), QStringList({"setup", "description"}));

    // Nobody else reads the mediaNode, and each party writes only its own.
    const CloudRef mediaNode =
        paths::calls(bob.id).child(stored(paths::calls(bob.id)).toObject().keys().last()).child("Media");
    ASSERT_EQ(stored(mediaNode.child("Callee").child("Description"))["type"], "answer");
    std::optional<CloudResult> read, forged, crossed;
    carol.cloud.get(mediaNode, [&](const CloudResult& result) { read = result; });
    carol.cloud.set(mediaNode.child("Caller").child("Description"), offer,
                    [&](const CloudResult& result) { forged = result; });
    bob.cloud.set(mediaNode.child("Caller").child("Description"), offer,
                  [&](const CloudResult& result) { crossed = result; });
    world.settle();
    EXPECT_FALSE(read->ok() || forged->ok() || crossed->ok());

    for (FakePage* page : {&callerPage, &calleePage})
        page->say({{"type", "connected"}});
    EXPECT_TRUE(caller.inCall.CallIsActive && callee.inCall.UserImage.active);
    world.advance(5.2);
    EXPECT_EQ(caller.inCall.Timer.text(), "00:05");
    callerPage.say({{"type", "stats"}, {"audio", 900}, {"video", 40000}, {"width", 640}, {"height", 480}});
    EXPECT_EQ(callerMedia.pictureSize(), QSize(640, 480));
    EXPECT_GE(callerMedia.firstMediaSeconds(), 5);

    calleePage.say({{"type", "disconnected"}});
    world.settle();
    EXPECT_FALSE(caller.IsCallWindowActive() || callee.IsCallWindowActive())
        << "a peer that drops ends the call";
    EXPECT_EQ(calleePage.types().last(), "close");
    calleePage.say({{"type", "closed"}});
    EXPECT_FALSE(calleeMedia.active || calleeMedia.capturing);
    world.advance(1);
    EXPECT_FALSE(callerMedia.active) << "a page that doesn't answer is unloaded anyway";
}

TEST_F(CallMediaTest, MissingAndRefusedDevicesAreNamedAndTheCallGoesOn) {
    const struct {
        CallType type;
        Permission permission;
        QJsonObject report;
        QString notice;
    } cases[] = {
        {CallType::VIDEO,
         Permission::Granted,
         {{"microphone", "ok"}, {"camera", "missing"}},
         "No camera was found: the other side can't see you."},
        {CallType::AUDIO,
         Permission::Granted,
         {{"microphone", "missing"}, {"camera", "unused"}},
         "No microphone was found: the other side can't hear you."},
        {CallType::VIDEO,
         Permission::Granted,
         {{"microphone", "missing"}, {"camera", "missing"}},
         "No microphone or camera was found: the other side can't hear or see you."},
        {CallType::VIDEO,
         Permission::Denied,
         {{"microphone", "refused"}, {"camera", "refused"}},
         "Zorvik may not use the microphone or the camera."},
        {CallType::VIDEO, Permission::Granted, {{"microphone", "ok"}, {"camera", "ok"}}, ""},
    };
    for (const auto& [type, permission, report, notice] : cases) {
        bob.device.permissionAnswer = permission;
        answered(type);
        FakePage page(calleeMedia);
        page.say({{"type", "ready"}});
        const bool allowed = permission == Permission::Granted;
        EXPECT_EQ(page.heard[0]["allowed"].toObject()["microphone"], allowed);
        EXPECT_EQ(page.heard[0]["allowed"].toObject()["camera"], allowed && type == CallType::VIDEO);
        EXPECT_EQ(calleeMedia.allows(false, true), allowed && type == CallType::VIDEO);
        QJsonObject devices = report;
        devices["type"] = "devices";
        page.say(devices);
        EXPECT_EQ(calleeMedia.MediaNotice.text(), notice) << notice.toStdString();
        page.say({{"type", "connected"}});
        EXPECT_TRUE(callee.inCall.CallIsActive) << "a call without devices still connects";
        press(callee.inCall.EndBtn);
        ASSERT_FALSE(caller.IsCallWindowActive());
    }
}

TEST_F(CallMediaTest, AnEngineThatFailsSaysSoAndTheCallGoesOn) {
    answered(CallType::VIDEO);
    FakePage page(calleeMedia);
    page.say({{"type", "ready"}});
    page.say({{"type", "devices"}, {"microphone", "ok"}, {"camera", "ok"}});
    page.say({{"type", "error"}, {"text", "the camera is busy"}});
    EXPECT_EQ(calleeMedia.MediaNotice.text(), "The call's sound and picture could not start.");
    page.say({{"type", "connected"}});
    EXPECT_TRUE(callee.inCall.CallIsActive);
}

TEST(CallServers, OnlyTheServersSetAreUsed) {
    EXPECT_EQ(iceServersOf("", "", "", ""), QJsonArray());
    EXPECT_EQ(
        iceServersOf("stun:s.test:3478", "turn:t.test:3478", "u", "p"),
        QJsonArray({QJsonObject{{"urls", "stun:s.test:3478"}},
                    QJsonObject{{"urls", "turn:t.test:3478"}, {"username", "u"}, {"credential", "p"}}}));
}

} // namespace
} // namespace zorvik::test
