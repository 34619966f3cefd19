#include "tests/fuzz/Target.h"
#include "tests/fuzz/Wiretap.h"
#include "tests/social/SocialFixture.h"

namespace zorvik::test {
namespace {

/// Two friends who post, chat, call and move from screen to screen.
class CloudFrames final : public Target {
    static constexpr int inputsPerAct = 32;

public:
    CloudFrames() {
        befriend(world_, alice_.id, bob_.id);
        for (SocialPhone* phone : {&alice_, &bob_}) {
            phone->keepLog = false;
            phone->social.open();
            wiretap_.add(phone->dialer);
            // The redial puts the greeting and every listener among the seeds.
            phone->dialer.cut();
        }
        world_.advance(2);
    }

    void feed(const QByteArray& input) override {
        // The friends act once a second and frames arrive all through it, so a frame can pass for the answer
        // to a request at any stage of an exchange. A second's traffic for each input was too slow to fuzz.
        if (inputs_++ % inputsPerAct == 0)
            act();
        wiretap_.forge(input);
        world_.advance(1.0 / inputsPerAct);
    }

    int inputsPerStep() const override { return inputsPerAct; }

    QByteArrayList seeds() override {
        for (int i = 0; i < 32; ++i) {
            act();
            world_.advance(1);
        }
        return wiretap_.frames;
    }

private:
    void act() {
        const bool aliceActs = step_ / 8 % 2 == 0;
        Social& social = aliceActs ? alice_.social : bob_.social;
        const QString& self = aliceActs ? alice_.id : bob_.id;
        const QString& other = aliceActs ? bob_.id : alice_.id;
        Feed post{.BodyTXT = "Good game", .OwnerID = self, .ToUserID = self};
        switch (step_++ % 8) {
        case 0: return social.feed.AddNewPost(post, [](const auto&) {});
        case 1: return social.navigator.ShowWorldNews();
        case 2: return social.navigator.ShowMessagingWith(other);
        case 3: social.conversation.MessageInput.edit("Hello"); return social.conversation.SendBtn.click();
        case 4: return social.navigator.ShowMessageList();
        case 5: return social.navigator.ShowAnotherUserProfile(other);
        case 6: return social.calls.place({.CallID = "call", .UserID = self, .TargetID = other});
        default:
            social.feed.UploadFile({"bytes", FeedType::Image, "picture.jpg"}, [](const auto&) {});
            return social.navigator.ShowFriendsList();
        }
    }

    World world_;
    Wiretap wiretap_{"/cloud"};
    SocialPhone alice_{world_, "9000000001", "alice"};
    SocialPhone bob_{world_, "9000000002", "bob"};
    int step_ = 0;
    int inputs_ = 0;
};

} // namespace

std::unique_ptr<Target> cloudFrames() {
    return std::make_unique<CloudFrames>();
}

} // namespace zorvik::test
