#include "platform/media/CallEngine.h"
#include "platform/calls/WebrtcPipeline.h"
#include "tests/support/RealTime.h"

#include <QTemporaryFile>
#include <QTimer>

#include <unistd.h>

#pragma push_macro("signals")
#undef signals
#include <gst/gst.h>
#pragma pop_macro("signals")

namespace zorvik::test {
namespace {

/// One side of a call: its engine on the test devices, and what it reported.
struct Side {
    explicit Side(CallSetup given) : setup(std::move(given)) {
        const auto noted = [this](auto take) {
            return [this, take](const auto&... report) {
                ++reports;
                take(report...);
            };
        };
        QObject::connect(&engine, &CallEngine::devices,
                         noted([this](const CallDevices& report) { devices = report; }));
        QObject::connect(&engine, &CallEngine::connected, noted([this] { connected = true; }));
        QObject::connect(&engine, &CallEngine::stats,
                         noted([this](const CallStats& report) { stats = report; }));
        QObject::connect(&engine, &CallEngine::disconnected, noted([this] { gone = true; }));
        QObject::connect(&engine, &CallEngine::failed, noted([this](CallFault fault) { faults << fault; }));
        QObject::connect(&engine, &CallEngine::closed, noted([this] { closed = true; }));
        QObject::connect(&engine, &CallEngine::description,
                         noted([this](const SessionDescription& ours) { description = ours; }));
        QObject::connect(&engine, &CallEngine::frame, noted([](bool, const QImage&) {}));
    }

    CallSetup setup;
    CallEngine engine;
    std::optional<CallDevices> devices;
    std::optional<SessionDescription> description;
    CallStats stats;
    QList<CallFault> faults;
    bool connected = false, gone = false, closed = false;
    int reports = 0;
};

CallSetup setupOf(bool caller, bool video, bool microphone, bool camera) {
    CallSetup setup;
    setup.caller = caller;
    setup.video = video;
    setup.microphoneAllowed = microphone;
    setup.cameraAllowed = video && camera;
    setup.synthetic = true;
    return setup;
}

/// Two engines in one process that reach each other on this machine, their signals handed over later as the
/// cloud would.
struct Call {
    Call(bool video, bool callerMicrophone, bool calleeMicrophone, bool calleeCamera)
        : caller(setupOf(true, video, callerMicrophone, true)),
          callee(setupOf(false, video, calleeMicrophone, calleeCamera)) {
        relay(caller, callee);
        relay(callee, caller);
        for (Side* side : {&caller, &callee})
            side->engine.begin(side->setup);
    }

    static void relay(Side& from, Side& to) {
        QObject::connect(
            &from.engine, &CallEngine::description, [&to](const SessionDescription& description) {
                QTimer::singleShot(0, &to.engine,
                                   [&to, description] { to.engine.takeDescription(description); });
            });
        QObject::connect(&from.engine, &CallEngine::candidate, [&to](const IceCandidate& candidate) {
            QTimer::singleShot(0, &to.engine, [&to, candidate] { to.engine.takeCandidate(candidate); });
        });
    }

    /// Until both sides are connected and have what `arrived` expects, and then what else is sent had time
    /// to.
    void connect(const std::function<bool(const Side&)>& arrived) {
        ASSERT_TRUE(waitUntil([&] {
            return caller.connected && callee.connected && arrived(caller) && arrived(callee);
        })) << "faults: "
            << caller.faults.size() + callee.faults.size();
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
        ASSERT_TRUE(waitUntil([&] { return call.caller.devices && call.callee.devices; }));
        using enum DeviceState;
        EXPECT_EQ(call.caller.devices->microphone, callerMicrophone ? Sending : Refused);
        EXPECT_EQ(call.callee.devices->camera, !video ? Unused : calleeCamera ? Sending : Refused);
        call.connect([&](const Side& side) {
            const bool caller = &side == &call.caller;
            return (side.stats.audioBytes > 0 || !(caller ? calleeMicrophone : callerMicrophone)) &&
                   (side.stats.picture.width() > 0 || !(video && (!caller || calleeCamera)));
        });
        EXPECT_TRUE(call.caller.description->offer);
        EXPECT_FALSE(call.callee.description->offer);

        const CallStats atCaller = call.caller.stats, atCallee = call.callee.stats;
        EXPECT_EQ(atCaller.audioBytes > 0, calleeMicrophone);
        EXPECT_EQ(atCaller.audioPackets > 0, calleeMicrophone);
        EXPECT_EQ(atCallee.audioBytes > 0, callerMicrophone);
        EXPECT_EQ(atCallee.videoBytes > 0, video);
        EXPECT_EQ(atCallee.picture.width(), video ? 640 : 0);
        EXPECT_EQ(atCaller.videoBytes > 0, video && calleeCamera);
        EXPECT_EQ(atCaller.picture.height(), video && calleeCamera ? 480 : 0);
        EXPECT_TRUE(call.caller.faults.isEmpty() && call.callee.faults.isEmpty());

        call.caller.engine.close();
        ASSERT_TRUE(waitUntil([&] { return call.caller.closed; }));
        const int reports = call.caller.reports;
        waitFor(0.3);
        EXPECT_EQ(call.caller.reports, reports) << "a closed engine reports nothing more";
    }
}

TEST(CallEngine, APartyThatVanishesIsGoneForTheOther) {
    Call call(false, false, true, false);
    call.connect([](const Side& side) { return side.connected; });
    EXPECT_FALSE(call.caller.gone);
    call.callee.engine.close();
    // Its reports stop, which is told within half a minute; the network path alone would stay up.
    EXPECT_TRUE(waitUntil([&] { return call.caller.gone; }, 40));
}

/// GStreamer without one of its elements, for as long as this lives.
struct Without {
    explicit Without(const char* name) {
        gst_init(nullptr, nullptr);
        feature = gst_registry_lookup_feature(gst_registry_get(), name);
        gst_registry_remove_feature(gst_registry_get(), feature);
    }
    ~Without() {
        gst_registry_add_feature(gst_registry_get(), feature);
        gst_object_unref(feature);
    }
    GstPluginFeature* feature;
};

TEST(CallEngine, WhatCannotBeBuiltIsNamedAndTheCallGoesOn) {
    {
        const Without encoder("vp8enc");
        Call call(true, true, true, true);
        ASSERT_TRUE(waitUntil([&] { return call.caller.devices && call.callee.devices; }));
        EXPECT_EQ(call.caller.devices->microphone, DeviceState::Sending);
        EXPECT_EQ(call.caller.devices->camera, DeviceState::Broken);
        call.connect([](const Side& side) { return side.stats.audioBytes > 0; });
        EXPECT_EQ(call.callee.stats.videoBytes, 0);
    }
    const Without decoder("opusdec");
    Call call(false, true, true, false);
    call.connect([](const Side& side) { return side.stats.audioBytes > 0; });
    EXPECT_EQ(call.callee.faults, QList{CallFault::Sound});
}

TEST(CallEngine, TheTurnPasswordStaysOutOfGStreamersLog) {
    QTemporaryFile log;
    ASSERT_TRUE(log.open());
    const int kept = dup(STDERR_FILENO);
    dup2(log.handle(), STDERR_FILENO);
    gst_init(nullptr, nullptr);
    gst_debug_set_active(TRUE);
    gst_debug_set_threshold_from_string("webrtc*:7", TRUE);
    {
        CallSetup setup = setupOf(true, false, true, false);
        setup.relays = {{"turn:127.0.0.1:9", "zorvik", "p@ss:w0rd"}};
        Side side(setup);
        side.engine.begin(setup);
        waitUntil([&] { return side.description.has_value(); });
        waitFor(0.5);
    }
    gst_debug_set_threshold_from_string("*:0", TRUE);
    gst_debug_set_active(FALSE);
    dup2(kept, STDERR_FILENO);
    close(kept);
    log.seek(0);
    const QByteArray written = log.readAll();
    EXPECT_TRUE(written.contains("127.0.0.1")) << "the server is in the log";
    EXPECT_FALSE(written.contains("p@ss:w0rd") || written.contains("p%40ss%3Aw0rd"));
}

TEST(CallEngine, TheServersOfTheSetupBecomeTheConnectionsOwn) {
    CallSetup setup;
    setup.stunServer = "stun:s.test:3478";
    setup.relays = {{"turn:t.test:3478", "a@b", "p:w"}, {"turns:t.test:5349", "a@b", "p:w"}};
    const WebrtcServers converted = webrtcServersOf(setup);
    EXPECT_EQ(converted.stun, "stun://s.test:3478");
    EXPECT_EQ(converted.turn,
              QStringList({"turn://a%40b:p%3Aw@t.test:3478", "turns://a%40b:p%3Aw@t.test:5349"}));
    EXPECT_TRUE(webrtcServersOf({}).stun.isEmpty());
}

} // namespace
} // namespace zorvik::test
