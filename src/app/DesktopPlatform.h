/*
 * Owns the desktop's concrete services for one profile and hands them out through one Platform,
 * which refers to them and therefore must not outlive them.
 */
#pragma once

#include "platform/device/DesktopDevice.h"
#include "platform/device/Platform.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/RealScheduler.h"
#include "platform/media/SpeakerAudio.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/WebSocketLink.h"
#include "platform/storage/Journal.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

namespace zorvik {

/// The real clock, chance, network, storage and device of one profile.
struct DesktopPlatform {
    /// `profileDir` must exist.
    DesktopPlatform(Settings settings, const QString& profileDir, Log& log, Credentials& credentials);

    const Settings settings;
    RealScheduler scheduler;
    SystemRandom random;
    CurlHttp http;
    WebSocketDialer dialer;
    Preferences preferences;
    JournalFolder journals;
    SpeakerAudio audio;
    DesktopDevice device;
    // Stays last: members are built in the order they stand here, and this one binds to those
    // above, as the device does to the scheduler, dialer and settings.
    const Platform platform;
};

} // namespace zorvik
