/*
 * Builds the parts of one profile from its settings and folder, then gathers them into the
 * Platform that the rest of the app is handed.
 */
#include "app/DesktopPlatform.h"

namespace zorvik {

// The log and the credentials are borrowed, so they must outlive this object.
DesktopPlatform::DesktopPlatform(Settings values, const QString& profileDir, Log& log,
                                 Credentials& credentials)
    : settings(std::move(values)), preferences(profileDir + "/preferences.ini"), journals(profileDir),
      device(scheduler, dialer, settings, profileDir), platform{scheduler,   random, log,         settings,
                                                                http,        dialer, preferences, journals,
                                                                credentials, audio,  device} {}

} // namespace zorvik
