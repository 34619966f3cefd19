#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace zorvik::bench {

struct Measurement {
    double value;
    /// What was measured and its floor from the same run, as in "0.21 ms against a bare relay's 0.15 ms".
    QString beside;
};

/// One figure of `zorvik-bench`. Defining one at file scope adds it:
///
///     const Figure relay{"relay_ratio", 2, [] { return Measurement{...}; }};
///
/// Each is measured in a process of its own, so that none inherits another's memory.
struct Figure {
    Figure(QString name, double limit, std::function<Measurement()> measure);

    static std::vector<const Figure*>& all();

    QString name;
    /// The most that `Measurement::value` should be.
    double limit;
    std::function<Measurement()> measure;
};

/// `share` 0.5 is the median.
double percentile(std::vector<double> samples, double share);
/// Wall-clock milliseconds that `work` takes.
double millisOf(const std::function<void()>& work);
/// The median time with 100,000 `things` over that with 100, the two measured in turns.
Measurement growthRatio(const QString& things, const std::function<double()>& millisWithFew,
                        const std::function<double()>& millisWithMany);
/// The resident memory of a process; of this one by default.
double residentMegabytes(qint64 processId = 0);
/// The processor time that this process has used.
double cpuSeconds();

/// A bare Qt Quick Controls window, the floor of the start-up and memory figures.
struct BareWindow {
    double firstFrameMillis;
    double megabytes;
};
BareWindow measureBareWindow();

} // namespace zorvik::bench
