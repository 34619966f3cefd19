/*
 * Times the application from the launch of its process to its first output, and a bare window in
 * the same way, in eleven alternating rounds. The ratio of the two medians is the figure, so a
 * slower machine raises both sides.
 */
#include "tests/bench/Figure.h"
#include "tests/support/ServicesProcess.h"

namespace zorvik::bench {
namespace {

const Figure start{
    "start_ratio", 3, [] {
        const test::ServicesProcess services;
        std::vector<double> app, bare;
        for (int i = 0; i < 11; ++i) {
            // A new, empty folder in each round makes every start a first one. It is declared
            // before the process and so outlives it.
            const QTemporaryDir data;
            QProcess process;
            app.push_back(millisOf([&] {
                process.start(test::programPath("zorvik"),
                              {"--smoke", "--data-dir", data.path(), "--config", services.settingsFile()});
                if (!process.waitForReadyRead())
                    throw std::runtime_error("the app drew nothing");
            }));
            // The application has to be gone before the bare window starts, or the two would
            // compete.
            process.waitForFinished();
            bare.push_back(measureBareWindow().firstFrameMillis);
        }
        const double appMillis = percentile(app, 0.5), bareMillis = percentile(bare, 0.5);
        return Measurement{appMillis / bareMillis,
                           QString::asprintf("%.0f ms to the first screen against a bare window's %.0f ms",
                                             appMillis, bareMillis)};
    }};

} // namespace
} // namespace zorvik::bench
