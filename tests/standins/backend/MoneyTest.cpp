/*
 * Checks stakes, withdrawals, payments, referral bonuses and the lending of computer players
 * against the wallets, the ledger and the logged bets. Requests carry amounts in rupees while the
 * backend counts whole paise, so "1.51" is booked as 151. Tests compare whole balances where they
 * can, so that money landing in the wrong part is noticed. Reviews, the referral period and
 * abandoned rooms depend on virtual time, which the tests advance themselves.
 */
#include "standins/backend/Users.h"
#include "tests/standins/backend/BackendFixture.h"

namespace zorvik::test {
namespace {

using standin::Balances;

struct BackendMoney : BackendFixture {
    // Each call is an event of its own in the same room and round, so two equal bets count as two
    // and not as a repeat.
    QString bet(const QString& type, const QString& amount) {
        return status(post("/api/nextbit", betBody(asha, type, amount)));
    }
    // Step 0 asks for the withdrawal and step 1 confirms it.
    QString withdraw(const QString& amount, int step, const QString& account = "1234567890") {
        return status(post("/api/refund", {{"mobile", asha},
                                           {"amount", amount},
                                           {"AccountNumber", account},
                                           {"ifsc_code", "TEST0001234"},
                                           {"Tran_type", "Bankaccount"},
                                           {"Tran_Continue", step}}));
    }
    const QJsonObject startPayment(const QString& mobile, const QString& coupon = "") {
        return post("easypay/pay", {{"mobile", mobile}, {"amount", "200"}, {"coupon_code", coupon}});
    }
    // Where the browser is sent.
    QString press(const QJsonObject& payment, const QString& button) {
        return raw("POST", payment["upiUrl"].toString() + "?button=" + button).headers.value("Location");
    }
    const QJsonObject table(const QString& path, const QJsonObject& changes) {
        return post(path, with({{"mobile", asha},
                                {"usertype", "P"},
                                {"game_room", "room"},
                                {"game_name", "Standard"},
                                {"bitamount", "0.5"},
                                {"MaxChaal", "64"},
                                {"PotLimit", "512"},
                                {"howManyBot", 4}},
                               changes));
    }
    // Collects into a set, so a player lent to two rooms would show as a smaller union.
    QSet<QString> lend(const QString& room) {
        QSet<QString> ids;
        for (const QJsonValue player : table("/api/getbot", {{"game_room", room}})["data"].toArray())
            ids << player["mobile"].toString();
        return ids;
    }
};

TEST_F(BackendMoney, StakesComeFromBonusThenDepositThenWinningsAndNeverOverdraw) {
    backend.fund(asha, {.deposit = 100, .winnings = 100, .bonus = 100});
    // Rounded to 150 paise: the bonus gives its 100 and the deposit the other 50. Cutting the
    // digits off instead would take 149.
    EXPECT_EQ(bet("Boot", "1.49999999999999"), "200");
    EXPECT_EQ(backend.balances(asha), (Balances{.deposit = 50, .winnings = 100}));
    // The wallet holds exactly 150 paise, so this is one too many. The refusal takes nothing, and
    // the next stake can still use it all.
    EXPECT_EQ(bet("Chaal", "1.51"), "404");
    EXPECT_EQ(bet("Blind", "1.5"), "200");
    EXPECT_EQ(status(table("/api/enter_game", {})), "404");
    // A table for chips asks nothing of the wallet.
    EXPECT_EQ(status(table("/api/enter_game", {{"game_name", "Joker"}})), "200");
    // The round has taken 300 paise and can pay this win. Its 50 paise go to the winnings and are
    // just enough for the table's "0.5", which the empty wallet could not meet.
    EXPECT_EQ(bet("Winner", "0.5"), "200");
    EXPECT_EQ(status(table("/api/enter_game", {})), "200");
    // A round that is won is not lost as well.
    EXPECT_EQ(bet("Worst_3.5", "0"), "409");

    EXPECT_EQ(backend.balances(asha), Balances{.winnings = 50});
    // The ledger must explain the wallet: 300 funded, two stakes of 150 and a win of 50 leave 50.
    standin::Paise sum = 0;
    for (const auto& entry : backend.ledger(asha))
        sum += entry.change.total();
    EXPECT_EQ(sum, 50);
    const auto bets = backend.bets();
    // Refused bets are logged as well, marked as not accepted. Stakes have a negative amount and
    // wins a positive one.
    ASSERT_EQ(bets.size(), 5u);
    EXPECT_TRUE(bets[1].amount == -151 && !bets[1].accepted);
    EXPECT_TRUE(bets[3].amount == 50 && bets[3].accepted);
    EXPECT_FALSE(bets[4].accepted);
}

TEST_F(BackendMoney, ABadRequestIsAnErrorAndChangesNothing) {
    backend.fund(asha, {.deposit = 10'000});
    const auto good = betBody(asha, "Chaal", "1");
    const QByteArray whole = QJsonDocument(good).toJson();
    // Besides broken JSON there are two bodies aimed at limits: one nested 100,000 levels deep,
    // and a valid one padded with spaces beyond the allowed size.
    QByteArrayList bodies{"",
                          "null",
                          "[]",
                          whole.chopped(5),
                          QByteArray(100'000, '['),
                          whole + QByteArray(standin::Backend::maxBodyBytes, ' ')};
    // Each fault is put into an otherwise good body, so the refusal can only come from that field.
    // Some values are valid alone but contradict the rest, such as "+" for a stake.
    const std::pair<QString, QJsonValue> faults[] = {
        {"amount", "-1"},
        {"amount", "nan"},
        {"amount", "1e300"},
        {"amount", "0.005"},
        {"amount", 1},
        {"symboles", "+"},
        {"BidType", "Pack"},
        {"usertype", "B"},
        {"game_room", ""},
        {"NewGeneratedId", QJsonValue::Null}}; // the last is only noticed after the stake was taken
    for (const auto& [key, value] : faults)
        bodies << QJsonDocument(with(good, {{key, value}})).toJson();

    for (const QByteArray& body : bodies)
        EXPECT_THAT(raw("POST", "/api/nextbit", body).status, testing::AnyOf(400, 413))
            << body.left(300).data();
    EXPECT_EQ(raw("GET", "/api/nextbit").status, 405);
    EXPECT_EQ(raw("GET", "offers/../../../config/zorvik.conf").status, 404);
    EXPECT_EQ(raw("GET", "/api/getbonusdetails?mobile=1&&pageIndex=0").status, 400);
    EXPECT_EQ(backend.balances(asha).total(), 10'000);
    // The one entry is the funding. The fault found after the stake was taken must therefore have
    // been rolled back, in the ledger as well as in the wallet.
    EXPECT_EQ(backend.ledger(asha).size(), 1u);
    EXPECT_TRUE(backend.bets().empty());
}

// A client sends a bet again after "500" only.
TEST_F(BackendMoney, AStakeThatCantBeKeptIsRefusedWithItsReasonWhenItWouldBeRefusedAgain) {
    // The first cause is a rule of the database that would refuse the same stake each time, so it
    // gets 409 and the rule's own words. The second is a state of the database that may pass, so
    // it gets 500, which invites a repeat.
    backend.fund(asha, {.deposit = 10'000});
    const struct {
        const char* cause;
        const char* cure;
        int status;
        const char* message;
    } cases[] = {
        {"CREATE TEMP TRIGGER refuse BEFORE INSERT ON round_stakes BEGIN SELECT RAISE(ABORT, 'no stakes "
         "here'); END",
         "DROP TRIGGER refuse", 409, "The backend can't keep this: no stakes here"},
        {"PRAGMA query_only = ON", "PRAGMA query_only = OFF", 500, "Internal error"}};
    for (const auto& [cause, cure, expected, message] : cases) {
        const QJsonObject stake = betBody(asha, "Chaal", "1");
        world.database.run(cause);
        const HttpResponse refused = raw("POST", "/api/nextbit", QJsonDocument(stake).toJson());
        // The cure comes before the checks, since the repeat below has to be able to write.
        world.database.run(cure);
        EXPECT_EQ(refused.status, expected) << cause;
        EXPECT_EQ(QJsonDocument::fromJson(refused.body)["message"], message);
        // Nothing of it was kept: sent again, it is booked.
        EXPECT_EQ(status(post("/api/nextbit", stake)), "200") << cause;
    }
    // Two booked stakes of 100 paise each. The repeats carry the ids of the failed requests, so a
    // failure must not be remembered as the answer to its event.
    EXPECT_EQ(backend.balances(asha).total(), 9'800);
    EXPECT_EQ(backend.bets().size(), 2u);
}

TEST_F(BackendMoney, AWithdrawalIsPaidOnceAndOnlyAsConfirmed) {
    backend.fund(asha, {.deposit = 100'000, .winnings = 30'000});
    // Only winnings can be withdrawn: "300.01" is one paisa above them, though the deposit would
    // cover it. "100.001" is finer than a paisa.
    for (const char* amount : {"9", "300.01", "-100", "Infinity", "100.001"})
        EXPECT_EQ(withdraw(amount, 0), "420") << amount;
    // A confirmation answers the very question that is open, once; anything else is refused.
    EXPECT_EQ(withdraw("200", 1), "420");
    EXPECT_EQ(withdraw("200", 0), "201");
    // A confirmation with the wrong amount is refused even though a question is open.
    EXPECT_EQ(withdraw("100", 1), "420");
    EXPECT_EQ(withdraw("100", 0), "201");
    // The question about 100 has replaced the one about 200. This refusal leaves it open, as the
    // confirmation two steps further on succeeds.
    EXPECT_EQ(withdraw("200", 1), "420");
    // Asking alone moves no money; it leaves the wallet with the confirmation.
    EXPECT_EQ(backend.balances(asha).winnings, 30'000);
    EXPECT_EQ(withdraw("100", 1), "200");
    EXPECT_EQ(withdraw("100", 1), "420");
    // Once a withdrawal has gone to one bank account, another account number is refused.
    EXPECT_EQ(withdraw("100", 0, "9999999999"), "420");
    EXPECT_EQ(withdraw("49", 0), "420");
    EXPECT_EQ(backend.balances(asha), (Balances{.deposit = 100'000, .winnings = 20'000}));

    const auto state = [&] {
        return get("/api/getwithdrawdetials?mobile=" + asha)["data"]["paymnetlist"][0]["WithdrawStatus"];
    };
    EXPECT_EQ(state(), "Pending");
    world.advance(backend.switches().reviewSeconds);
    EXPECT_EQ(state(), "Paid");
}

TEST_F(BackendMoney, TheFirstButtonSettlesAPaymentForGood) {
    const QJsonObject paid = startPayment(asha, "TRAIL25");
    EXPECT_EQ(status(get("/easypay/status/" + paid["txnId"].toString())), "PENDING");
    // After the first "pay", the second press and the "cancel" lead to the same success page. The
    // balance at the end shows that the deposit was credited once.
    for (const char* button : {"pay", "pay", "cancel"})
        EXPECT_TRUE(press(paid, button).contains("/success/"));
    EXPECT_EQ(raw("GET", press(paid, "pay")).status, 200);

    const QJsonObject cancelled = startPayment(asha, "<script>");
    // The coupon is text from outside that may reach the payment page, so it must not appear there
    // as a live tag.
    EXPECT_FALSE(raw("GET", cancelled["upiUrl"].toString()).body.contains("<script>"));
    press(cancelled, "cancel");
    const QString result = press(cancelled, "pay");
    EXPECT_TRUE(result.contains("/cancelled/"));
    // Opening the success address of a cancelled payment leads back to its true result. The
    // address is copied first because replace changes the string in place.
    EXPECT_EQ(raw("GET", QString(result).replace("cancelled", "success")).headers.value("Location"), result);
    EXPECT_EQ(status(get("/easypay/status/" + cancelled["txnId"].toString())), "FAILED");

    // Only the first payment counts: 200 rupees are 20,000 paise, and TRAIL25 adds a quarter of
    // that, 5,000, as bonus.
    EXPECT_EQ(backend.balances(asha), (Balances{.deposit = 20'000, .bonus = 5'000}));
    EXPECT_EQ(get("/api/get_banner?uniqueId=" + asha)["Last_Diposit"], 200);
}

TEST_F(BackendMoney, ACouponEarnsTheBonusOfItsWholeCodeOnly) {
    // Neither a part of a code nor a longer code earns anything, while case and surrounding spaces
    // don't matter. Of 20,000 paise, 25 percent is 5,000 and 50 percent is 10,000.
    const std::pair<const char*, standin::Paise> cases[] = {
        {"5", 0}, {"TRAIL", 0}, {"TRAIL250", 0}, {" trail25 ", 5'000}, {"ZORVIK50", 10'000}};
    for (const auto& [coupon, bonus] : cases) {
        // Bonuses add up in one wallet over the loop, so each case is judged by the difference it
        // makes.
        const standin::Paise before = backend.balances(asha).bonus;
        press(startPayment(asha, coupon), "pay");
        EXPECT_EQ(backend.balances(asha).bonus - before, bonus) << coupon;
    }
}

TEST_F(BackendMoney, AReferrerIsPaidForAFriendsFirstDepositInTime) {
    const QString late = "9000000003";
    for (const QString& mobile : {bala, late})
        post("/api/registration",
             userBody(mobile, {{"HaveReferralCode", true}, {"referral_codeby", "asha"}}));
    press(startPayment(bala), "pay");
    // A second deposit by the same friend must not pay the referrer again.
    press(startPayment(bala), "pay");
    // The period has run out when exactly referralDays have passed, so the deposit that follows
    // earns nothing although it is that friend's first.
    world.advance(standin::Users::referralDays * 86'400);
    press(startPayment(late), "pay");

    EXPECT_EQ(backend.balances(asha), Balances{.bonus = standin::Users::referralBonus});
    // The friend who registered last is listed first, so entry 0 is the late one and entry 1 is
    // the one who paid in time.
    const QJsonValue friends = get("/api/getreferdetails?mobile=" + asha)["data"]["referList"];
    EXPECT_EQ(friends[0]["BonusReleased"], "0.00");
    EXPECT_EQ(friends[1]["BonusReleased"], "50.00");
    EXPECT_EQ(status(post("/api/updatereferral", {{"mobile", asha}, {"referral_codeby", "asha"}})), "404");
}

TEST_F(BackendMoney, AComputerPlayerSitsInOneRoomAtATime) {
    QSet<QString> out;
    for (int room = 0; room < 10; ++room)
        out += lend(QString::number(room));
    // Ten rooms with four players each; a player lent twice would make the set smaller.
    EXPECT_EQ(out.size(), 40);
    // The table's pot limit of 512 rupees is 51,200 paise, so a computer player can cover it
    // alone.
    EXPECT_GE(backend.balances(*out.begin()).total(), 51'200);
    EXPECT_EQ(status(signIn(*out.begin(), "")), "404");

    // A late exit from an earlier room must not free a player who now sits elsewhere.
    const auto leave = [&](const QString& room) {
        // The exit is sent for all forty players, whichever room they sit in. Only those whose
        // present room is the one named may be freed.
        for (const QString& id : out)
            table("/api/gameexist", {{"mobile", id}, {"usertype", "B"}, {"game_room", room}});
    };
    leave("earlier");
    EXPECT_FALSE(lend("next").intersects(out));
    // Room "9" frees the four players it was lent, and the next room must get at least one of
    // them.
    leave("9");
    EXPECT_TRUE(lend("another").intersects(out));
    // Rooms that vanished without a word give theirs back in the end.
    world.advance(3600);
    // Rooms "0" to "8" never reported an exit, so after an hour without a word their players may
    // be lent again.
    EXPECT_TRUE(lend("later").intersects(out));
}

} // namespace
} // namespace zorvik::test
