#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

#include <functional>

namespace zorvik {

/// A network server that helps a call's connection across networks.
struct CallRelay {
    QString address;
    QString user;
    QString password;
};

/// What a call's media are to be: which side this is, what may be captured and through which servers.
struct CallSetup {
    bool caller = false;
    bool video = false;
    bool microphoneAllowed = false;
    bool cameraAllowed = false;
    /// A test tone and a test picture in place of the microphone and the camera. Each side's tone has a
    /// pitch of its own, `toneHertz`.
    bool synthetic = false;
    /// "stun:host:port"; empty for none.
    QString stunServer;
    /// "turn:host:port" or "turns:host:port".
    QList<CallRelay> relays;

    double toneHertz() const { return caller ? 440 : 660; }
};

struct SessionDescription {
    bool offer = false;
    QString sdp;

    bool operator==(const SessionDescription&) const = default;
};

struct IceCandidate {
    QString candidate;
    int line = 0;

    bool operator==(const IceCandidate&) const = default;
};

/// How a kind of device fares in a call.
enum class DeviceState {
    Unused,  ///< an audio call's camera
    Refused, ///< the user did not allow it
    Missing, ///< the machine has none
    Broken,  ///< found, but its sound or picture could not be sent
    Sending,
};

struct CallDevices {
    DeviceState microphone = DeviceState::Unused;
    DeviceState camera = DeviceState::Unused;
};

/// What of the other party's has arrived, counted where it leaves the connection.
struct CallStats {
    qint64 audioBytes = 0;
    qint64 videoBytes = 0;
    /// Sound packets that reached the decoder.
    qint64 audioPackets = 0;
    QSize picture;
};

/// Why a call's media are short of something.
enum class CallFault {
    Engine,  ///< nothing could start
    Sound,   ///< the other party's sound cannot be played
    Picture, ///< the other party's picture cannot be shown
    Signals, ///< a session description could not be read or made
};

/// The sound and pictures of a call on a real-time media engine, which lives in a library of its own that is
/// loaded at the first call: the app carries none of its weight before one. Its operations and reports all
/// run on the thread that made it, which may block in them.
class CallPipeline {
public:
    struct Reports {
        /// What was built for our devices, once the pipeline plays.
        std::function<void(const CallDevices&)> devices;
        std::function<void(const SessionDescription&)> description;
        std::function<void(const IceCandidate&)> candidate;
        /// The network path to the other party is up.
        std::function<void()> connected;
        std::function<void(const CallStats&)> stats;
        /// The other party is gone for good.
        std::function<void()> disconnected;
        std::function<void(CallFault)> failed;
        /// Everything is released.
        std::function<void()> closed;
        /// The other party's picture, or our own.
        std::function<void(bool remote, const QImage& frame)> frame;
    };

    virtual ~CallPipeline() = default;
    virtual void begin(const CallSetup& setup) = 0;
    virtual void takeDescription(const SessionDescription& description) = 0;
    virtual void takeCandidate(const IceCandidate& candidate) = 0;
    virtual void close() = 0;

    /// What the library exports to make one.
    using Make = CallPipeline* (*)(Reports reports);
    static constexpr char MakeName[] = "zorvikMakeCallPipeline";
    static constexpr char LibraryName[] = "zorvik-calls";
};

} // namespace zorvik
