/*
 * Finds out whether opening a chat gets slower as the chat grows, by timing the same request in a
 * chat of 100 messages and in one of 100,000. The messages are stored before any timing starts.
 * Each opening is undone after it was timed, so that the next one starts from the same screen.
 */
#include "app/Client.h"
#include "social/model/Layout.h"
#include "tests/bench/Figure.h"
#include "tests/support/Player.h"
#include "tests/support/World.h"

#include <stdexcept>

namespace zorvik::bench {
namespace {

/// A client whose one chat holds `count` messages, in a cloud of its own.
class LongChat {
public:
    explicit LongChat(int count) {
        test::signIn(world_, client_.session);
        client_.social.user.signIn();
        world_.settle();

        const CloudRef list = client_.social.chats.GetMessageReferece(partner_);
        CloudChanges messages;
        for (int i = 1; i <= count; ++i) {
            const QJsonObject message{{"UserID", partner_}, {"BodyTXT", QString("Message %1").arg(i)}};
            messages.append({list.child(world_.cloud.tree.newKey()), message});
            // Messages are written in tens, and the exchange leaves an empty batch for the next
            // ten. The count has to be a multiple of ten for its last messages to be written, as
            // 100 and 100,000 are.
            if (i % 10 == 0)
                world_.cloud.tree.write(std::exchange(messages, {}));
        }
        client_.social.tabs.ShowSetting();
    }

    /// From the request until the page is shown, its listeners are on and nothing more is under way.
    double millisToOpen() {
        const double millis = millisOf([this] {
            client_.social.navigator.ShowMessagingWith(partner_);
            world_.settle();
        });
        // A page that stayed short would otherwise count as a fast one.
        if (client_.social.conversation.pages.messages().size() != MessagePages::PoolSize)
            throw std::runtime_error("The chat did not open");
        client_.social.navigator.back();
        world_.settle();
        return millis;
    }

private:
    const QString partner_ = "9000000002";
    // phone_ is built on world_ and client_ on phone_, so this order must stay.
    test::World world_;
    test::Phone phone_{world_};
    Client client_{phone_.platform};
};

const Figure chatOpen{"chat_open_ratio", 1.5, [] {
                          LongChat small(100), large(100'000);
                          return growthRatio(
                              "messages", [&] { return small.millisToOpen(); },
                              [&] { return large.millisToOpen(); });
                      }};

} // namespace
} // namespace zorvik::bench
