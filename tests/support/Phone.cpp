/*
 * Builds one simulated client from parts of its own and from the world's shared scheduler, service
 * and links.
 */
#include "tests/support/Phone.h"

namespace zorvik::test {

// The seed is drawn from the world, so the order in which phones are made affects their random
// numbers. The parameter disk has been moved from, hence this->disk.
Phone::Phone(World& world, std::shared_ptr<Disk> disk)
    : random(world.random.bits()), log([this](Log::Level, const QString& line) {
          if (keepLog)
              logLines << line;
      }),
      http(world.scheduler, world), dialer(world.scheduler, world.links), disk(std::move(disk)),
      preferences(this->disk->preferences), journals(this->disk->journals),
      credentials(this->disk->credentials),
      device(world.scheduler, [disk = this->disk.get()] { return disk->folder(); }),
      platform{world.scheduler, random,   log,         settings, http,  dialer,
               preferences,     journals, credentials, audio,    device} {}

} // namespace zorvik::test
