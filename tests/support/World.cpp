#include "tests/support/World.h"

namespace zorvik::test {

World::World(quint64 seed) : random(seed) {}

World::~World() = default;

HttpResponse World::handle(const HttpRequest&) {
    return {.status = 404};
}

} // namespace zorvik::test
