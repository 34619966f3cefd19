#include "tests/fuzz/Target.h"
#include "tests/support/Printers.h"

#include <QDir>

namespace zorvik::test {
namespace {

struct HostileBytes : testing::TestWithParam<QString> {};

// What matters here is that the process survives, above all under the sanitizers.
TEST_P(HostileBytes, KeptFindingsAndCutOffTrafficDoNoHarm) {
    const QDir kept(ZORVIK_FUZZ_INPUTS "/" + GetParam());
    const QStringList names = kept.entryList(QDir::Files);
    // A folder that is missing or misnamed would otherwise pass without replaying anything.
    ASSERT_FALSE(names.isEmpty()) << "no kept inputs in " << kept.path();
    for (const QString& name : names) {
        QFile file(kept.filePath(name));
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        const std::unique_ptr<Target> target = makeTarget(GetParam());
        // In several phases of the game.
        const QByteArray input = file.readAll();
        for (int i = 0; i < 20 * target->inputsPerStep(); ++i)
            target->feed(input);
    }

    const std::unique_ptr<Target> target = makeTarget(GetParam());
    const QByteArrayList seeds = target->seeds();
    ASSERT_GE(seeds.size(), 20);
    for (qsizetype i = 0; i < seeds.size(); i += seeds.size() / 20) {
        target->feed(seeds[i]);
        target->feed(seeds[i].first(seeds[i].size() / 2));
    }
}

INSTANTIATE_TEST_SUITE_P(, HostileBytes, testing::ValuesIn(targetNames),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
} // namespace zorvik::test
