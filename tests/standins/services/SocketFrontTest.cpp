#include "standins/services/SocketFront.h"
#include "platform/net/WebSocketLink.h"
#include "tests/support/RealTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace zorvik::test {
namespace {

// Keeps every link it is given, as the room service and the cloud do.
struct Keeper final : standin::LinkService {
    void accept(std::unique_ptr<Link> link) override { links.push_back(std::move(link)); }
    std::vector<std::unique_ptr<Link>> links;
};

// A service that outlives its front still holds links to the front's sockets; closing them must not
// reach sockets that went with the front.
TEST(SocketFront, LinksThatOutliveTheirFrontCloseSafely) {
    Keeper keeper;
    std::optional<standin::SocketFront> front(std::map<QString, standin::LinkService*>{{"/keep", &keeper}});
    front->open(0);
    WebSocketDialer dialer;
    const auto client = dialer.dial(front->address() + "keep");
    ASSERT_TRUE(waitUntil([&] { return keeper.links.size() == 1; }, 10));

    front.reset();
    keeper.links.front()->send("after the front");
    EXPECT_EQ(keeper.links.front()->backlog(), 0);
    keeper.links.clear();
    waitFor(0.1);
}

} // namespace
} // namespace zorvik::test
