/*
 * Runs the session against two backends to show that the client's records fit the replies. The
 * first test starts the services as a process and takes one newcomer through registration, play
 * and withdrawal in real time, with each step building on the balance and credentials left by the
 * one before. Requests return at once there, so a Pending object catches the reply and await
 * blocks until it has come or the wait gives up. The second test makes a series of calls in the
 * simulated world, where settling takes the place of waiting.
 */
#include "platform/engine/RealScheduler.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/WebSocketLink.h"
#include "tests/support/ComputerStake.h"
#include "tests/support/Player.h"
#include "tests/support/RealTime.h"
#include "tests/support/ServicesProcess.h"

namespace zorvik::test {
namespace {

/// A session that talks to `zorvik-services` over real sockets.
struct RealBackend : testing::Test {
    /// A callback that keeps the reply for `await`.
    template <class Reply>
    struct Pending {
        // The callback holds a pointer to this object, so a Pending has to outlive the request it
        // was given to.
        auto callback() {
            return [this](const auto& given) { reply = given; };
        }
        // Takes the reply out and leaves the slot empty, so the object can serve the next request;
        // login below is used for four. If the reply stayed, the next await would return the old
        // one immediately. When no reply comes, the expectation fails and a default Reply is
        // returned, which the caller can still compare.
        Reply await() {
            EXPECT_TRUE(waitUntil([this] { return reply.has_value(); }));
            return std::exchange(reply, {}).value_or(Reply{});
        }
        std::optional<Reply> reply;
    };

    // Listens on the services' message inbox for a number and returns the first six characters of
    // the text, or an empty string if nothing arrives. The test dials after registration has been
    // answered, so the inbox has to deliver a message sent earlier. The link is declared after sms
    // and is thus destroyed before the object its callback points to.
    QString codeSentTo(const QString& number) {
        Pending<QByteArray> sms;
        const auto inbox = dialer.dial(settings.text("device/inbox_address"));
        // The dial returns before the connection stands, so the request to listen waits for the
        // opened signal.
        QObject::connect(inbox.get(), &Link::opened,
                         [&] { inbox->send(R"({"listen":")" + number.toUtf8() + "\"}"); });
        QObject::connect(inbox.get(), &Link::received, sms.callback());
        return QJsonDocument::fromJson(sms.await())["text"].toString().left(6);
    }

    // Comparing doubles with == is sound for the amounts used here: 250, 249.5 and 369.75 are
    // multiples of a quarter and have exact binary forms.
    bool balanceBecomes(double rupees) {
        return waitUntil([&] { return session.save.GetCurrentMoney() == rupees; });
    }

    // The order of these members matters. The settings come from the services object, and the
    // session is built from everything above it; destruction runs in reverse, so the session goes
    // first and the process last.
    ServicesProcess services;
    Settings settings = services.settings();
    RealScheduler scheduler;
    CurlHttp http;
    WebSocketDialer dialer;
    // Present because a Phone cannot be built without a World. The session below uses the real
    // scheduler, settings, HTTP and dialer, and takes the remaining parts from the phone.
    World unusedWorld;
    Phone phone{unusedWorld};
    PlayerSave session{{scheduler, phone.random, phone.log, settings, http, dialer, phone.preferences,
                        phone.journals, phone.credentials, phone.audio, phone.device}};
};

TEST_F(RealBackend, ANewcomerRegistersPlaysAndWithdraws) {
    const QString me = session.values.UserId = "9876543210";
    Pending<ServerUserDetailsResponseAddPot> login;
    session.signIn.ZorvikGetUserDetails(me, "", login.callback());
    // An unknown number is answered with 404, which is what leads a newcomer to registration.
    ASSERT_EQ(login.await().status, "404");

    Pending<ServerUserDetailsResponse> registration;
    session.signIn.ZorvikAddNewUserAPICall(registration.callback());
    ASSERT_EQ(registration.await().status, "200");

    const QString code = codeSentTo(me);
    // The login callback fits here because an accepted code goes straight on to the login, whose
    // reply the caller then hears.
    session.signIn.GameVerifyOTPAPICall(me, code, login.callback());
    ASSERT_EQ(login.await().status, "200");
    // Under the key UserPassword the credentials keep the verification id, which signs the user in
    // again on the next request without a code.
    const QString verificationId = phone.credentials.read("UserPassword");
    session.signIn.ZorvikGetUserDetails(me, verificationId, login.callback());
    ASSERT_EQ(login.await().status, "200");

    Pending<QImage> avatar;
    session.rest.downloadPicture(session.values.avatarPicUrl, avatar.callback());
    EXPECT_FALSE(avatar.await().isNull());

    Pending<UserNameResult> claim;
    session.account.CallUserNamePost("ann", claim.callback());
    EXPECT_EQ(claim.await().status, "420");
    session.account.CallUserNamePost("annrao", claim.callback());
    ASSERT_EQ(claim.await().status, "200");
    session.wallet.RefreshCoins();
    // The newcomer's whole balance is the bonus that the bonus list further down shows as 250.00.
    ASSERT_TRUE(balanceBecomes(250));

    session.choice = {.currentTable = eTable::Standard, .FullRoomName = "room7"};
    Pending<GameEnterResponse> entry;
    session.table.CallGameEnter(0.5, 64, 512, "T", "P", entry.callback(), "round1");
    ASSERT_EQ(entry.await().status, "200");
    session.table.CallUpdateAmount2(0.5, "room7", "-", "Boot", "P", "1", "round1");
    ASSERT_TRUE(balanceBecomes(249.5));
    // A round pays out no more than it took.
    Pending<bool> staked;
    // The pot has to cover the win that follows: 0.5 from the player and 119.75 from here make
    // 120.25. Paid out in full, that lifts the balance from 249.5 to 369.75. The callback has no
    // argument, so it sets the reply by hand.
    stakeForAComputerPlayer(http, session, 119.75, "room7", "round1", [&] { staked.reply = true; });
    ASSERT_TRUE(staked.await());
    session.table.CallUpdateAmount2(120.25, "room7", "+", "Winner", "P", "1", "round1");
    ASSERT_TRUE(balanceBecomes(369.75));

    WithdrawRefundDetails withdrawal{
        .mobile = me, .amount = "100", .AccountNumber = "ann@testbank", .Tran_type = "Bankupi"};
    Pending<WithdrawRefundDetailsResponse> payout;
    session.wallet.GameWithdrawDetailsAPICall(withdrawal, payout.callback());
    ASSERT_EQ(payout.await().status, "201");
    // The first request was answered with 201 and not yet carried out. The same record has to be
    // sent again with this field set before 200 comes back.
    withdrawal.Tran_Continue = 1;
    session.wallet.GameWithdrawDetailsAPICall(withdrawal, payout.callback());
    ASSERT_EQ(payout.await().status, "200");
    // The payout comes out of the winnings: 120.25 less 100 leaves 20.25, and the bonus is not
    // touched.
    EXPECT_EQ(session.values.WithdrawEarningCount, "20.25");

    const WalletApi::Page first{1, 12};
    Pending<GetWithdrawDetails> withdrawals;
    Pending<GetBonusDetails> bonuses;
    Pending<GetDepositDetails> deposits;
    Pending<GetReferDetails> referrals;
    // Four requests are under way together, each with its own Pending, so the replies may arrive
    // in whatever order they like.
    session.wallet.GetWithdrawDetails(me, first, withdrawals.callback());
    session.wallet.GetBonusDetails(me, first, bonuses.callback());
    session.wallet.GetDepositDetails(me, first, deposits.callback());
    session.wallet.GetReferDetails(me, first, referrals.callback());
    // value(0) yields a default entry for an empty list, so a missing row shows up as a failed
    // comparison and not as an access out of range.
    EXPECT_EQ(withdrawals.await().data.value().paymnetlist.value(0).WithdrawAmount, "100.00");
    EXPECT_EQ(bonuses.await().data.value().bonusList.value(0).RedeemBonusReleased, "250.00");
    EXPECT_EQ(deposits.await().status, "404");
    EXPECT_EQ(referrals.await().status, "404");

    for (const QString& secret : {code, verificationId, withdrawal.AccountNumber})
        EXPECT_FALSE(phone.logged(secret)) << secret;

    // Has to come last, since nothing can be answered after it. The request that follows fails in
    // transport and brings the message the client makes up itself.
    services.kill();
    session.signIn.ZorvikGetUserDetails(me, verificationId, login.callback());
    EXPECT_EQ(login.await().message, "Network Error!!!");
}

TEST(StandInBackend, ItsRepliesFitTheClientsRecords) {
    World world;
    Player alice{world};
    PlayerSave& session = alice.session;
    EXPECT_EQ(session.save.GetCurrentMoney(), 1000);

    QStringList statuses;
    // Accepts whatever reply has a status field, so one callback serves replies of different
    // types.
    const auto note = [&](const auto& reply) { statuses << reply.status; };
    session.choice = {.currentTable = eTable::Standard, .FullRoomName = "room7"};
    session.table.CallBotEnter(1, 128, 1024, "T", "P", note, "round1", 2);
    session.table.CallGameExit("P", note);
    session.account.CallUserName("alice", note);
    session.account.CheckReferralCode("alice", note);
    session.account.OnUpdateDisId("alice", note);
    session.wallet.CallBonusCode(note);
    session.offers.GetBannerDetails(session.newID());
    session.online.OnPlayersOnline("Free", 2, [&](int kind) { statuses << QString::number(kind); });
    world.settle();

    // Six statuses and then the kind of the online count. The banner request has no callback here
    // and is checked through the list and picture it leaves behind.
    EXPECT_EQ(statuses.join(' '), "200 200 200 200 200 200 2");
    EXPECT_EQ(session.save.GetDistributionId(), "alice");
    EXPECT_FALSE(session.values.getBannerImageDetails.isEmpty());
    EXPECT_FALSE(session.offers.ReferImage.isNull());
}

} // namespace
} // namespace zorvik::test
