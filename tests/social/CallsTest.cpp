#include "platform/media/CallEngine.h"
#include "social/calls/CallSignal.h"
#include "tests/social/ChatFixture.h"

#include <QJsonDocument>

namespace zorvik::test {
namespace {

/// An engine that records what it is told and reports what the test says, at once.
struct FakeEngine : CallEngine {
    void begin(const CallSetup& given) override {
        setup = given;
        told << "begin";
    }
    void takeDescription(const SessionDescription& description) override {
        descriptions << description;
        told << "description";
    }
    void takeCandidate(const IceCandidate& candidate) override {
        candidates << candidate;
        told << "candidate";
    }
    void close() override { told << "close"; }

    CallSetup setup;
    QStringList told;
    QList<SessionDescription> descriptions;
    QList<IceCandidate> candidates;
};

class Calls : public ChatTest {
protected:
    /// Fake engines for the three, so that no real one starts.
    Calls() {
        for (SocialPhone* phone : {&alice, &bob, &carol}) {
            auto made = std::make_unique<FakeEngine>();
            engines[phone] = made.get();
            phone->social.calls.inCall.media.useEngine(std::move(made));
        }
    }

    void dial(SocialPhone& from, SocialPhone& to, CallType type = CallType::AUDIO) {
        open(from, to.id);
        type == CallType::AUDIO ? from.social.conversation.AudioCall() : from.social.conversation.VideoCall();
        world.settle();
    }

    void press(Button& button) {
        button.click();
        world.settle();
    }

    std::map<SocialPhone*, FakeEngine*> engines;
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

TEST_F(Calls, EveryEndingClosesBothSidesAndTheOtherSideSaysWhy) {
    const auto answer = [&] { press(callee.ring.AnswerBtn); };
    const struct {
        const char* ending;
        std::function<void()> end;
        /// Whose window closes at once, and what the other says meanwhile; both say it after the ring time.
        CallController* leaver;
        QString word;
    } cases[] = {
        {"declined", [&] { press(callee.ring.DeclineBtn); }, &callee, "Call declined"},
        {"cancelled", [&] { press(caller.ring.CancellBtn); }, &caller, "Missed call"},
        {"not answered", [&] { world.advance(29); }, nullptr, "No answer"},
        {"ended", [&] { answer(), press(caller.inCall.EndBtn); }, &caller, "Call ended"},
        {"signed out", [&] { answer(), bob.social.user.signOut(), world.settle(); }, &callee, "Call ended"},
    };
    for (const auto& [ending, end, leaver, word] : cases) {
        SCOPED_TRACE(ending);
        dial(alice, bob);
        ASSERT_TRUE(caller.IsCallWindowActive() && callee.IsCallWindowActive());
        end();
        if (!leaver) {
            EXPECT_TRUE(callee.IsCallWindowActive() && caller.Farewell.text().isEmpty());
            world.advance(1.2);
            EXPECT_EQ(callee.Farewell.text(), "Missed call");
        }
        CallController& other = leaver == &caller ? callee : caller;
        if (leaver) {
            EXPECT_FALSE(leaver->IsCallWindowActive());
        }
        EXPECT_TRUE(other.IsCallWindowActive());
        EXPECT_EQ(other.Farewell.text(), word);
        EXPECT_FALSE(other.ring.AnswerBtn.active || other.ring.CancellBtn.active ||
                     other.inCall.EndBtn.active);
        world.advance(2);
        EXPECT_FALSE(caller.IsCallWindowActive() || callee.IsCallWindowActive());
        EXPECT_EQ(other.Farewell.text(), "");
    }
}

TEST_F(Calls, APartyThatVanishesIsNoticedWithinFifteenSecondsWhetherOrNotMediaFlow) {
    for (const bool media : {false, true}) {
        SCOPED_TRACE(media ? "with media" : "without");
        dial(alice, bob);
        press(callee.ring.AnswerBtn);
        if (media)
            caller.inCall.OnUserJoined(2);
        world.advance(30);
        ASSERT_TRUE(caller.CallModeWindows.active) << "the beats keep a call up";
        bob.dialer.silence();
        const double lost = world.scheduler.now();
        ASSERT_TRUE(world.runUntil([&] { return !caller.Farewell.text().isEmpty(); }, 15));
        EXPECT_EQ(caller.Farewell.text(), "Connection lost");
        EXPECT_GT(world.scheduler.now() - lost, CallSignal::GoneSeconds - CallSignal::BeatSeconds);
        world.advance(2);
        EXPECT_LE(world.scheduler.now() - lost, 15);
        EXPECT_FALSE(caller.IsCallWindowActive());
        // Bob finds his link dead too, and comes back.
        EXPECT_FALSE(callee.IsCallWindowActive());
        bob.dialer.cut();
        world.advance(30);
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
    EXPECT_EQ(caller.Farewell.text(), "Connection lost");
    EXPECT_EQ(callee.Farewell.text(), "Call ended");
    world.advance(2);
    EXPECT_FALSE(caller.IsCallWindowActive() || callee.IsCallWindowActive());

    dial(alice, bob, CallType::VIDEO);
    press(callee.ring.AnswerBtn);
    EXPECT_EQ(caller.inCall.Timer.text(), "");
    caller.inCall.OnUserJoined(2);
    EXPECT_TRUE(caller.inCall.UserImage.active);
}

class CallMediaTest : public Calls {
protected:
    void answered(CallType type) {
        dial(alice, bob, type);
        press(callee.ring.AnswerBtn);
    }

    CallMedia& callerMedia = caller.inCall.media;
    CallMedia& calleeMedia = callee.inCall.media;
    FakeEngine* callerEngine = engines[&alice];
    FakeEngine* calleeEngine = engines[&bob];
};

TEST_F(CallMediaTest, TheSignalsGoToTheOtherPartyOnlyAndItsArrivalStartsTheTimer) {
    bob.device.permissionSeconds = 1;
    answered(CallType::VIDEO);
    ASSERT_TRUE(callerMedia.active) << "the pictures are shown for the call";
    ASSERT_EQ(callerEngine->told, QStringList{"begin"});
    EXPECT_TRUE(callerEngine->setup.caller && callerEngine->setup.video &&
                callerEngine->setup.microphoneAllowed);
    // The caller's offer is there before the callee's engine has begun.
    const SessionDescription offer{true, "v=0 offer"};
    emit callerEngine->description(offer);
    emit callerEngine->candidate({"one", 0});
    emit callerEngine->candidate({"two", 1});
    world.settle();
    EXPECT_TRUE(calleeEngine->told.isEmpty()) << "nothing reaches an engine before it begins";
    world.advance(2);
    ASSERT_EQ(calleeEngine->told, QStringList({"begin", "description", "candidate", "candidate"}));
    EXPECT_FALSE(calleeEngine->setup.caller);
    EXPECT_EQ(calleeEngine->descriptions, QList{offer});
    EXPECT_EQ(calleeEngine->candidates, QList<IceCandidate>({{"one", 0}, {"two", 1}}));

    emit calleeEngine->description({false, "v=0"});
    world.settle();
    EXPECT_EQ(callerEngine->told, QStringList({"begin", "description"}));
    EXPECT_EQ(callerEngine->descriptions, QList({SessionDescription{false, "v=0"}}));

    // Nobody else reads the media node, and each party writes only its own.
    const CloudRef mediaNode =
        paths::calls(bob.id).child(stored(paths::calls(bob.id)).toObject().keys().last()).child("Media");
    ASSERT_EQ(stored(mediaNode.child("Callee").child("Description"))["type"], "answer");
    std::optional<CloudResult> read, forged, crossed, beat;
    carol.cloud.get(mediaNode, [&](const CloudResult& result) { read = result; });
    carol.cloud.set(mediaNode.child("Caller").child("Description"), QJsonObject{{"sdp", "v=0"}},
                    [&](const CloudResult& result) { forged = result; });
    bob.cloud.set(mediaNode.child("Caller").child("Alive"), 9,
                  [&](const CloudResult& result) { crossed = result; });
    alice.cloud.set(mediaNode.child("Caller").child("Alive"), 9,
                    [&](const CloudResult& result) { beat = result; });
    world.settle();
    EXPECT_FALSE(read->ok() || forged->ok() || crossed->ok());
    EXPECT_TRUE(beat->ok());

    for (FakeEngine* engine : {callerEngine, calleeEngine})
        emit engine->connected();
    EXPECT_TRUE(caller.inCall.CallIsActive && callee.inCall.UserImage.active);
    world.advance(5.2);
    EXPECT_EQ(caller.inCall.Timer.text(), "00:05");
    emit callerEngine->stats({900, 40000, 9, QSize(640, 480)});
    EXPECT_EQ(callerMedia.pictureSize(), QSize(640, 480));
    EXPECT_EQ(callerMedia.audioPackets(), 9);
    EXPECT_GE(callerMedia.firstMediaSeconds(), 5);
    const QImage picture(8, 6, QImage::Format_RGBA8888);
    emit callerEngine->frame(true, picture);
    EXPECT_EQ(caller.inCall.UserImage.image(), picture);

    emit calleeEngine->disconnected();
    world.settle();
    EXPECT_EQ(calleeEngine->told.last(), "close");
    EXPECT_FALSE(calleeMedia.active) << "the pictures go at once";
    EXPECT_TRUE(calleeMedia.running()) << "until the engine has stopped";
    emit calleeEngine->closed();
    EXPECT_FALSE(calleeMedia.running() || calleeMedia.capturing());
    world.advance(2);
    EXPECT_FALSE(caller.IsCallWindowActive() || callee.IsCallWindowActive())
        << "a peer that drops ends the call";
}

TEST_F(CallMediaTest, MissingRefusedAndBrokenDevicesAreNamedAndTheCallGoesOn) {
    using enum DeviceState;
    const struct {
        CallType type;
        Permission permission;
        CallDevices report;
        std::optional<CallFault> fault;
        QString notice;
    } cases[] = {
        {CallType::VIDEO,
         Permission::Granted,
         {Sending, Missing},
         {},
         "No camera was found: the other side can't see you."},
        {CallType::AUDIO,
         Permission::Granted,
         {Missing, Unused},
         {},
         "No microphone was found: the other side can't hear you."},
        {CallType::VIDEO,
         Permission::Granted,
         {Missing, Missing},
         {},
         "No microphone or camera was found: the other side can't hear or see you."},
        {CallType::VIDEO,
         Permission::Granted,
         {Sending, Broken},
         {},
         "The camera doesn't work: the other side can't see you."},
        {CallType::VIDEO,
         Permission::Granted,
         {Broken, Broken},
         {},
         "The microphone and the camera don't work: the other side can't hear or see you."},
        {CallType::VIDEO,
         Permission::Denied,
         {Refused, Refused},
         {},
         "Zorvik may not use the microphone or the camera."},
        {CallType::VIDEO, Permission::Granted, {Sending, Sending}, {}, ""},
        {CallType::VIDEO,
         Permission::Granted,
         {Sending, Sending},
         CallFault::Picture,
         "The other side's picture can't be shown."},
        {CallType::AUDIO,
         Permission::Granted,
         {Sending, Unused},
         CallFault::Sound,
         "The other side's sound can't be played."},
        {CallType::AUDIO,
         Permission::Granted,
         {Missing, Unused},
         CallFault::Engine,
         "No microphone was found: the other side can't hear you.\nThe call's sound and picture could not "
         "start."},
    };
    for (const auto& [type, permission, report, fault, notice] : cases) {
        SCOPED_TRACE(notice.toStdString());
        bob.device.permissionAnswer = permission;
        answered(type);
        const bool allowed = permission == Permission::Granted;
        EXPECT_EQ(calleeEngine->setup.microphoneAllowed, allowed);
        EXPECT_EQ(calleeEngine->setup.cameraAllowed, allowed && type == CallType::VIDEO);
        emit calleeEngine->devices(report);
        if (fault)
            emit calleeEngine->failed(*fault);
        EXPECT_EQ(calleeMedia.MediaNotice.text(), notice);
        EXPECT_EQ(calleeMedia.capturing(), report.microphone == Sending || report.camera == Sending);
        emit calleeEngine->connected();
        EXPECT_TRUE(callee.inCall.CallIsActive) << "a call without devices still connects";
        press(callee.inCall.EndBtn);
        ASSERT_FALSE(callee.IsCallWindowActive());
        world.advance(2);
        ASSERT_FALSE(caller.IsCallWindowActive());
    }
}

TEST_F(CallMediaTest, AReportOfACallThatIsOverChangesNothing) {
    answered(CallType::AUDIO);
    press(callee.inCall.EndBtn);
    emit calleeEngine->devices({DeviceState::Missing, DeviceState::Unused});
    emit calleeEngine->connected();
    emit calleeEngine->disconnected();
    EXPECT_EQ(calleeMedia.MediaNotice.text(), "");
    EXPECT_FALSE(calleeMedia.connected());
    world.advance(2);
    EXPECT_FALSE(caller.IsCallWindowActive() || callee.IsCallWindowActive());
}

TEST(CallServers, OnlyTheServersSetAreUsed) {
    const CallSetup none = callServersOf("", "", "", "", false);
    EXPECT_TRUE(none.stunServer.isEmpty() || none.relays.isEmpty());
    const CallSetup both = callServersOf("stun:s.test:3478", "turn:t.test:3478", "u", "p", true);
    EXPECT_EQ(both.stunServer, "stun:s.test:3478");
    ASSERT_EQ(both.relays.size(), 1);
    EXPECT_EQ(both.relays[0].address, "turn:t.test:3478");
    EXPECT_EQ(both.relays[0].password, "p");
    EXPECT_TRUE(both.synthetic);
}

} // namespace
} // namespace zorvik::test
