#include "tests/social/ChatFixture.h"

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

} // namespace
} // namespace zorvik::test
