#pragma once

#include "platform/device/Platform.h"
#include "platform/engine/Log.h"
#include "platform/storage/Credentials.h"
#include "platform/storage/Journal.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/MemoryHttp.h"
#include "tests/support/World.h"

namespace zorvik::test {

/// One client's simulated platform in a `World`.
struct Phone {
    explicit Phone(World& world);

    /// Whether any line of the log contains `text`.
    bool logged(const QString& text) const { return logLines.join(u'\n').contains(text); }

    QStringList logLines;
    /// Long runs switch this off.
    bool keepLog = true;

    SeededRandom random;
    Log log;
    Settings settings;
    MemoryHttp http;
    MemoryDialer dialer;
    Preferences preferences;
    JournalFolder journals;
    Credentials credentials;
    FakeAudio audio;
    FakeDevice device;
    Platform platform;
};

} // namespace zorvik::test
