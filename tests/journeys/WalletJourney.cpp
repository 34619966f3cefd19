/*
 * Pays, cancels and refers friends through the wallet screens, against services that also provide
 * the payment page. The fixture brings a player with 250 into the lobby, and each test goes on
 * from there. A deposit runs from the amount field through the gateway page to a popup, and is
 * then checked in the balances and statements. The tests also watch that the web engine is not
 * loaded until a payment page is opened.
 */
#include "tests/driver/LobbySteps.h"
#include "tests/driver/PaymentSteps.h"
#include "tests/support/Libraries.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zorvik::test {
namespace {

bool webEngineIsLoaded() {
    return isLoaded("WebEngineCore");
}

// Set while the program starts, before any test runs, so it tells whether the library came with
// the program itself.
const bool loadedWithTheProgram = webEngineIsLoaded();

struct WalletJourney : testing::Test {
    WalletJourney() {
        enterLobby(app);
        // Puts away the notice left from signing in, before the test starts clicking.
        app.device().notices.notification.active = false;
    }

    // A request past the screens, as another device would send it.
    void post(const QString& path, const QJsonObject& body) {
        // Turns true on a successful answer only, so a refused request makes the wait below fail.
        bool answered = false;
        app.client().platform.http.send(
            {.verb = "POST", .address = services.httpAddress + path, .body = QJsonDocument(body).toJson()},
            [&](const HttpResponse& response) { answered = response.ok(); });
        app.waitUntil(path, [&] { return answered; });
    }
    void expectPopup(const QString& text) {
        app.waitForText(text);
        // The payment page is shown in portrait, so the screen must have turned back by the time
        // the popup is up.
        EXPECT_EQ(app.device().orientation(), Orientation::Landscape);
        app.click("CloseWindow");
    }

    // Another journey in this process may have paid already.
    const bool loadedEarlier = webEngineIsLoaded() && !loadedWithTheProgram;
    // Set up before the app and after loadedEarlier, which must be read before this test can open
    // a payment page.
    ServicesProcess services;
    App app{services};
};

TEST_F(WalletJourney, ADepositWithACouponReachesTheBalanceAndTheHistories) {
    app.click("BonusButton");
    app.waitFor("depositTRAIL25");
    app.shot("wallet-offers", 1);
    app.click("depositTRAIL25");
    app.click("_amountText_2");
    // The coupon adds a quarter: 500 + 125.
    app.waitForText("Total money in wallet to play = 625");
    app.shot("wallet-add-cash");
    // Choosing an amount must not load the web engine yet.
    EXPECT_EQ(webEngineIsLoaded(), loadedEarlier);

    app.click("ConfirmDeposit");
    waitForGateway(app);
    EXPECT_EQ(app.device().orientation(), Orientation::Portrait);
    app.shot("wallet-payment", 1.5);
    pressOnGateway(app, "pay");
    app.shot("wallet-paid");
    expectPopup("Your Deposit of Rs 500 is Successful!!!");
    app.waitForText("₹875.00");

    app.click("AddCashButton");
    EXPECT_EQ(app.textOf("_amountText_4"), "₹ 500");
    app.click("BalanceTab");
    EXPECT_EQ(app.textOf("depositText"), "₹500.00");
    // The 250 from the start and the 125 from the coupon count as promotional money; with the 500
    // deposited they make the 875 above.
    EXPECT_EQ(app.textOf("promoText"), "₹375.00");
    app.shot("wallet-balance");
    app.click("MiniStatementTab");
    app.waitForText("SUCCESS");
    app.press(Qt::Key_Escape);

    app.click("BonusButton");
    app.click("StatementTab");
    app.waitForText("TRAIL25");
    app.waitForText("125.00");
    app.shot("wallet-bonuses");
}

TEST_F(WalletJourney, APaymentThatIsCancelledFailsOrIsLeftMovesNoMoney) {
    app.click("AddCashButton");
    app.click("MiniStatementTab");
    app.waitForText("No transactions made yet...");
    app.shot("wallet-statement-empty");
    app.click("AddCashTab");
    app.click("DepositHelpButton");
    app.shot("wallet-help");
    app.click("DepositHelpBack");
    app.type("amountInputField", "99");
    app.press(Qt::Key_Return);
    app.waitForText("Minimum deposit amount is RS 100");
    app.shot("wallet-add-cash-limit");

    app.type("amountInputField", "300");
    app.press(Qt::Key_Return);
    waitForGateway(app);
    // The key must go to the page. If it reached the amount field behind, the next deposit would
    // be for 3007 and not 300.
    app.press(Qt::Key_7);
    pressOnGateway(app, "cancel");
    expectPopup("Your Deposit of Rs 300 was cancelled.");
    app.click("ConfirmDeposit");
    pressOnGateway(app, "fail");
    expectPopup("Your Deposit of Rs 300 was failed.");

    app.click("ConfirmDeposit");
    waitForGateway(app);
    // The page moves to the cancel address by itself, without its button, and must end in the same
    // popup.
    runInPage(app, "location = 'zorvik://127.0.0.1/cancel'");
    expectPopup("Your Deposit of Rs 300 was cancelled.");

    app.click("ConfirmDeposit");
    waitForGateway(app);
    // Leaving the page gives the payment no result, which is why a PENDING row is expected below.
    app.press(Qt::Key_Escape);
    app.waitUntilGone("ForWebViewCanvas");

    app.click("MiniStatementTab");
    for (const char* status : {"CANCELLED", "REJECTED", "PENDING"})
        app.waitForText(status);
    app.shot("wallet-statement");
    EXPECT_EQ(app.client().session.save.GetCurrentMoney(), 250);

    // A page that can't be loaded closes the view without a word.
    app.click("AddCashTab");
    app.click("ConfirmDeposit");
    waitForGateway(app);
    services.kill();
    app.click("RestartPayment");
    app.waitUntilGone("ForWebViewCanvas");
    // The popup text is read directly, since there is no message on the screen to wait for.
    EXPECT_EQ(app.client().hub.VIEW_CONTROLLER.PopupObject.shownMessage(), "");
}

TEST_F(WalletJourney, ScrollingPagesThroughThirtyRows) {
    // Thirty payments with different amounts, so each row can be told by its amount: 130 is the
    // newest and 101 the oldest.
    for (int amount = 101; amount <= 130; ++amount)
        post("easypay/pay",
             {{"mobile", "9876543210"}, {"amount", QString::number(amount)}, {"coupon_code", ""}});
    app.click("AddCashButton");
    app.click("MiniStatementTab");
    app.waitForText("130.00");
    const QQuickItem& list = app.waitFor("moneyList");
    // The first page holds 12 of the 30 rows.
    EXPECT_EQ(list.property("count"), 12);

    // The end of the list can be the end of a loaded page, so the scrolling goes on until the
    // oldest amount is visible as well.
    app.waitUntil("the oldest row", [&] {
        app.scroll("moneyList", 5);
        return list.property("atYEnd").toBool() && app.shows("101.00");
    });
    EXPECT_EQ(list.property("count"), 30);
    app.resize(App::smallest);
    app.shot("wallet-statement-end-small");
    EXPECT_GE(app.smallestText(), 11);
}

TEST_F(WalletJourney, AFriendIsInvitedAndListed) {
    app.click("ReferButton");
    // The claimed name doubles as the referral code.
    EXPECT_EQ(app.textOf("ReferralCode"), "alice");
    app.shot("wallet-refer");
    // Closing the sheet frees the share button for its second press.
    for (const char* button : {"ReferBySms", "shareButton", "shareButton"}) {
        app.click(button);
        EXPECT_TRUE(app.textOf("sharedText").endsWith("\nalice"));
        app.click("closeShare");
    }

    App other(services);
    enterLobby(other, "9000000002", "bala");
    post("api/updatereferral", {{"mobile", "9000000002"}, {"referral_codeby", "alice"}});
    // Opened after the referral is stored, so that the list can already hold the friend.
    app.click("StatementTab");
    app.waitForText("bala");
    app.shot("wallet-friends");
}

} // namespace
} // namespace zorvik::test
