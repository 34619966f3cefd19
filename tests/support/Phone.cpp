#include "tests/support/Phone.h"

namespace zorvik::test {

Phone::Phone(World& world)
    : random(world.random.bits()), log([this](Log::Level, const QString& line) {
          if (keepLog)
              logLines << line;
      }),
      http(world.scheduler, world), dialer(world.scheduler, world.links),
      device(world.scheduler), platform{world.scheduler, random,   log,         settings, http,  dialer,
                                        preferences,     journals, credentials, audio,    device} {}

} // namespace zorvik::test
