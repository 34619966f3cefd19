// zorvik-fuzz TARGET CORPUS [libFuzzer options]: fuzzes one target, starting an empty corpus from its seeds.

#include "tests/fuzz/Target.h"
#include "tests/support/Offscreen.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdint>
#include <iostream>
#include <vector>

using namespace zorvik::test;

extern "C" {

int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*test)(const uint8_t*, size_t));

// libFuzzer doesn't read GCC's coverage hook, so the linker routes it here, into counters that it does read.
[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] static uint8_t counters[1 << 18];

[[gnu::no_sanitize_coverage, gnu::no_sanitize_address]] void __wrap___sanitizer_cov_trace_pc() {
    counters[uintptr_t(__builtin_return_address(0)) * 0x9e3779b97f4a7c15 >> 46] = 1;
}
[[gnu::no_sanitize_coverage]] void __sanitizer_cov_trace_cmpf(float, float) {}
[[gnu::no_sanitize_coverage]] void __sanitizer_cov_trace_cmpd(double, double) {}

// libFuzzer saves the input on an abort, but doesn't notice UBSan's own way of ending.
const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}
}

namespace {

// Setting a target up takes far longer than one input, so each serves a run of them.
constexpr int stepsPerTarget = 300;

QString targetName;
std::unique_ptr<Target> target;

int testOne(const uint8_t* data, size_t size) {
    static int inputs = 0;
    if (++inputs % (stepsPerTarget * target->inputsPerStep()) == 0) {
        target.reset();
        target = makeTarget(targetName);
        std::ranges::fill(counters, 0);
    }
    target->feed(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

void writeSeeds(const QDir& corpus) {
    corpus.mkpath(".");
    for (const QByteArray& seed : makeTarget(targetName)->seeds()) {
        QFile file(corpus.filePath(QString::number(qHash(seed), 16)));
        if (file.open(QFile::WriteOnly))
            file.write(seed);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || !targetNames.contains(argv[1])) {
        std::cerr << "usage: zorvik-fuzz " << targetNames.join(u'|').toStdString() << " CORPUS [option...]\n";
        return 2;
    }
    drawOffscreen();
    const QGuiApplication application(argc, argv);
    targetName = argv[1];
    if (!QFile::exists(argv[2]))
        writeSeeds(QDir(argv[2]));

    // libFuzzer ends by calling exit, and the target must go before Qt's own globals do.
    target = makeTarget(targetName);
    std::atexit([] { target.reset(); });

    // Defaults, before the caller's options so that those win.
    // Weighing inputs by their rare features takes longer than running them here.
    char plainScheduling[] = "-entropic=0";
    // A target keeps what its inputs build, so nearly every input allocates more than it frees, and libFuzzer
    // would scan the whole heap after each one. Leaks are still reported when the fuzzer ends.
    char leaksAtTheEnd[] = "-detect_leaks=0";
    std::vector<char*> arguments{argv[0], plainScheduling, leaksAtTheEnd};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    int count = int(arguments.size());
    char** values = arguments.data();
    return LLVMFuzzerRunDriver(&count, &values, testOne);
}
