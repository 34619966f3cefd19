/*
 * Fuzzes how the client handles replies to its web requests. An input is one byte that picks a
 * request, followed by the body that answers it. The seeds have the same layout and come from
 * letting the simulated world answer each request once. One player and one world serve every
 * input, so state carries over from one to the next.
 */
#include "tests/fuzz/Target.h"
#include "tests/support/Player.h"

namespace zorvik::test {
namespace {

using Request = void (*)(PlayerSave&);

// Inputs refer to these by position, so a change of order changes what a stored input means.
constexpr Request requests[] = {
    [](PlayerSave& s) { s.signIn.ZorvikGetUserDetails(s.newID(), s.values.mobileVerificationId, {}, false); },
    [](PlayerSave& s) { s.signIn.AddNewUserAPICall("A B", "9000000009", "", "", "", {}); },
    [](PlayerSave& s) { s.signIn.GameVerifyOTPAPICall(s.newID(), "123456", {}); },
    [](PlayerSave& s) { s.signIn.CheckForApplicationUpdate(); },
    [](PlayerSave& s) { s.table.CallGameEnter(1, 128, 1024, "1", "P", {}, "round"); },
    [](PlayerSave& s) { s.table.CallBotEnter(1, 128, 1024, "1", "B", {}, "round", 2); },
    [](PlayerSave& s) { s.table.CallUpdateAmount2(1, "room", "-", "Boot", "P", "1", "round"); },
    [](PlayerSave& s) { s.table.CallGameExit("P"); },
    [](PlayerSave& s) { s.online.OnPlayersOnline("Public", 0); },
    [](PlayerSave& s) { s.online.OnPlayersOnline("Free", 2); },
    [](PlayerSave& s) { s.account.UpdateAvatarAPICall(s.newID(), "", {}); },
    [](PlayerSave& s) { s.account.UpdateBankInfoCall(s.newID(), "123456789", "TEST0001234", "", "", {}); },
    [](PlayerSave& s) { s.account.UpdateKYCInfoCall(s.newID(), "ABCDE1234F", "", "", "", "", {}); },
    [](PlayerSave& s) { s.account.CallUserNamePost("someone", {}); },
    [](PlayerSave& s) { s.account.CheckReferralCode("alice", {}); },
    [](PlayerSave& s) { s.wallet.RefreshCoins(); },
    [](PlayerSave& s) { s.wallet.GetDepositDetails(s.newID(), {}, {}); },
    [](PlayerSave& s) { s.wallet.GetWithdrawDetails(s.newID(), {}, {}); },
    [](PlayerSave& s) { s.wallet.GetBonusDetails(s.newID(), {}, {}); },
    [](PlayerSave& s) { s.wallet.GetReferDetails(s.newID(), {}, {}); },
    [](PlayerSave& s) { s.wallet.GameWithdrawDetailsAPICall({}, {}); },
    [](PlayerSave& s) { s.wallet.CallBonusCode({}); },
    [](PlayerSave& s) { s.offers.GetBannerDetails(s.newID()); },
};

class RestReplies final : public Target {
public:
    RestReplies() {
        player_.keepLog = player_.http.recording = false;
        player_.session.choice.FullRoomName = "room";
    }

    void feed(const QByteArray& input) override {
        player_.http.answer("", input.mid(1));
        // There are 23 requests, so a first byte of 25 picks index 2, GameVerifyOTPAPICall. An
        // empty input asks request 0 with an empty body. The cast keeps bytes above 127 from
        // turning negative and then into huge indexes.
        ask(input.isEmpty() ? 0 : uchar(input[0]));
    }

    QByteArrayList seeds() override {
        QByteArrayList seeds;
        for (size_t index = 0; index < std::size(requests); ++index) {
            // The world's answer is passed on unchanged, and a copy is kept if it looks like a
            // JSON object. Follow-up requests made during ask are stored under the same index.
            player_.http.intercept = [&](const HttpRequest& request) {
                const HttpResponse response = world_.handle(request);
                if (response.body.startsWith('{'))
                    seeds << char(index) + response.body;
                return response;
            };
            ask(index);
        }
        // The function refers to the local list and index, so it must not outlive this call.
        player_.http.intercept = {};
        return seeds;
    }

private:
    void ask(size_t index) {
        requests[index % std::size(requests)](player_.session);
        world_.settle();
    }

    // Declared before the player, which is built on it and has to be destroyed first.
    World world_;
    Player player_{world_};
};

} // namespace

std::unique_ptr<Target> restReplies() {
    return std::make_unique<RestReplies>();
}

} // namespace zorvik::test
