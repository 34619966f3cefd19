#include "platform/calls/WebrtcPipeline.h"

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
    std::atomic<int> width = 0;
    std::atomic<int> height = 0;
    std::atomic<bool> offered = false;
    /// Where the other party's sound goes: past the echo canceller's probe to the audio output. Set before
    /// the pipeline plays.
    GstElement* speaker = nullptr;
    /// A frame of the other party's or of our own waits for the owning thread; those in between are
    /// dropped.
    std::atomic<bool> remoteFramePending = false;
    std::atomic<bool> ownFramePending = false;

    std::atomic<bool>& framePending(bool remote) { return remote ? remoteFramePending : ownFramePending; }
};

struct WebrtcPipeline::Track {
    bool audio;
    const char* device;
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
    {true, "microphone", "application/x-rtp,media=audio,encoding-name=OPUS,clock-rate=48000,payload=111",
     "audioconvert ! audioresample ! webrtcdsp name=dsp ! audioconvert ! queue ! opusenc ! rtpopuspay pt=111 "
     "! "
     "queue ! capsfilter caps=\"%1\""},
    {false, "camera", "application/x-rtp,media=video,encoding-name=VP8,clock-rate=90000,payload=96",
     "videoconvert ! videoscale ! videorate ! video/x-raw,width=640,height=480,framerate=15/1 ! tee "
     "name=split "
     "split. ! queue ! vp8enc deadline=1 cpu-used=8 keyframe-max-dist=30 ! rtpvp8pay pt=96 ! queue ! "
     "capsfilter caps=\"%1\" "
     "split. ! queue leaky=downstream max-size-buffers=1 ! videoscale ! videoconvert ! "
     "video/x-raw,format=RGBA,width=320,height=240 ! appsink name=own sync=false max-buffers=1 drop=true"},
};
// A moment's loss of the network comes back by itself.
constexpr int LostMillis = 5000;
constexpr int MeasuredOften = 100;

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

/// A branch of elements from a description, in the pipeline, with its open ends as pads.
GstElement* addBranch(GstElement* pipeline, const char* description) {
    GError* error = nullptr;
    GstElement* branch = gst_parse_bin_from_description(description, TRUE, &error);
    if (!branch) {
        g_warning("%s", error->message);
        g_error_free(error);
        return nullptr;
    }
    gst_bin_add(GST_BIN(pipeline), branch);
    return branch;
}

// --- Devices ---

/// The source of a kind of device, or none when the machine has none.
GstElement* sourceFor(bool audio, bool synthetic) {
    if (synthetic) {
        GstElement* source = gst_element_factory_make(audio ? "audiotestsrc" : "videotestsrc", nullptr);
        g_object_set(source, "is-live", TRUE, nullptr);
        if (audio)
            g_object_set(source, "volume", 0.1, nullptr);
        else {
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
    return source;
}

GstElement* audioOutput() {
    // A machine without sound output still takes the call.
    GstElement* sink = gst_element_factory_make("autoaudiosink", nullptr);
    if (sink && gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE)
        return sink;
    if (sink)
        gst_object_unref(sink);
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

QString sdpText(const GstWebRTCSessionDescription* description) {
    gchar* text = gst_sdp_message_as_text(description->sdp);
    const QString sdp = QString::fromUtf8(text);
    g_free(text);
    return sdp;
}

} // namespace

WebrtcServers webrtcServersOf(const QJsonArray& iceServers) {
    WebrtcServers servers;
    for (const QJsonValue& server : iceServers) {
        const QJsonValue urls = server["urls"];
        for (const QJsonValue& url : urls.isArray() ? urls.toArray() : QJsonArray{urls}) {
            const QString address = url.toString();
            const qsizetype colon = address.indexOf(':');
            const QString scheme = address.left(colon);
            const QString rest = address.mid(colon + 1);
            if (scheme == u"stun" && servers.stun.isEmpty())
                servers.stun = "stun://" + rest;
            else if (scheme == u"turn" || scheme == u"turns")
                servers.turn
                    << scheme + "://" +
                           QString::fromUtf8(QUrl::toPercentEncoding(server["username"].toString())) + ':' +
                           QString::fromUtf8(QUrl::toPercentEncoding(server["credential"].toString())) + '@' +
                           rest;
        }
    }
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
        makeDescription(webrtc, "create-offer", data);
    }

    static void makeDescription(GstElement* webrtc, const char* action, gpointer data) {
        struct Made {
            ReachRef reach;
            GstElement* webrtc;
            bool offer;
        };
        const bool offer = g_str_equal(action, "create-offer");
        GstPromise* promise = gst_promise_new_with_change_func(
            [](GstPromise* promise, gpointer data) {
                const auto& made = *static_cast<Made*>(data);
                GstWebRTCSessionDescription* description = nullptr;
                if (gst_promise_wait(promise) == GST_PROMISE_RESULT_REPLIED)
                    gst_structure_get(gst_promise_get_reply(promise), made.offer ? "offer" : "answer",
                                      GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &description, nullptr);
                gst_promise_unref(promise);
                if (!description) {
                    made.reach->post([](WebrtcPipeline& owner) {
                        owner.say({{"type", "error"}, {"text", "no session description"}});
                    });
                    return;
                }
                g_signal_emit_by_name(made.webrtc, "set-local-description", description, nullptr);
                const QJsonObject ours{{"type", made.offer ? "offer" : "answer"},
                                       {"sdp", sdpText(description)}};
                gst_webrtc_session_description_free(description);
                made.reach->post([ours](WebrtcPipeline& owner) {
                    owner.say({{"type", "description"}, {"description", ours}});
                });
            },
            new Made{*static_cast<ReachRef*>(data), webrtc, offer},
            [](gpointer data) { delete static_cast<Made*>(data); });
        g_signal_emit_by_name(webrtc, action, nullptr, promise);
    }

    static void candidate(GstElement*, guint line, gchar* text, gpointer data) {
        const QJsonObject candidate{{"candidate", QString::fromUtf8(text)}, {"sdpMLineIndex", int(line)}};
        reachOf(data).post([candidate](WebrtcPipeline& owner) {
            owner.say({{"type", "candidate"}, {"candidate", candidate}});
        });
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
        gst_pad_add_probe(pad, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST),
                          countBytes, audio ? &reach.audioBytes : &reach.videoBytes, nullptr);
        auto* pipeline = GST_ELEMENT(gst_element_get_parent(webrtc));
        GstElement* branch = addBranch(
            pipeline, audio ? "queue ! rtpopusdepay ! opusdec ! audioconvert ! audioresample"
                            : "queue ! rtpvp8depay ! vp8dec ! videoconvert ! video/x-raw,format=RGBA ! "
                              "appsink name=remote sync=false max-buffers=1 drop=true");
        if (!branch) {
            gst_object_unref(pipeline);
            return;
        }
        if (audio) {
            gst_element_link(branch, reach.speaker);
        } else {
            Frames::attach(branch, "remote", true, *static_cast<ReachRef*>(data));
        }
        gst_element_sync_state_with_parent(branch);
        GstPad* sink = gst_element_get_static_pad(branch, "sink");
        gst_pad_link(pad, sink);
        gst_object_unref(sink);
        gst_object_unref(pipeline);
    }

    static void partyGone(GstElement*, guint, guint, gpointer data) {
        reachOf(data).post([](WebrtcPipeline& owner) { owner.lose(); });
    }

    static void remoteSet(GstPromise* promise, gpointer data) {
        gst_promise_unref(promise);
        reachOf(data).post([](WebrtcPipeline& owner) { owner.remoteDescriptionSet(); });
    }

    static GstBusSyncReply busMessage(GstBus*, GstMessage* message, gpointer data) {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError* error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            const QString text = QString::fromUtf8(error->message);
            g_error_free(error);
            reachOf(data).post([text](WebrtcPipeline& owner) {
                owner.say({{"type", "error"}, {"text", text}});
            });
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

void WebrtcPipeline::say(const QJsonObject& message) {
    reports_.said(message);
}

void WebrtcPipeline::take(const QJsonObject& message) {
    const QString type = message["type"].toString();
    if (closed_)
        return;
    if (type == u"setup")
        begin(message);
    else if (type == u"description" && webrtc_)
        takeDescription(message["description"].toObject());
    else if (type == u"candidate" && webrtc_)
        takeCandidate(message["candidate"].toObject());
    else if (type == u"close")
        finish();
}

void WebrtcPipeline::begin(const QJsonObject& setup) {
    teardown();
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        say({{"type", "error"}, {"text", QString::fromUtf8(error->message)}});
        g_error_free(error);
        return;
    }
    GstElement* webrtc = gst_element_factory_make("webrtcbin", nullptr);
    if (!webrtc) {
        say({{"type", "error"}, {"text", "GStreamer's webrtcbin is not installed"}});
        return;
    }
    caller_ = setup["caller"].toBool();
    video_ = setup["video"].toBool();
    pipeline_ = gst_pipeline_new(nullptr);
    webrtc_ = webrtc;
    gst_bin_add(GST_BIN(pipeline_), webrtc_);
    gst_util_set_object_arg(G_OBJECT(webrtc_), "bundle-policy", "max-bundle");
    keepToThePeers(webrtc_);
    const WebrtcServers servers = webrtcServersOf(setup["iceServers"].toArray());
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

    addSpeaker();
    const QJsonObject devices = attachDevices(setup);
    gst_element_set_state(pipeline_, GST_STATE_PLAYING);
    say(devices);
}

/// The other party's sound is heard through a probe that lets our microphone's echo canceller take it away.
void WebrtcPipeline::addSpeaker() {
    reach_->speaker =
        addBranch(pipeline_, QString("queue ! webrtcechoprobe name=%1 ! audioconvert ! audioresample")
                                 .arg(echoProbe())
                                 .toUtf8()
                                 .constData());
    GstElement* output = audioOutput();
    gst_bin_add(GST_BIN(pipeline_), output);
    gst_element_link(reach_->speaker, output);
}

QString WebrtcPipeline::echoProbe() const {
    // Probes are found by name across the process, which may hold several calls' pipelines.
    return "echo" + QString::number(quintptr(this), 16);
}

/// Sends what the allowed devices capture, and receives either way, in the same order on both sides.
QJsonObject WebrtcPipeline::attachDevices(const QJsonObject& setup) {
    QJsonObject report{{"type", "devices"}};
    for (const Track& track : Tracks) {
        if (!track.audio && !video_) {
            report[track.device] = "unused";
            continue;
        }
        GstElement* source = nullptr;
        if (!setup["allowed"][track.device].toBool())
            report[track.device] = "refused";
        else if (!(source = sourceFor(track.audio, setup["synthetic"].toBool())))
            report[track.device] = "missing";
        else
            report[track.device] = "ok";
        source ? send(source, track) : receiveOnly(track);
    }
    return report;
}

void WebrtcPipeline::send(GstElement* source, const Track& track) {
    gst_bin_add(GST_BIN(pipeline_), source);
    GstElement* branch = addBranch(pipeline_, QString(track.send).arg(track.rtp).toUtf8().constData());
    gst_element_link(source, branch);
    gst_element_link(branch, webrtc_);
    if (track.audio) {
        GstElement* canceller = gst_bin_get_by_name(GST_BIN(branch), "dsp");
        g_object_set(canceller, "probe", echoProbe().toUtf8().constData(), nullptr);
        gst_object_unref(canceller);
    } else {
        Frames::attach(branch, "own", false, reach_);
    }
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

void WebrtcPipeline::takeDescription(const QJsonObject& description) {
    const bool offer = description["type"].toString() == u"offer";
    GstSDPMessage* sdp = nullptr;
    if (gst_sdp_message_new_from_text(description["sdp"].toString().toUtf8().constData(), &sdp) !=
        GST_SDP_OK) {
        say({{"type", "error"}, {"text", "unreadable session description"}});
        return;
    }
    GstWebRTCSessionDescription* remote = gst_webrtc_session_description_new(
        offer ? GST_WEBRTC_SDP_TYPE_OFFER : GST_WEBRTC_SDP_TYPE_ANSWER, sdp);
    GstPromise* promise = gst_promise_new_with_change_func(&Callbacks::remoteSet, hold(reach_), release);
    g_signal_emit_by_name(webrtc_, "set-remote-description", remote, promise);
    gst_webrtc_session_description_free(remote);
}

void WebrtcPipeline::remoteDescriptionSet() {
    if (!webrtc_ || remoteSet_)
        return;
    remoteSet_ = true;
    if (!caller_)
        Callbacks::makeDescription(webrtc_, "create-answer", &reach_);
    for (const QJsonObject& candidate : std::exchange(early_, {}))
        takeCandidate(candidate);
}

void WebrtcPipeline::takeCandidate(const QJsonObject& candidate) {
    if (!remoteSet_) {
        early_.append(candidate);
        return;
    }
    const QByteArray text = candidate["candidate"].toString().toUtf8();
    // An empty one only says that the other party has no more.
    if (!text.isEmpty())
        g_signal_emit_by_name(webrtc_, "add-ice-candidate", guint(candidate["sdpMLineIndex"].toInt()),
                              text.constData());
}

void WebrtcPipeline::watch(int state) {
    if (closed_)
        return;
    if (state == GST_WEBRTC_ICE_CONNECTION_STATE_CONNECTED ||
        state == GST_WEBRTC_ICE_CONNECTION_STATE_COMPLETED) {
        lost_.stop();
        if (!std::exchange(joined_, true)) {
            say({{"type", "connected"}});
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
        say({{"type", "disconnected"}});
}

// Often until the first sound and picture arrived, then once a second; after a while once a second anyway,
// since the other party may send nothing.
void WebrtcPipeline::measure() {
    const qint64 audio = reach_->audioBytes, video = reach_->videoBytes;
    const int width = reach_->width, height = reach_->height;
    say({{"type", "stats"}, {"audio", audio}, {"video", video}, {"width", width}, {"height", height}});
    const bool arrived = audio > 0 && (!video_ || width > 0);
    stats_.start(arrived || ++measured_ > MeasuredOften ? 1000 : 50);
}

void WebrtcPipeline::finish() {
    closed_ = true;
    lost_.stop();
    stats_.stop();
    teardown();
    say({{"type", "closed"}});
}

void WebrtcPipeline::teardown() {
    if (!pipeline_)
        return;
    // Stops GStreamer's threads and releases the devices.
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    gst_object_unref(pipeline_);
    pipeline_ = webrtc_ = reach_->speaker = nullptr;
    remoteSet_ = joined_ = false;
    measured_ = 0;
    early_.clear();
    reach_->offered = false;
    reach_->audioBytes = reach_->videoBytes = 0;
    reach_->width = reach_->height = 0;
}

} // namespace zorvik

extern "C" Q_DECL_EXPORT zorvik::CallPipeline* zorvikMakeCallPipeline(zorvik::CallPipeline::Reports reports) {
    return new zorvik::WebrtcPipeline(std::move(reports));
}
