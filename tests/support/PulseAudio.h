#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <span>
#include <vector>

namespace zorvik::test {

/// A sound server of its own for this process while it lives: its default speaker plays into nothing, and its
/// default microphone is a sine.
class PulseAudio {
public:
    explicit PulseAudio(double microphoneHertz);
    ~PulseAudio();

    /// Records, from now on, each call's sound that the speaker plays.
    void recordCalls();
    /// 16-bit samples at `Rate`, one list for each call's sound that plays.
    std::vector<std::vector<qint16>> recorded();

    static constexpr int Rate = 48000;

private:
    QString run(const QString& program, const QStringList& arguments) const;

    QTemporaryDir folder_;
    QProcess server_;
    QByteArray oldServer_;
    std::vector<std::unique_ptr<QProcess>> recorders_;
};

/// The share of the sound's power that is at `hertz`: 1 for a pure tone of that pitch, near 0 for noise or
/// silence, and for another tone.
double toneShare(std::span<const qint16> samples, double hertz, int rate = PulseAudio::Rate);
/// The root mean square of the samples, against the loudest that 16 bits hold.
double loudness(std::span<const qint16> samples);

} // namespace zorvik::test
