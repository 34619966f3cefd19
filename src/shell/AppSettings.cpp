/*
 * Fills the social network's tunable values from the settings store and decides whether an address
 * lies in the cloud's file storage. Values that load does not read, such as SystemDateFormat, keep
 * the defaults of the declaration.
 */
#include "shell/AppSettings.h"

#include "platform/net/Address.h"
#include "platform/storage/Settings.h"

namespace zorvik {

AppSettings AppSettings::load(const Settings& settings) {
    AppSettings loaded;
    loaded.MinAllowPasswordCharacters = settings.integer("social/shortest_password");
    loaded.UseEmailConfirm = settings.flag("social/confirm_email");
    // DeviceController waits this many seconds between two signals of an endless loop, so the
    // value must stay positive: a stored 0 or -5 becomes 1.
    loaded.UpdateActivityInterval = std::max(1, settings.integer("social/activity_seconds"));
    loaded.ValidOnlineTimeMinute = settings.integer("social/online_minutes");
    loaded.UploadImageQuality = settings.integer("social/picture_quality");
    loaded.UseOriginVideoFile = settings.flag("social/play_original_video");
    loaded.MaxUploadVideoSizeMB = settings.integer("social/largest_video_mb");
    loaded.EnableVideoAudioCalls = settings.flag("social/calls");
    loaded.CallStunServer = settings.text("calls/stun_server");
    loaded.CallTurnServer = settings.text("calls/turn_server");
    loaded.CallTurnUser = settings.text("calls/turn_user");
    loaded.CallTurnPassword = settings.text("calls/turn_password");
    loaded.CallSyntheticDevices = settings.flag("calls/synthetic_devices");
    loaded.CloudFilesAddress = settings.text("cloud/files_address");
    return loaded;
}

bool AppSettings::IsCloudFile(const QString& address) const {
    // The answer depends on the loaded cloud/files_address, not on a fixed host.
    return isFileIn(address, CloudFilesAddress);
}

} // namespace zorvik
