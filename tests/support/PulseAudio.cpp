/*
 * Runs a private pulseaudio server as a child process, points this process at it through
 * PULSE_SERVER, and measures the sound that reaches it. The constructor returns once the server
 * answers. `recordCalls` attaches one recorder to each phone stream that exists at that moment, so
 * it has to come after the calls have begun to play. `recorded` then hands over the samples, which
 * `toneShare` and `loudness` judge by pitch and strength.
 */
#include "tests/support/PulseAudio.h"

#include "tests/support/RealTime.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zorvik::test {

// The old value is taken before the body overwrites the variable, so that the destructor can put
// it back.
PulseAudio::PulseAudio(double microphoneHertz) : oldServer_(qgetenv("PULSE_SERVER")) {
    const QString socket = folder_.filePath("native");
    QFile script(folder_.filePath("default.pa"));
    script.open(QFile::WriteOnly);
    script.write(QString("load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n"
                         "load-module module-null-sink sink_name=speaker\n"
                         "load-module module-sine-source source_name=microphone frequency=%2\n"
                         "set-default-sink speaker\nset-default-source microphone\n")
                     .arg(socket)
                     .arg(microphoneHertz)
                     .toUtf8());
    // Closing flushes the script to the disk before the server reads it.
    script.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its state and cookie go into the folder, away from any other server's.
    for (const char* place : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
        environment.insert(place, folder_.path());
    server_.setProcessEnvironment(environment);
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // "-n" skips the system's default script, so the modules above are the ones loaded. Without a
    // daemon the server stays this object's child, which the destructor can stop.
    server_.start("pulseaudio", {"-n", "-F", script.fileName(), "--daemonize=no", "--exit-idle-time=-1",
                                 "--log-level=error"});
    if (!server_.waitForStarted())
        throw std::runtime_error("pulseaudio did not start: " + server_.errorString().toStdString());
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    // The info names the default sink, so the word shows that the server answers and that the sink
    // is there.
    if (!waitUntil([&] { return run("pactl", {"info"}).contains("speaker"); }, 20))
        throw std::runtime_error("pulseaudio does not answer");
}

PulseAudio::~PulseAudio() {
    for (const auto& recorder : recorders_) {
        recorder->kill();
        recorder->waitForFinished();
    }
    server_.terminate();
    server_.waitForFinished();
    // A null value means that the variable was not set, which is not the same as set to nothing.
    if (oldServer_.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", oldServer_);
}

// Blocks until the program ends. One that cannot start gives an empty string, which the
// constructor's wait takes as "not yet".
QString PulseAudio::run(const QString& program, const QStringList& arguments) const {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

void PulseAudio::recordCalls() {
    // A call's sound is played for a phone call; the app's other sounds are not.
    static const QRegularExpression input(R"(Sink Input #(\d+)(?:(?!Sink Input #).)*media\.role = "phone")",
                                          QRegularExpression::DotMatchesEverythingOption);
    // The lookahead in the pattern keeps a match inside one stream's block. With stream 4 of
    // another role before phone stream 7, it captures 7; a plain ".*" would start at 4 and run on
    // into 7's role.
    for (const QRegularExpressionMatch& match : input.globalMatch(run("pactl", {"list", "sink-inputs"}))) {
        auto& recorder = recorders_.emplace_back(std::make_unique<QProcess>());
        recorder->start("parec", {"--monitor-stream=" + match.captured(1), "-d", "speaker.monitor", "--raw",
                                  "--format=s16le", "--rate=" + QString::number(Rate), "--channels=1"});
        recorder->waitForStarted();
    }
}

std::vector<std::vector<qint16>> PulseAudio::recorded() {
    std::vector<std::vector<qint16>> sounds;
    for (const auto& recorder : recorders_) {
        // Reading empties the buffer, so a second call returns just the samples that came since
        // the first.
        const QByteArray bytes = recorder->readAllStandardOutput();
        const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
        sounds.emplace_back(samples, samples + bytes.size() / 2);
    }
    return sounds;
}

double toneShare(std::span<const qint16> samples, double hertz, int rate) {
    // The Goertzel filter's power at the pitch, against that of the whole.
    const double step = 2 * std::numbers::pi * hertz / rate, coefficient = 2 * std::cos(step);
    double before = 0, last = 0, total = 0;
    for (const qint16 sample : samples) {
        const double next = sample + coefficient * before - last;
        last = before;
        before = next;
        total += double(sample) * sample;
    }
    const double atPitch = before * before + last * last - coefficient * before * last;
    // A pure tone of amplitude A over n samples has a power near (A*n/2)^2 at its pitch and a
    // total near n*A^2/2, so the quotient comes to 1. Silence would divide by zero and gives 0.
    return total > 0 ? 2 * atPitch / (double(samples.size()) * total) : 0;
}

double loudness(std::span<const qint16> samples) {
    double total = 0;
    for (const qint16 sample : samples)
        total += double(sample) * sample;
    // A sine at full scale gives about 0.71; no samples give 0.
    return samples.empty() ? 0 : std::sqrt(total / double(samples.size())) / 32768;
}

} // namespace zorvik::test
