/*
 * Keeps the list of figures and supplies the clocks, memory readings and statistics that they
 * share. Figures enter the list while static objects are being constructed, before main() walks
 * through it.
 */
#include "tests/bench/Figure.h"

#include "tests/support/ServicesProcess.h"

#include <QElapsedTimer>
#include <QFile>

#include <ctime>
#include <unistd.h>

namespace zorvik::bench {

Figure::Figure(QString name, double limit, std::function<Measurement()> measure)
    : name(std::move(name)), limit(limit), measure(std::move(measure)) {
    // The list holds the address of this object, so a figure has to stay where it was built, as
    // one at file scope does.
    all().push_back(this);
}

std::vector<const Figure*>& Figure::all() {
    // Built at the first call, so it exists whichever source file's figures are constructed first.
    static std::vector<const Figure*> figures;
    return figures;
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Takes the nearest real sample and never blends two: 0.95 of 200 samples is index 189.05, so
    // 189. There must be at least one sample.
    return samples.at(size_t(std::lround(share * double(samples.size() - 1))));
}

double millisOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

Measurement growthRatio(const QString& things, const std::function<double()>& millisWithFew,
                        const std::function<double()>& millisWithMany) {
    std::vector<double> few, many;
    // Taking turns spreads a change in the machine's load over both sides.
    for (int i = 0; i < 41; ++i) {
        few.push_back(millisWithFew());
        many.push_back(millisWithMany());
    }
    const double floor = percentile(few, 0.5), millis = percentile(many, 0.5);
    return {millis / floor, QString::asprintf("%.2f ms with 100,000 %s against %.2f ms with 100", millis,
                                              qPrintable(things), floor)};
}

double residentMegabytes(qint64 processId) {
    // The second field of statm is the resident size in pages: 25,600 pages of 4,096 bytes are 100
    // MB.
    QFile pages(QString("/proc/%1/statm").arg(processId ? processId : getpid()));
    pages.open(QFile::ReadOnly);
    return pages.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double cpuSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

BareWindow measureBareWindow() {
    QProcess window;
    const double millis = millisOf([&] {
        window.start(test::programPath("zorvik-bare-window"));
        window.waitForReadyRead();
    });
    // Memory has to be read while the window's process is still alive.
    const BareWindow result{millis, residentMegabytes(window.processId())};
    window.kill();
    window.waitForFinished();
    return result;
}

} // namespace zorvik::bench
