/*
 * Builds the session and wires its parts together. The members are constructed in the order in
 * which the header declares them, not in that of the initializer list, and many take references to
 * earlier ones: `user` reads `rest.BaseAPI`, so `rest` must be declared before it.
 */
#include "session/PlayerSave.h"

#include "platform/device/Device.h"
#include "platform/device/Platform.h"
#include "platform/storage/Journal.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

namespace zorvik {

PlayerSave::PlayerSave(const Platform& platform)
    : save(platform.preferences), dailyTimer(platform.scheduler, platform.preferences),
      messages(platform.scheduler, platform.device, platform.log), config(values),
      rest(platform.scheduler, platform.http, messages, platform.settings.text("backend/base_address")),
      user(values, save, platform.credentials, rest.BaseAPI),
      nextBets(platform.scheduler, rest, platform.journals.open("next-bets.journal"), values, user, messages),
      signIn(rest, values, user, config, messages, platform.random,
             platform.settings.text("backend/fallback_verification_id")),
      table(rest, nextBets, values, choice, user),
      keptBets(platform.journals.open("bets-on-behalf.journal"), table), online(rest, config),
      account(rest, values, user, save, messages), wallet(rest, values, user, config, nextBets),
      offers(rest, values, platform.scheduler) {
    // Requests still out when the session ends then count as the old session's, and their answers
    // are dropped unless their endpoint outlives the session.
    QObject::connect(&values, &StaticValues::sessionEnded, &rest, &RestClient::newSession);
    platform.device.keepScreenAwake();
    // 0 means on.
    for (const char* key : {"SoundOn", "VibrateOn"})
        if (!platform.preferences.HasKey(key))
            platform.preferences.SetInt(key, 0);
}

// Only the first character changes: "anna B" gives "Anna B", and an empty text stays empty.
QString PlayerSave::FirstCharToUpper(const QString& text) {
    return text.left(1).toUpper() + text.mid(1);
}

} // namespace zorvik
