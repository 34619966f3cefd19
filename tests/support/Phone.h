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

#include <QTemporaryDir>

#include <memory>

namespace zorvik::test {

/// What a client keeps on the phone between runs: its preferences, secrets and data folder.
struct Disk {
    /// Made when first asked for.
    QString folder() {
        if (!folder_)
            folder_.emplace();
        return folder_->path();
    }

    Preferences preferences;
    JournalFolder journals;
    Credentials credentials;

private:
    std::optional<QTemporaryDir> folder_;
};

/// One client's simulated platform in a `World`. A client started again on the same disk finds what the
/// last one left there.
struct Phone {
    explicit Phone(World& world, std::shared_ptr<Disk> disk = std::make_shared<Disk>());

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
    std::shared_ptr<Disk> disk;
    Preferences& preferences;
    JournalFolder& journals;
    Credentials& credentials;
    FakeAudio audio;
    FakeDevice device;
    Platform platform;
};

} // namespace zorvik::test
