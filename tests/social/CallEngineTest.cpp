#include "social/calls/CallEngine.h"
#include "platform/calls/WebrtcPipeline.h"
#include "tests/support/RealTime.h"

#include <QJsonDocument>
#include <QTimer>

namespace zorvik::test {
namespace {

QString textOf(const QJsonObject& message) {
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

/// One side of a call: its engine on the test devices, and what it reported.
struct Side {
    QJsonObject last(const QString& type) const {
        for (auto message = heard.rbegin(); message != heard.rend(); ++message)
            if ((*message)["type"] == type)
                return *message;
        return {};
    }
    bool said(const QString& type) const { return !last(type).isEmpty(); }

    CallEngine engine;
    QList<QJsonObject> heard;
};

/// Two engines in one process that reach each other on this machine, their signals handed over later as the
/// cloud would.
struct Call {
    Call(bool video, bool callerMicrophone, bool calleeMicrophone, bool calleeCamera) {
        relay(caller, callee);
        relay(callee, caller);
        for (Side* side : {&caller, &callee}) {
            const bool isCaller = side == &caller;
            const QJsonObject allowed{{"microphone", isCaller ? callerMicrophone : calleeMicrophone},
                                      {"camera", video && (isCaller || calleeCamera)}};
            side->engine.take(textOf({{"type", "setup"},
                                      {"caller", isCaller},
                                      {"video", video},
                                      {"allowed", allowed},
                                      {"iceServers", QJsonArray()},
                                      {"synthetic", true}}));
        }
    }

    static void relay(Side& from, Side& to) {
        QObject::connect(&from.engine, &CallEngine::said, [&from, &to](const QString& text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            from.heard.append(message);
            if (message["type"] == "description" || message["type"] == "candidate")
                QTimer::singleShot(0, &to.engine, [&to, text] { to.engine.take(text); });
        });
    }

    /// Until both sides are connected and have what `arrived` expects, and then what else is sent had time
    /// to.
    void connect(const std::function<bool(const Side&)>& arrived) {
        ASSERT_TRUE(waitUntil([&] {
            return caller.said("connected") && callee.said("connected") && arrived(caller) && arrived(callee);
        })) << textOf(caller.last("error")).toStdString();
        waitFor(1.5);
    }

    Side caller, callee;
};

TEST(CallEngine, EachSideReceivesWhatTheOtherMaySendAndNothingElse) {
    const struct {
        bool video, callerMicrophone, calleeMicrophone, calleeCamera;
    } cases[] = {{true, true, true, true},
                 {false, false, true, false},
                 {true, true, true, false},
                 // Nothing to send either way, as between two machines without microphones.
                 {false, false, false, false}};
    for (const auto& [video, callerMicrophone, calleeMicrophone, calleeCamera] : cases) {
        SCOPED_TRACE(testing::Message()
                     << "video " << video << ", caller's microphone " << callerMicrophone
                     << ", callee's microphone " << calleeMicrophone << ", callee's camera " << calleeCamera);
        Call call(video, callerMicrophone, calleeMicrophone, calleeCamera);
        EXPECT_EQ(call.caller.last("devices")["microphone"], callerMicrophone ? "ok" : "refused");
        EXPECT_EQ(call.callee.last("devices")["camera"], !video ? "unused" : calleeCamera ? "ok" : "refused");
        call.connect([&](const Side& side) {
            const bool caller = &side == &call.caller;
            const QJsonObject stats = side.last("stats");
            return (stats["audio"].toInteger() > 0 || !(caller ? calleeMicrophone : callerMicrophone)) &&
                   (stats["width"].toInt() > 0 || !(video && (!caller || calleeCamera)));
        });
        EXPECT_EQ(call.caller.last("description")["description"].toObject()["type"], "offer");
        EXPECT_EQ(call.callee.last("description")["description"].toObject()["type"], "answer");

        const QJsonObject atCaller = call.caller.last("stats"), atCallee = call.callee.last("stats");
        EXPECT_EQ(atCaller["audio"].toInteger() > 0, calleeMicrophone);
        EXPECT_EQ(atCallee["audio"].toInteger() > 0, callerMicrophone);
        EXPECT_EQ(atCallee["video"].toInteger() > 0, video);
        EXPECT_EQ(atCallee["width"].toInt(), video ? 640 : 0);
        EXPECT_EQ(atCaller["video"].toInteger() > 0, video && calleeCamera);
        EXPECT_EQ(atCaller["height"].toInt(), video && calleeCamera ? 480 : 0);

        call.caller.engine.take(textOf({{"type", "close"}}));
        EXPECT_TRUE(call.caller.said("closed"));
        const qsizetype reports = call.caller.heard.size();
        waitFor(0.3);
        EXPECT_EQ(call.caller.heard.size(), reports) << "a closed engine reports nothing more";
    }
}

TEST(CallEngine, APartyThatVanishesIsGoneForTheOther) {
    Call call(false, false, true, false);
    call.connect([](const Side& side) { return side.said("connected"); });
    EXPECT_FALSE(call.caller.said("disconnected"));
    call.callee.engine.take(textOf({{"type", "close"}}));
    // Its reports stop, which is told within half a minute; the network path alone would stay up.
    EXPECT_TRUE(waitUntil([&] { return call.caller.said("disconnected"); }, 40));
}

TEST(CallEngine, TheServersOfTheSetupBecomeTheConnectionsOwn) {
    const QJsonArray servers{QJsonObject{{"urls", "stun:s.test:3478"}},
                             QJsonObject{{"urls", QJsonArray{"turn:t.test:3478", "turns:t.test:5349"}},
                                         {"username", "a@b"},
                                         {"credential", "p:w"}}};
    const WebrtcServers converted = webrtcServersOf(servers);
    EXPECT_EQ(converted.stun, "stun://s.test:3478");
    EXPECT_EQ(converted.turn,
              QStringList({"turn://a%40b:p%3Aw@t.test:3478", "turns://a%40b:p%3Aw@t.test:5349"}));
    EXPECT_TRUE(webrtcServersOf({}).stun.isEmpty());
}

} // namespace
} // namespace zorvik::test
