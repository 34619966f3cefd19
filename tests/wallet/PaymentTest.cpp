/*
 * Follows a deposit from the confirm button through the gateway's page to its outcome, which is
 * learnt either from an address the browser reaches or from polling the backend. Confirming sends
 * one request, and its reply supplies the address shown in the web view. Success closes the
 * add-cash page and refreshes the balance; other endings return to the page so that the player can
 * retry. The screen is in portrait exactly while the payment page is open, and the tests use that
 * as their sign.
 */
#include "tests/wallet/WalletFixture.h"

namespace zorvik::test {
namespace {

struct Payment : WalletFixture {
    // The form has to be open before an amount can be edited or confirmed.
    Payment() { page.OnAddCashbutton(false); }

    void confirm(const QString& amount = "500") {
        form.amountInputField.edit(amount);
        page.ConfirmDeposit.click();
        world.settle();
    }
    // Presses a button on the gateway's page and follows where it leads, as the browser would.
    void press(const QString& button) {
        const HttpResponse reply =
            world.handle({.verb = "POST", .address = browser.address() + "?button=" + button});
        // The redirect is handed to the page by signal, as nothing here loads it. An outcome is
        // therefore seen only when a test emits the address.
        emit browser.pageFinished(reply.headers.value("Location"));
        world.settle();
    }
    bool isOpen() const {
        const bool portrait = alice.device.orientation() == Orientation::Portrait;
        // Orientation, canvas and browser must change together, so each call also checks that none
        // was left behind.
        EXPECT_EQ(office.ForWebViewCanvas.active(), portrait);
        EXPECT_EQ(browser.active(), portrait);
        return portrait;
    }

    AddCashOffice& office = wallet.payment;
    WebView& browser = office._webView;
};

TEST(PaymentOutcomes, AreReadOnlyOnTheBackendsHost) {
    using enum PaymentOutcome;
    // Words count only after the host: "success" as a user name or on another host gives None.
    // Failure and cancellation win over success, so "success/cancel" is Cancelled, and
    // "Unsuccessful" is Failed although it contains "success". The spelling "sucess" counts too.
    const std::pair<QString, PaymentOutcome> cases[] = {{"https://pay.example/SUCCESS", Successful},
                                                        {"https://pay.example/done?state=sucess", Successful},
                                                        {"https://pay.example/success/cancel", Cancelled},
                                                        {"https://pay.example/failure", Failed},
                                                        {"https://pay.example/fail?next=success", Failed},
                                                        {"https://pay.example/Unsuccessful", Failed},
                                                        {"https://success@pay.example/checkout", None},
                                                        {"https://evil.example/pay.example/success", None},
                                                        {"https://pay.example.evil.example/success", None},
                                                        {"https://pay.example@evil.example/success", None},
                                                        {"pay.example success", None}};
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(outcomeOfAddress(address, "https://pay.example/"), expected) << address;
}

TEST_F(Payment, PayingClosesThePageAndRefreshesTheWallet) {
    form.takeCode("TRAIL25");
    confirm();
    ASSERT_TRUE(isOpen());
    EXPECT_FALSE(view.isLoading());
    const HttpRequest sent = alice.http.sentTo("/easypay/pay").at(0);
    EXPECT_EQ(sent.address, "http://127.0.0.1:27600/easypay/pay");
    // Compared as a whole string, so the order of the fields and the amount being a string are
    // fixed as well.
    EXPECT_EQ(sent.body, R"({"firstname":"alice","email":"support@zorvik.test","mobile":"9876543210",)"
                         R"("amount":"500","coupon_code":"TRAIL25","phone":"9000000000"})");
    EXPECT_EQ(alice.preferences.GetString("MyLastDeposit"), "500");

    // The gateway's own page finishing to load is no outcome and must not close the view.
    emit browser.pageFinished(browser.address);
    ASSERT_TRUE(isOpen());
    // The field changes while the payment is open. The message and LastDeposit must still give the
    // 500 that was sent.
    form.amountInputField.text = "1";
    press("pay");
    EXPECT_EQ(popup(), "Your Deposit of Rs 500 is Successful!!!");
    EXPECT_FALSE(isOpen() || page.Canvas_AddCash.active);
    // 1000 at the start, 500 paid and a 25% bonus of 125.
    EXPECT_EQ(page.addCashmoneyPlayer.text(), "1625.00");
    EXPECT_EQ(values.LastDeposit, 500);
}

TEST_F(Payment, AnyOtherEndingLeavesTheAddCashPageOpen) {
    // The first three end with an outcome and a message. The others just close the view, so no
    // popup is expected. In the third, "failed" in the path decides, not "cancelled" in the query.
    const std::pair<std::function<void()>, QString> endings[] = {
        {[&] { press("cancel"); }, "Your Deposit of Rs 500 was cancelled.Please retry from below options."},
        {[&] { press("fail"); }, "Your Deposit of Rs 500 was failed.Please retry from below options."},
        {[&] { browser.receive("zorvik://127.0.0.1/failed?was=cancelled"); },
         "Your Deposit of Rs 500 was failed.Please retry from below options."},
        {[&] { emit browser.pageFailed(); }, ""},
        {[&] { emit browser.closeRequested(); }, ""},
        {[&] { office.ClosePayment.click(); }, ""}};
    for (const auto& [end, message] : endings) {
        confirm();
        ASSERT_TRUE(isOpen());
        end();
        // A page that finishes after the view was closed says nothing.
        emit browser.pageFinished("http://127.0.0.1/success");
        EXPECT_EQ(popup(), message);
        EXPECT_FALSE(isOpen());
        EXPECT_TRUE(page.Canvas_AddCash.active);
        // A popup left open would be taken for the message of the next ending.
        view.HidePopupMessage();
    }
    // In hundredths: still the 1000 rupees of the start.
    EXPECT_EQ(world.backend.balances(values.UserId).total(), 100'000);
}

TEST_F(Payment, AFailedDepositIsRetriedWithTheSameAmount) {
    form.amountInputField.edit("300");
    form.EnterAmountEditDone("300");
    // Box two replaces the typed 300 with 500. After the failure, both the amount and the selected
    // box must be those of the payment, not of the earlier typing.
    form._amountText_2.click();
    confirm(form.amountInputField.text);
    press("fail");
    EXPECT_EQ(popup(), "Your Deposit of Rs 500 was failed.Please retry from below options.");
    EXPECT_EQ(form.amountInputField.text(), "500");
    EXPECT_EQ(form.InputBoxSelection(), 1);
    view.HidePopupMessage();
    page.ConfirmDeposit.click();
    world.settle();
    EXPECT_TRUE(alice.http.sentTo("/easypay/pay").at(1).body.contains(R"("amount":"500")"));
}

TEST_F(Payment, ASecondPressStartsNoSecondPayment) {
    page.ConfirmDeposit.click();
    // Comes before the first request has been answered; the click after settling comes while the
    // payment page is open. Neither may send another request.
    form.amountInputField.submit();
    world.settle();
    page.ConfirmDeposit.click();
    EXPECT_EQ(alice.http.sentTo("/easypay/pay").size(), 1u);
}

TEST_F(Payment, ChecksTheRequestInOrderAndSendsNothing) {
    const QString incomplete = "Please complete your personal details before proceed!!!";
    const QString incorrect = "Please enter your correct details before proceed!!!";
    // Each row shows which check comes first. The amount is judged before the details, a missing
    // name before a malformed email, and a malformed email before a missing phone number.
    const std::array<QString, 5> cases[] = {{"", "", "", "", "Please enter amount before proceed!!!"},
                                            {"-50", "", "", "", "Please add money greater than 0"},
                                            {"200", "", "bad", "", incomplete},
                                            {"200", "alice", "", "", incomplete},
                                            {"200", "alice", "bad", "", incorrect},
                                            {"200", "alice", "help@zorvik.test", "", incomplete},
                                            {"200", "alice", "help@zorvik.test", "123456789", incorrect}};
    for (const auto& [amount, name, email, phone, toast] : cases) {
        form.amountInputField.text = amount;
        values.UserNameValue = name;
        ASSERT_EQ(alice.settings.set("contact/email", email) + alice.settings.set("contact/phone", phone),
                  "");
        // Called directly, past the limits of the add-cash page, so -50 meets this check instead
        // of the minimum deposit hint.
        office.PayNow();
        EXPECT_EQ(alice.device.toasts.takeLast(), toast);
    }
    EXPECT_TRUE(alice.http.sentTo("/easypay/pay").empty());
    EXPECT_FALSE(view.isLoading());
}

TEST_F(Payment, ABadReplyOrAnUnsafeAddressIsANetworkError) {
    // In order: an error status, a body that is not JSON, a reply without the address, a file
    // address, and plain http on a host other than the backend's. All must end in the same toast,
    // with neither the view nor the loading sign left on.
    const HttpResponse replies[] = {{.status = 500},
                                    {.status = 200, .body = "<html>"},
                                    {.status = 200, .body = R"({"txnId":"1"})"},
                                    {.status = 200, .body = R"({"upiUrl":"file:///etc/passwd"})"},
                                    {.status = 200, .body = R"({"upiUrl":"http://pay.example/"})"}};
    for (const HttpResponse& reply : replies) {
        alice.device.toasts.clear();
        alice.http.answer("/easypay/pay", reply);
        confirm();
        EXPECT_EQ(alice.device.lastToast(), "Network Error!!!") << reply.body.data();
        EXPECT_FALSE(isOpen() || view.isLoading());
    }
    EXPECT_FALSE(browser.allows("file:///etc/passwd"));
}

TEST_F(Payment, ThePollAsksFiveTimesOrUntilThereIsAnOutcome) {
    // The address is built at the moment of the call, because txnid belongs to the latest payment.
    const auto poll = [&] {
        office.StartPolling(alice.session.rest.BaseAPI + "/easypay/status/" + office.txnid);
    };
    confirm();
    world.advance(30);
    // Confirming alone starts no poll.
    EXPECT_TRUE(alice.http.sentTo("/easypay/status/").empty());
    poll();
    world.advance(30);
    const auto asked = alice.http.sentTo("/easypay/status/");
    // Thirty seconds leave time for more requests, so the count shows that polling stops by itself
    // after five and reports the deposit as pending.
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked.back().headers.value("Content-Type"), "application/json");
    EXPECT_TRUE(popup().contains("is in pending state"));

    confirm("300");
    poll();
    world.advance(4);
    // Paid at the backend without telling the browser, so the poll alone can find the outcome.
    world.handle({.verb = "POST", .address = browser.address() + "?button=pay"});
    world.advance(3);
    EXPECT_EQ(popup(), "Your Deposit of Rs 300 is Successful!!!");
    EXPECT_FALSE(page.Canvas_AddCash.active);
}

} // namespace
} // namespace zorvik::test
