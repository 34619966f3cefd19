#pragma once

#include <QtGlobal>

namespace zorvik::test {

/// Call before the application object exists. Set ZORVIK_SHOW to watch the windows on the real display
/// instead.
inline void drawOffscreen() {
    if (qEnvironmentVariableIsSet("ZORVIK_SHOW"))
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
}

} // namespace zorvik::test
