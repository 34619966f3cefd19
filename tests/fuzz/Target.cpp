/*
 * Turns a name from targetNames into a fresh target; the makers follow that list's order.
 */
#include "tests/fuzz/Target.h"

namespace zorvik::test {

std::unique_ptr<Target> makeTarget(const QString& name) {
    const std::array makers{restReplies, roomFrames, tableProcedures, cloudFrames};
    return targetNames.contains(name) ? makers.at(size_t(targetNames.indexOf(name)))() : nullptr;
}

} // namespace zorvik::test
