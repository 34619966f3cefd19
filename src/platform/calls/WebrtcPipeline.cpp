#include "platform/calls/WebrtcPipeline.h"

#include "platform/calls/GstreamerLog.h"

#include <QUrl>

#include <atomic>
#include <mutex>

#define GST_USE_UNSTABLE_API
#pragma push_macro("signals")
#undef signals
#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>
#pragma pop_macro("signals")

namespace zorvik {

/// What GStreamer's threads share with the pipeline: they reach it only through here, and only while it
/// lives.
struct WebrtcPipeline::Reach {
    /// Runs `work` on the owning thread, unless it is gone by then.
    template <class Work>
    void post(Work work) {
        const std::lock_guard held(lock);
        if (owner)
            QMetaObject::invokeMethod(
                owner, [owner = owner, work = std::move(work)]() mutable { work(*owner); },
                Qt::QueuedConnection);
    }

    std::mutex lock;
    WebrtcPipeline* owner = nullptr;
    std::atomic<qint64> audioBytes = 0;
    std::atomic<qint64> videoBytes = 0;
    std::atomic<qint64> audioPackets = 0;
    std::atomic<int> width = 0;
    std::atomic<int> height = 0;
    std::atomic<bool> offered = false;
    /// Where the other party's sound goes: past the echo canceller's probe to the audio output. Set, with a
    /// reference of its own, before the pipeline plays, and released after it stopped.
    GstElement* speaker = nullptr;
    /// A frame of the other party's or of our own waits for the owning thread; those in between are
    /// dropped.
    std::atomic<bool> remoteFramePending = false;
    std::atomic<bool> ownFramePending = false;

    std::atomic<bool>& framePending(bool remote) { return remote ? remoteFramePending : ownFramePending; }
};

struct WebrtcPipeline::Track {
    bool audio;
    const char* rtp;
    /// From the source to RTP of those caps (%1), and for the camera to our own picture as well.
    const char* send;
};

namespace {

// The connection speaks to the other party and to the servers of the settings only: the ICE library would
// also ask the local router to open a port for it.
void keepToThePeers(GstElement* webrtc) {
    GObject* ice = nullptr;
    g_object_get(webrtc, "ice-agent", &ice, nullptr);
    if (!ice)
        return;
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(ice), "agent")) {
        GObject* agent = nullptr;
        g_object_get(ice, "agent", &agent, nullptr);
        if (agent && g_object_class_find_property(G_OBJECT_GET_CLASS(agent), "upnp"))
            g_object_set(agent, "upnp", FALSE, nullptr);
        if (agent)
            g_object_unref(agent);
    }
    g_object_unref(ice);
}

using Reach = WebrtcPipeline::Reach;
using ReachRef = std::shared_ptr<Reach>;

using Track = WebrtcPipeline::Track;

/// What each kind of media is sent as, in the order of the offer's lines.
const Track Tracks[] = {
    {true, "application/x-rtp,media=audio,encoding-name=OPUS,clock-rate=48000,payload=111",
     "audioconvert ! audioresample ! webrtcdsp name=dsp ! audioconvert ! queue ! opusenc ! rtpopuspay pt=111 "
     "! queue ! capsfilter caps=\"%1\""},
    {false, "application/x-rtp,media=video,encoding-name=VP8,clock-rate=90000,payload=96",
     "videoconvert ! videoscale ! videorate ! video/x-raw,width=640,height=480,framerate=15/1 ! tee "
     "name=split "
     "split. ! queue ! vp8enc deadline=1 cpu-used=8 keyframe-max-dist=30 ! rtpvp8pay pt=96 ! queue ! "
     "capsfilter caps=\"%1\" "
     "split. ! queue leaky=downstream max-size-buffers=1 ! videoscale ! videoconvert ! "
     "video/x-raw,format=RGBA,width=320,height=240 ! appsink name=own sync=false max-buffers=1 drop=true"},
};
constexpr char ReceivedSound[] = "queue ! rtpopusdepay ! opusdec name=decoder ! audioconvert ! audioresample";
constexpr char ReceivedPicture[] = "queue ! rtpvp8depay ! vp8dec ! videoconvert ! video/x-raw,format=RGBA ! "
                                   "appsink name=remote sync=false max-buffers=1 drop=true";
// A moment's loss of the network comes back by itself.
constexpr int LostMillis = 5000;
constexpr int MeasuredOften = 100;
// Microseconds of sound that a capture device's ring holds: some hand over blocks of seconds at a time.
constexpr gint64 CaptureRingMicros = 4'000'000;

gpointer hold(const ReachRef& reach) {
    return new ReachRef(reach);
}
void release(gpointer data) {
    delete static_cast<ReachRef*>(data);
}
void releaseClosure(gpointer data, GClosure*) {
    release(data);
}
Reach& reachOf(gpointer data) {
    return **static_cast<ReachRef*>(data);
}

template <class Callback>
void connectSignal(GstElement* element, const char* name, Callback callback, const ReachRef& reach) {
    g_signal_connect_data(element, name, G_CALLBACK(+callback), hold(reach), releaseClosure,
                          GConnectFlags(0));
}

bool hasProperty(gpointer object, const char* name) {
    return g_object_class_find_property(G_OBJECT_GET_CLASS(object), name);
}

/// A branch of elements from a description, in the pipeline, with its open ends as pads; null when an
/// element of it is missing.
GstElement* addBranch(GstElement* pipeline, const char* description) {
    GError* error = nullptr;
    GstElement* branch = gst_parse_bin_from_description(description, TRUE, &error);
    if (error) {
        g_warning("%s", error->message);
        g_error_free(error);
        if (branch)
            gst_object_unref(gst_object_ref_sink(branch));
        return nullptr;
    }
    gst_bin_add(GST_BIN(pipeline), branch);
    return branch;
}

void removeFrom(GstElement* pipeline, GstElement* element) {
    gst_element_set_state(element, GST_STATE_NULL);
    gst_bin_remove(GST_BIN(pipeline), element);
}

// --- Devices ---

/// A capture device as a call wants it: its sound is kept whole however it comes, and its clock, which
/// then runs in jumps, stays out of the call's timing.
void suitCapture(GstElement* source) {
    if (hasProperty(source, "buffer-time"))
        g_object_set(source, "buffer-time", CaptureRingMicros, nullptr);
    if (hasProperty(source, "provide-clock"))
        g_object_set(source, "provide-clock", FALSE, nullptr);
    if (hasProperty(source, "slave-method"))
        gst_util_set_object_arg(G_OBJECT(source), "slave-method", "re-timestamp");
}

/// The source of a kind of device, or none when the machine has none.
GstElement* sourceFor(bool audio, const CallSetup& setup) {
    if (setup.synthetic) {
        GstElement* source = gst_element_factory_make(audio ? "audiotestsrc" : "videotestsrc", nullptr);
        if (!source)
            return nullptr;
        g_object_set(source, "is-live", TRUE, nullptr);
        if (audio) {
            g_object_set(source, "volume", 0.1, "freq", setup.toneHertz(), nullptr);
        } else {
            // Colour bars that scroll, plain to see as a test picture, and so that a frozen one shows.
            gst_util_set_object_arg(G_OBJECT(source), "pattern", "smpte");
            g_object_set(source, "horizontal-speed", 2, nullptr);
        }
        return source;
    }
    GstDeviceMonitor* monitor = gst_device_monitor_new();
    const char* kind = audio ? "Audio/Source" : "Video/Source";
    gst_device_monitor_add_filter(monitor, kind, nullptr);
    GList* devices = gst_device_monitor_get_devices(monitor);
    // The system's default device, else the first.
    GstDevice* chosen = devices ? GST_DEVICE(devices->data) : nullptr;
    for (GList* item = devices; item; item = item->next) {
        GstStructure* properties = gst_device_get_properties(GST_DEVICE(item->data));
        gboolean isDefault = FALSE;
        if (properties && gst_structure_get_boolean(properties, "is-default", &isDefault) && isDefault)
            chosen = GST_DEVICE(item->data);
        if (properties)
            gst_structure_free(properties);
    }
    GstElement* source = chosen ? gst_device_create_element(chosen, nullptr) : nullptr;
    g_list_free_full(devices, gst_object_unref);
    gst_object_unref(monitor);
    if (source && audio)
        suitCapture(source);
    return source;
}

/// Tells the sound system that the output it chose plays a phone call, as the system's policies and its
/// users may want to know.
void markAsCall(GstElement* output) {
    GstIterator* children = gst_bin_iterate_elements(GST_BIN(output));
    GValue child = G_VALUE_INIT;
    while (gst_iterator_next(children, &child) == GST_ITERATOR_OK) {
        GObject* element = G_OBJECT(g_value_get_object(&child));
        if (hasProperty(element, "stream-properties")) {
            GstStructure* properties =
                gst_structure_new("properties", "media.role", G_TYPE_STRING, "phone", nullptr);
            g_object_set(element, "stream-properties", properties, nullptr);
            gst_structure_free(properties);
        }
        g_value_reset(&child);
    }
    g_value_unset(&child);
    gst_iterator_free(children);
}

GstElement* audioOutput() {
    // A machine without sound output still takes the call.
    GstElement* sink = gst_element_factory_make("autoaudiosink", nullptr);
    if (sink && gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE) {
        markAsCall(sink);
        return sink;
    }
    if (sink) {
        gst_element_set_state(sink, GST_STATE_NULL);
        gst_object_unref(sink);
    }
    return gst_element_factory_make("fakesink", nullptr);
}

GstPadProbeReturn countBytes(GstPad*, GstPadProbeInfo* info, gpointer counter) {
    gsize bytes = 0;
    if (info->type & GST_PAD_PROBE_TYPE_BUFFER)
        bytes = gst_buffer_get_size(GST_PAD_PROBE_INFO_BUFFER(info));
    else if (info->type & GST_PAD_PROBE_TYPE_BUFFER_LIST)
        bytes = gst_buffer_list_calculate_size(GST_PAD_PROBE_INFO_BUFFER_LIST(info));
    *static_cast<std::atomic<qint64>*>(counter) += qint64(bytes);
    return GST_PAD_PROBE_OK;
}

GstPadProbeReturn countBuffers(GstPad*, GstPadProbeInfo* info, gpointer counter) {
    const qint64 buffers = info->type & GST_PAD_PROBE_TYPE_BUFFER_LIST
                               ? gst_buffer_list_length(GST_PAD_PROBE_INFO_BUFFER_LIST(info))
                               : 1;
    *static_cast<std::atomic<qint64>*>(counter) += buffers;
    return GST_PAD_PROBE_OK;
}

constexpr auto DataProbe = GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST);

void probeSink(GstElement* branch, const char* element, GstPadProbeCallback count, gpointer counter) {
    GstElement* inside = gst_bin_get_by_name(GST_BIN(branch), element);
    GstPad* pad = gst_element_get_static_pad(inside, "sink");
    gst_pad_add_probe(pad, DataProbe, count, counter, nullptr);
    gst_object_unref(pad);
    gst_object_unref(inside);
}

QString sdpText(const GstWebRTCSessionDescription* description) {
    gchar* text = gst_sdp_message_as_text(description->sdp);
    const QString sdp = QString::fromUtf8(text);
    g_free(text);
    return sdp;
}

QString percentEncoded(const QString& text) {
    return QString::fromUtf8(QUrl::toPercentEncoding(text));
}

} // namespace

WebrtcServers webrtcServersOf(const CallSetup& setup) {
    WebrtcServers servers;
    const auto schemeAndRest = [](const QString& address) {
        const qsizetype colon = address.indexOf(':');
        return std::pair{address.left(colon), address.mid(colon + 1)};
    };
    if (const auto [scheme, rest] = schemeAndRest(setup.stunServer); scheme == u"stun")
        servers.stun = "stun://" + rest;
    for (const CallRelay& relay : setup.relays)
        if (const auto [scheme, rest] = schemeAndRest(relay.address); scheme == u"turn" || scheme == u"turns")
            servers.turn << scheme + "://" + percentEncoded(relay.user) + ':' +
                                percentEncoded(relay.password) + '@' + rest;
    return servers;
}

/// Hands the frames of an appsink to a picture on the owning thread, one at a time.
struct WebrtcPipeline::Frames {
    static GstFlowReturn take(GstAppSink* sink, gpointer data) {
        auto& frames = *static_cast<Frames*>(data);
        GstSample* sample = gst_app_sink_pull_sample(sink);
        if (!sample)
            return GST_FLOW_EOS;
        const GstStructure* format = gst_caps_get_structure(gst_sample_get_caps(sample), 0);
        int width = 0, height = 0;
        gst_structure_get_int(format, "width", &width);
        gst_structure_get_int(format, "height", &height);
        if (frames.remote) {
            frames.reach->width = width;
            frames.reach->height = height;
        }
        GstMapInfo map;
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        const bool remote = frames.remote;
        std::atomic<bool>& pending = frames.reach->framePending(remote);
        if (!pending && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
            // Copied, since the buffer goes back to GStreamer.
            QImage image = QImage(map.data, width, height, width * 4, QImage::Format_RGBA8888).copy();
            gst_buffer_unmap(buffer, &map);
            pending = true;
            frames.reach->post([remote, image = std::move(image)](WebrtcPipeline& owner) {
                owner.reach_->framePending(remote) = false;
                owner.reports_.frame(remote, image);
            });
        }
        gst_sample_unref(sample);
        return GST_FLOW_OK;
    }

    static void attach(GstElement* branch, const char* name, bool remote, const ReachRef& reach) {
        GstElement* sink = gst_bin_get_by_name(GST_BIN(branch), name);
        GstAppSinkCallbacks callbacks{};
        callbacks.new_sample = &Frames::take;
        gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, new Frames{reach, remote},
                                   [](gpointer data) { delete static_cast<Frames*>(data); });
        gst_object_unref(sink);
    }

    ReachRef reach;
    bool remote;
};

/// What GStreamer calls on its own threads; all of it hops to the owning thread before touching it.
struct WebrtcPipeline::Callbacks {
    static void negotiationNeeded(GstElement* webrtc, gpointer data) {
        if (reachOf(data).offered.exchange(true))
            return;
        makeDescription(webrtc, true, *static_cast<ReachRef*>(data));
    }

    /// The promise's answer comes on one of GStreamer's threads, and may outlive the pipeline's hold on
    /// `webrtc`: it keeps a reference of its own.
    struct Made {
        ReachRef reach;
        GstElement* webrtc;
        bool offer;

        ~Made() { gst_object_unref(webrtc); }
    };

    static void makeDescription(GstElement* webrtc, bool offer, const ReachRef& reach) {
        GstPromise* promise = gst_promise_new_with_change_func(
            &described, new Made{reach, GST_ELEMENT(gst_object_ref(webrtc)), offer},
            [](gpointer data) { delete static_cast<Made*>(data); });
        g_signal_emit_by_name(webrtc, offer ? "create-offer" : "create-answer", nullptr, promise);
    }

    static void described(GstPromise* promise, gpointer data) {
        const auto& made = *static_cast<Made*>(data);
        GstWebRTCSessionDescription* description = nullptr;
        if (gst_promise_wait(promise) == GST_PROMISE_RESULT_REPLIED)
            gst_structure_get(gst_promise_get_reply(promise), made.offer ? "offer" : "answer",
                              GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &description, nullptr);
        gst_promise_unref(promise);
        if (!description) {
            made.reach->post([](WebrtcPipeline& owner) { owner.reports_.failed(CallFault::Signals); });
            return;
        }
        g_signal_emit_by_name(made.webrtc, "set-local-description", description, nullptr);
        const SessionDescription ours{made.offer, sdpText(description)};
        gst_webrtc_session_description_free(description);
        made.reach->post([ours](WebrtcPipeline& owner) { owner.reports_.description(ours); });
    }

    static void candidate(GstElement*, guint line, gchar* text, gpointer data) {
        const IceCandidate candidate{QString::fromUtf8(text), int(line)};
        reachOf(data).post([candidate](WebrtcPipeline& owner) { owner.reports_.candidate(candidate); });
    }

    static void stateChanged(GstElement* webrtc, GParamSpec*, gpointer data) {
        GstWebRTCICEConnectionState state = GST_WEBRTC_ICE_CONNECTION_STATE_NEW;
        g_object_get(webrtc, "ice-connection-state", &state, nullptr);
        reachOf(data).post([state](WebrtcPipeline& owner) { owner.watch(state); });
    }

    static void incoming(GstElement* webrtc, GstPad* pad, gpointer data) {
        if (GST_PAD_DIRECTION(pad) != GST_PAD_SRC)
            return;
        GstCaps* caps = gst_pad_get_current_caps(pad);
        const bool audio =
            caps &&
            g_strcmp0(gst_structure_get_string(gst_caps_get_structure(caps, 0), "media"), "audio") == 0;
        if (caps)
            gst_caps_unref(caps);
        Reach& reach = reachOf(data);
        gst_pad_add_probe(pad, DataProbe, countBytes, audio ? &reach.audioBytes : &reach.videoBytes, nullptr);
        auto* pipeline = GST_ELEMENT(gst_element_get_parent(webrtc));
        if (!receive(pipeline, pad, audio, *static_cast<ReachRef*>(data))) {
            // What can't be played is dropped, so that the rest of the call goes on.
            discard(pipeline, pad);
            reach.post([audio](WebrtcPipeline& owner) {
                owner.reports_.failed(audio ? CallFault::Sound : CallFault::Picture);
            });
        }
        gst_object_unref(pipeline);
    }

    static bool receive(GstElement* pipeline, GstPad* pad, bool audio, const ReachRef& reach) {
        GstElement* branch = addBranch(pipeline, audio ? ReceivedSound : ReceivedPicture);
        if (!branch)
            return false;
        if (audio) {
            if (!gst_element_link(branch, reach->speaker)) {
                removeFrom(pipeline, branch);
                return false;
            }
            probeSink(branch, "decoder", countBuffers, &reach->audioPackets);
        } else {
            Frames::attach(branch, "remote", true, reach);
        }
        gst_element_sync_state_with_parent(branch);
        GstPad* sink = gst_element_get_static_pad(branch, "sink");
        const bool linked = gst_pad_link(pad, sink) == GST_PAD_LINK_OK;
        gst_object_unref(sink);
        return linked;
    }

    static void discard(GstElement* pipeline, GstPad* pad) {
        GstElement* sink = gst_element_factory_make("fakesink", nullptr);
        g_object_set(sink, "async", FALSE, "sync", FALSE, nullptr);
        gst_bin_add(GST_BIN(pipeline), sink);
        gst_element_sync_state_with_parent(sink);
        GstPad* input = gst_element_get_static_pad(sink, "sink");
        gst_pad_link(pad, input);
        gst_object_unref(input);
    }

    /// A source that sent no media is one that the other party retired for one that does, as it does when
    /// its microphone starts late; only one that sent media going tells that the party went.
    static void partyGone(GstElement* rtpbin, guint session, guint ssrc, gpointer data) {
        if (sentMedia(rtpbin, session, ssrc))
            reachOf(data).post([](WebrtcPipeline& owner) { owner.lose(); });
    }

    static bool sentMedia(GstElement* rtpbin, guint session, guint ssrc) {
        GObject* internal = nullptr;
        g_signal_emit_by_name(rtpbin, "get-internal-session", session, &internal);
        if (!internal)
            return false;
        GObject* source = nullptr;
        g_signal_emit_by_name(internal, "get-source-by-ssrc", ssrc, &source);
        guint64 packets = 0;
        if (source) {
            GstStructure* stats = nullptr;
            g_object_get(source, "stats", &stats, nullptr);
            if (stats)
                gst_structure_get_uint64(stats, "packets-received", &packets);
            if (stats)
                gst_structure_free(stats);
            g_object_unref(source);
        }
        g_object_unref(internal);
        return packets > 0;
    }

    static void remoteSet(GstPromise* promise, gpointer data) {
        gst_promise_unref(promise);
        reachOf(data).post([](WebrtcPipeline& owner) { owner.remoteDescriptionSet(); });
    }

    static GstBusSyncReply busMessage(GstBus*, GstMessage* message, gpointer data) {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError* error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            g_warning("%s", error->message);
            g_error_free(error);
            reachOf(data).post([](WebrtcPipeline& owner) { owner.reports_.failed(CallFault::Engine); });
        }
        gst_message_unref(message);
        return GST_BUS_DROP;
    }
};

WebrtcPipeline::WebrtcPipeline(Reports reports)
    : reports_(std::move(reports)), reach_(std::make_shared<Reach>()) {
    reach_->owner = this;
    lost_.setSingleShot(true);
    lost_.setInterval(LostMillis);
    connect(&lost_, &QTimer::timeout, this, &WebrtcPipeline::lose);
    stats_.setSingleShot(true);
    connect(&stats_, &QTimer::timeout, this, &WebrtcPipeline::measure);
}

WebrtcPipeline::~WebrtcPipeline() {
    {
        const std::lock_guard held(reach_->lock);
        reach_->owner = nullptr;
    }
    teardown();
}

void WebrtcPipeline::begin(const CallSetup& setup) {
    if (closed_)
        return;
    teardown();
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        g_warning("%s", error->message);
        g_error_free(error);
        reports_.failed(CallFault::Engine);
        return;
    }
    if (!build(setup)) {
        teardown();
        reports_.failed(CallFault::Engine);
        return;
    }
    const CallDevices devices = attachDevices(setup);
    gst_element_set_state(pipeline_, GST_STATE_PLAYING);
    reports_.devices(devices);
}

/// The connection, without devices: false when GStreamer lacks a part of it.
bool WebrtcPipeline::build(const CallSetup& setup) {
    GstElement* webrtc = gst_element_factory_make("webrtcbin", nullptr);
    if (!webrtc)
        return false;
    caller_ = setup.caller;
    video_ = setup.video;
    pipeline_ = gst_pipeline_new(nullptr);
    // A device's own clock may run in jumps; the call keeps to the machine's.
    GstClock* clock = gst_system_clock_obtain();
    gst_pipeline_use_clock(GST_PIPELINE(pipeline_), clock);
    gst_object_unref(clock);
    webrtc_ = GST_ELEMENT(gst_object_ref(webrtc));
    gst_bin_add(GST_BIN(pipeline_), webrtc);
    gst_util_set_object_arg(G_OBJECT(webrtc_), "bundle-policy", "max-bundle");
    keepToThePeers(webrtc_);
    const WebrtcServers servers = webrtcServersOf(setup);
    QStringList secrets;
    for (const CallRelay& relay : setup.relays)
        secrets << relay.password << percentEncoded(relay.password);
    keepOutOfGstreamerLog(secrets);
    if (!servers.stun.isEmpty())
        g_object_set(webrtc_, "stun-server", servers.stun.toUtf8().constData(), nullptr);
    for (const QString& turn : servers.turn) {
        gboolean added = FALSE;
        g_signal_emit_by_name(webrtc_, "add-turn-server", turn.toUtf8().constData(), &added);
    }
    if (caller_)
        connectSignal(webrtc_, "on-negotiation-needed", &Callbacks::negotiationNeeded, reach_);
    connectSignal(webrtc_, "on-ice-candidate", &Callbacks::candidate, reach_);
    // The network path rather than the whole connection: with nothing to send either way, as between two
    // machines without microphones, only the path comes up.
    connectSignal(webrtc_, "notify::ice-connection-state", &Callbacks::stateChanged, reach_);
    connectSignal(webrtc_, "pad-added", &Callbacks::incoming, reach_);
    // The network path outlives a party that vanished, but its reports stop coming, or it says goodbye.
    GstElement* rtpbin = gst_bin_get_by_name(GST_BIN(webrtc_), "rtpbin");
    for (const char* gone : {"on-timeout", "on-bye-ssrc"})
        connectSignal(rtpbin, gone, &Callbacks::partyGone, reach_);
    gst_object_unref(rtpbin);
    GstBus* bus = gst_element_get_bus(pipeline_);
    gst_bus_set_sync_handler(bus, &Callbacks::busMessage, hold(reach_), release);
    gst_object_unref(bus);
    return addSpeaker();
}

/// The other party's sound is heard through a probe that lets our microphone's echo canceller take it away.
bool WebrtcPipeline::addSpeaker() {
    GstElement* speaker =
        addBranch(pipeline_, QString("queue ! webrtcechoprobe name=%1 ! audioconvert ! audioresample")
                                 .arg(echoProbe())
                                 .toUtf8()
                                 .constData());
    GstElement* output = audioOutput();
    if (!speaker || !output)
        return false;
    reach_->speaker = GST_ELEMENT(gst_object_ref(speaker));
    gst_bin_add(GST_BIN(pipeline_), output);
    return gst_element_link(speaker, output);
}

QString WebrtcPipeline::echoProbe() const {
    // Probes are found by name across the process, which may hold several calls' pipelines.
    return "echo" + QString::number(quintptr(this), 16);
}

/// Sends what the allowed devices capture, and receives either way, in the same order on both sides.
CallDevices WebrtcPipeline::attachDevices(const CallSetup& setup) {
    CallDevices devices;
    devices.microphone = attach(Tracks[0], setup);
    if (video_)
        devices.camera = attach(Tracks[1], setup);
    return devices;
}

DeviceState WebrtcPipeline::attach(const Track& track, const CallSetup& setup) {
    DeviceState state = DeviceState::Sending;
    GstElement* source = nullptr;
    if (!(track.audio ? setup.microphoneAllowed : setup.cameraAllowed))
        state = DeviceState::Refused;
    else if (!(source = sourceFor(track.audio, setup)))
        state = DeviceState::Missing;
    else if (!send(source, track))
        state = DeviceState::Broken;
    if (state != DeviceState::Sending)
        receiveOnly(track);
    return state;
}

/// False when its branch could not be built, which leaves the pipeline as it was.
bool WebrtcPipeline::send(GstElement* source, const Track& track) {
    gst_bin_add(GST_BIN(pipeline_), source);
    GstElement* branch = addBranch(pipeline_, QString(track.send).arg(track.rtp).toUtf8().constData());
    if (!branch || !gst_element_link(source, branch) || !gst_element_link(branch, webrtc_)) {
        if (branch)
            removeFrom(pipeline_, branch);
        removeFrom(pipeline_, source);
        return false;
    }
    if (track.audio) {
        GstElement* canceller = gst_bin_get_by_name(GST_BIN(branch), "dsp");
        g_object_set(canceller, "probe", echoProbe().toUtf8().constData(), nullptr);
        gst_object_unref(canceller);
    } else {
        Frames::attach(branch, "own", false, reach_);
    }
    return true;
}

void WebrtcPipeline::receiveOnly(const Track& track) {
    GstCaps* caps = gst_caps_from_string(track.rtp);
    GstWebRTCRTPTransceiver* transceiver = nullptr;
    g_signal_emit_by_name(webrtc_, "add-transceiver", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_RECVONLY, caps,
                          &transceiver);
    gst_caps_unref(caps);
    if (transceiver)
        gst_object_unref(transceiver);
}

void WebrtcPipeline::takeDescription(const SessionDescription& description) {
    if (closed_ || !webrtc_)
        return;
    GstSDPMessage* sdp = nullptr;
    if (gst_sdp_message_new_from_text(description.sdp.toUtf8().constData(), &sdp) != GST_SDP_OK) {
        gst_sdp_message_free(sdp);
        reports_.failed(CallFault::Signals);
        return;
    }
    GstWebRTCSessionDescription* remote = gst_webrtc_session_description_new(
        description.offer ? GST_WEBRTC_SDP_TYPE_OFFER : GST_WEBRTC_SDP_TYPE_ANSWER, sdp);
    GstPromise* promise = gst_promise_new_with_change_func(&Callbacks::remoteSet, hold(reach_), release);
    g_signal_emit_by_name(webrtc_, "set-remote-description", remote, promise);
    gst_webrtc_session_description_free(remote);
}

void WebrtcPipeline::remoteDescriptionSet() {
    if (!webrtc_ || remoteSet_)
        return;
    remoteSet_ = true;
    if (!caller_)
        Callbacks::makeDescription(webrtc_, false, reach_);
    for (const IceCandidate& candidate : std::exchange(early_, {}))
        addCandidate(candidate);
}

void WebrtcPipeline::takeCandidate(const IceCandidate& candidate) {
    if (closed_ || !webrtc_)
        return;
    if (!remoteSet_)
        early_.append(candidate);
    else
        addCandidate(candidate);
}

void WebrtcPipeline::addCandidate(const IceCandidate& candidate) {
    const QByteArray text = candidate.candidate.toUtf8();
    // An empty one only says that the other party has no more.
    if (!text.isEmpty())
        g_signal_emit_by_name(webrtc_, "add-ice-candidate", guint(candidate.line), text.constData());
}

void WebrtcPipeline::watch(int state) {
    if (closed_)
        return;
    if (state == GST_WEBRTC_ICE_CONNECTION_STATE_CONNECTED ||
        state == GST_WEBRTC_ICE_CONNECTION_STATE_COMPLETED) {
        lost_.stop();
        if (!std::exchange(joined_, true)) {
            reports_.connected();
            measure();
        }
    } else if (state == GST_WEBRTC_ICE_CONNECTION_STATE_DISCONNECTED) {
        lost_.start();
    } else if (state == GST_WEBRTC_ICE_CONNECTION_STATE_FAILED ||
               state == GST_WEBRTC_ICE_CONNECTION_STATE_CLOSED) {
        lose();
    }
}

void WebrtcPipeline::lose() {
    if (!closed_)
        reports_.disconnected();
}

// Often until the first sound and picture arrived, then once a second; after a while once a second anyway,
// since the other party may send nothing.
void WebrtcPipeline::measure() {
    const CallStats stats{reach_->audioBytes, reach_->videoBytes, reach_->audioPackets,
                          QSize(reach_->width, reach_->height)};
    reports_.stats(stats);
    const bool arrived = stats.audioBytes > 0 && (!video_ || stats.picture.width() > 0);
    stats_.start(arrived || ++measured_ > MeasuredOften ? 1000 : 50);
}

void WebrtcPipeline::close() {
    if (std::exchange(closed_, true))
        return;
    lost_.stop();
    stats_.stop();
    teardown();
    reports_.closed();
}

void WebrtcPipeline::teardown() {
    if (!pipeline_)
        return;
    // Stops GStreamer's threads and releases the devices.
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    for (GstElement** held : {&webrtc_, &reach_->speaker})
        if (*held)
            gst_object_unref(std::exchange(*held, nullptr));
    gst_object_unref(std::exchange(pipeline_, nullptr));
    remoteSet_ = joined_ = false;
    measured_ = 0;
    early_.clear();
    reach_->offered = false;
    reach_->audioBytes = reach_->videoBytes = reach_->audioPackets = 0;
    reach_->width = reach_->height = 0;
}

} // namespace zorvik

extern "C" Q_DECL_EXPORT zorvik::CallPipeline* zorvikMakeCallPipeline(zorvik::CallPipeline::Reports reports) {
    return new zorvik::WebrtcPipeline(std::move(reports));
}
