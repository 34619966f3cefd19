/*
 * Drives the payout forms and the withdraw panel by editing fields and clicking buttons, then
 * checks the message shown, the requests sent and the money left. Three fixtures build on each
 * other: the base funds the player and turns a click into the message it produced, and the two
 * derived ones fill a payee form or a withdrawal before clicking. Time and replies move on when
 * the shared world is settled or advanced, so a test that clicks without settling has two actions
 * in flight at once. A withdrawal takes two requests, one that raises a question and one that
 * confirms it.
 */
#include "tests/wallet/WalletFixture.h"

namespace zorvik::test {
namespace {

using standin::rupees;

struct PayoutFixture : WalletFixture {
    PayoutFixture() {
        // The money is put straight into the backend, so the session has to refresh and the world
        // settle before a test relies on the balance.
        world.backend.fund(values.UserId, {.winnings = rupees(500)});
        alice.session.wallet.RefreshCoins();
        world.settle();
    }

    /// Closes any popup, presses, and returns what the user is told: the toast, or else the window.
    QString press(Button& button) {
        // Old toasts go first, so a toast found after the click must come from this press.
        alice.device.toasts.clear();
        // A button inside the popup is clicked with the popup still open, because hiding it would
        // take away the question being answered. For other buttons the hiding keeps an earlier
        // message from being returned as the new one.
        if (button.parent() != &window)
            view.HidePopupMessage();
        button.click();
        world.settle();
        return alice.device.toasts.isEmpty() ? popup() : alice.device.lastToast();
    }

    // Needs at least one request sent and a body that parses as Record, since both results are
    // used unchecked.
    template <class Record>
    Record lastSent() const {
        return *json::read<Record>(alice.http.sent.back().body);
    }

    PopupController& window = view.PopupObject;
};

struct BankTab : PayoutFixture {
    // Writes all three fields, so an argument left out blanks what the previous case typed there.
    QString submit(PayeeForm& form, const QString& number, const QString& again = {},
                   const QString& ifsc = {}) {
        form.number.edit(number);
        form.numberAgain.edit(again);
        form.ifsc.edit(ifsc);
        return press(form.submit);
    }

    PayoutDetails& tab = wallet.payout;
};

TEST_F(BankTab, TheChecksComplainInOrderAndSendNothing) {
    const QString good = "1234567890";
    const struct {
        PayeeForm& form;
        // The complaint comes before the inputs, so the first row means that a number of one space
        // is turned down without a message. Spaces do not count towards the length: "12345 6789"
        // has nine digits and fails, "12345 67890" has ten and gets as far as the second field.
        // The row with "TEST 012" also has differing numbers, which shows that the IFSC check runs
        // before the comparison. The comparison is case-sensitive, as "a" against "A" is a
        // mismatch.
        QString complaint, number, again, ifsc;
    } cases[] = {
        {tab.bank.first, "", " "},
        {tab.bank.first, "Please enter your valid account number.", "12345 6789"},
        {tab.bank.first, "Please re-enter your account number.", "12345 67890"},
        {tab.bank.first, "Please re-enter your valid account number.", good, "123456789"},
        {tab.bank.first, "Please enter your IFSC code.", good, good},
        {tab.bank.change, "Please enter your IFSC Code.", good, good},
        {tab.bank.first, "Please enter your valid IFSC Code.", good, "0987654321", "TEST 012"},
        {tab.bank.first, "Your account number mismatched.", "a" + good, "A" + good, "TEST0123"},
        {tab.upi.first, "Please enter your UPI ID.", "a b@cd"},
        {tab.upi.change, "Please enter your valid UPI ID.", "annbank"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(submit(each.form, each.number, each.again, each.ifsc), each.complaint);
    EXPECT_TRUE(alice.http.sentTo("backaccount").empty());
    EXPECT_FALSE(view.isLoading());
}

TEST_F(BankTab, DetailsAreSavedOnceAndThenChangedByRequest) {
    int redirects = 0;
    QObject::connect(&tab, &PayoutDetails::RedirectToWithdrawNow, [&] { ++redirects; });
    const struct {
        PayeeSection& section;
        QString number, newNumber, bankName, statusLead;
        // A reference, so the check after the change request reads the session's current value and
        // not the one from when the table was built.
        const QString& held;
    } methods[] = {{tab.bank, "1234567890", "1111111111", "TESTA", "New Bank", values.BankAccountNo},
                   {tab.upi, "ann@bank", "ann@other", "", "UPI", values.BankUPIId}};
    for (const auto& [section, number, newNumber, bankName, statusLead, held] : methods) {
        redirects = 0;
        // The bank name is taken from the letters of the IFSC: "TEST0A01234" gives "TESTA". For
        // UPI it stays empty, although the same code is typed in.
        EXPECT_EQ(submit(section.first, number, number, "TEST0A01234"), "Your details are saved.");
        EXPECT_EQ(lastSent<ServerBankDetailsRequest>().back_name, bankName);
        EXPECT_FALSE(section.first.number.interactable || section.first.submit.active);
        press(window.CloseWindow);

        EXPECT_FALSE(section.NewRequestOptions.active);
        press(section.NewRequestButton);
        EXPECT_EQ(submit(section.change, newNumber, newNumber, "TEST0005678"),
                  "Your change is being reviewed.");
        press(window.CloseWindow);
        // Counts the whole round of saving, asking for a change and closing both popups, which
        // together redirect once.
        EXPECT_EQ(redirects, 1);
        // While the change is pending, the session keeps the old number and the new one appears in
        // the change form.
        EXPECT_EQ(held, number);
        EXPECT_EQ(section.change.number.text(), newNumber);
        EXPECT_EQ(section.change.status.text(),
                  "<color=#FFFFFF>Status For " + statusLead + " Details Change is :</color> Pending");
        EXPECT_TRUE(section.NewRequestOptions.active);
        EXPECT_FALSE(section.change.submit.interactable || section.NewRequestButton.interactable);
    }
}

TEST_F(BankTab, AReviewWithoutANumberShowsOnlyItsStatus) {
    values.isBankDetailsSubmitted = true;
    values.isBankStatusForNewRequest = "Rejected";
    tab.onClickBankDetails();
    EXPECT_FALSE(tab.bank.NewRequestOptions.active);
    EXPECT_TRUE(tab.bank.first.status.text().endsWith("</color> Rejected"));
}

// One canned refusal answers both submits. The bank form reports it in the popup alone, the UPI
// form in a toast and the popup, hence "NoNo". The joined strings compared with "" check that each
// part is empty.
TEST_F(BankTab, ARefusalEmptiesWhatWasSent) {
    alice.http.answer("backaccount", R"({"status":"420","message":"No"})");
    EXPECT_EQ(submit(tab.bank.first, "1234567890", "1234567890", "TEST0001234"), "No");
    EXPECT_TRUE(alice.device.toasts.isEmpty());
    EXPECT_EQ(tab.bank.first.number.text() + values.BankAccountNo + values.BankIFSCCode, "");
    // The repeated number survives the refusal; the number itself and the stored details do not.
    EXPECT_EQ(tab.bank.first.numberAgain.text(), "1234567890");

    submit(tab.upi.first, "ann@bank");
    EXPECT_EQ(alice.device.lastToast() + popup(), "NoNo");
    EXPECT_EQ(tab.upi.first.number.text() + values.BankUPIId, "");
}

struct Withdrawal : PayoutFixture {
    // Fills in the payee for both methods, so the selected method alone decides which one is used.
    void open(PayoutMethod method) {
        panel.onWithdrawButton();
        panel.methods.select(method);
        panel.withdrawalAccountHolderAccountNumber.edit("1234567890");
        panel.withdrawalAccountHolderIfscCode.edit("TEST0001234");
        panel.withdrawalUPIId.edit("ann@bank");
    }
    /// What the form said: its line, or else a toast or a popup.
    QString ask(const QString& amount) {
        panel.withdrawalAmount.edit(amount);
        const QString elsewhere = press(panel.SubmitWithdrawal);
        // The line in the form is read after the press and wins over a toast or popup.
        return panel.txtWidtCashLimit.active() ? panel.txtWidtCashLimit.text() : elsewhere;
    }
    size_t requests() const { return alice.http.sentTo("refund").size(); }
    // Read from the backend in paise, so it shows what was really paid and not what the panel
    // displays.
    standin::Paise winnings() { return world.backend.balances(values.UserId).winnings; }

    WithdrawPanel& panel = wallet.withdraw;
};

// Each row sets the session's winnings and deposit, not the backend's, so the refusals come from
// the device's own figures. Bank rows show the order of the checks: 200000 with no winnings meets
// the maximum before the balance, and 120 out of 150.00 gets the Rs 200 message although it is
// above Rs 100. A deposit of 1 or less shows the error object for both methods but stops only the
// bank row, as UPI still sends 20 with a deposit of 0.
TEST_F(Withdrawal, TheDeviceRefusesWhatItCanSeeIsWrong) {
    using enum PayoutMethod;
    const QString minimum = "Minimum withdraw amount is Rs 200",
                  notANumber = "Error : The amount is not a number.";
    const struct {
        PayoutMethod method;
        QString winnings, amount, told;
        double deposit = 10;
    } cases[] = {
        {Bank, "500.00", "", minimum},
        {Bank, "500.00", "ten", ""},
        {Bank, "500.00", "-150", "Minimum withdraw amount is Rs 100"},
        {Bank, "500.00", "150", "", 0.95},
        {Bank, "500.00", "150", "", 1},
        {Bank, "80.00", "100", "Withdraw amount can't be greater than Rs 80"},
        {Bank, "0", "200000", "Maximum withdraw amount is Rs 100000"},
        {Bank, "150.00", "120", minimum},
        {Upi, "0", "0", minimum},
        {Upi, "500.00", "-1", minimum},
        {Upi, "500.00", "nan", notANumber},
        {Upi, "500.00", "-inf", notANumber},
        {Upi, "500.00", "1e999", notANumber},
        {Bank, "500.00", "150", "sent"},
        {Bank, "150000.00", "120000", "sent"},
        {Upi, "500.00", "20", "sent", 0},
    };
    // The stubbed reply says "sent", so that word in a row means the request passed the device's
    // checks and reached the server.
    alice.http.answer("refund", R"({"status":"420","message":"sent"})");
    values.MinimumAmount = 200;
    for (const auto& each : cases) {
        values.WithdrawEarningCount = each.winnings;
        values.Wallet_Deposit_Cash = each.deposit;
        // Emptied for each row, so the count below is 0 or 1.
        alice.http.sent.clear();
        open(each.method);
        EXPECT_EQ(ask(each.amount), each.told) << each.amount;
        EXPECT_EQ(requests(), each.told == "sent" ? 1u : 0u) << each.amount;
        EXPECT_EQ(panel.objWidthdrawalError.active(), each.deposit <= 1);
    }
}

TEST_F(Withdrawal, NeedsAPayeeAndAUserName) {
    panel.onWithdrawButton();
    EXPECT_EQ(ask("150"), "Please complete your bank details before proceed.");
    open(PayoutMethod::Bank);
    panel.withdrawalAccountHolderIfscCode.edit("TEST");
    EXPECT_EQ(ask("150"), "Please enter your correct details before proceed!!!");
    values.UserNameValue.clear();
    // The amount is empty and the IFSC still too short, yet the missing user name is reported
    // first.
    EXPECT_EQ(ask(""), "Please set your user name first!!!");
    EXPECT_EQ(requests(), 0u);
}

TEST_F(Withdrawal, TheAccountHolderIsThePersonNamedInTheDetails) {
    // The trailing space must not double up in the joined name. With no names set, the request
    // carries the user name instead, as the confirmation test's "alice" shows.
    values.FirstNameValue = "Asha ";
    values.LastNameValue = "Verma";
    open(PayoutMethod::Bank);
    EXPECT_EQ(panel.withdrawalAccountHolderName.text(), "Asha Verma");
    ask("250");
    EXPECT_TRUE(alice.http.sent.back().body.contains(R"("username_in_bank":"Asha Verma")"));
}

TEST_F(Withdrawal, TheHintStaysFiveSecondsAfterItWasLastShown) {
    open(PayoutMethod::Bank);
    ask("99");
    // The second hint appears at 4 seconds and is still there at 8, past the first one's end at 5.
    // It goes at 9, five seconds after it was last shown.
    world.advance(4);
    ask("98");
    world.advance(4);
    EXPECT_EQ(panel.txtWidtCashLimit.text(), "Minimum withdraw amount is Rs 100");
    world.advance(1);
    EXPECT_FALSE(panel.txtWidtCashLimit.active);
}

TEST_F(Withdrawal, IsPaidOnceAndOnlyAfterTheConfirmation) {
    bool finished = false;
    QObject::connect(&panel, &WithdrawPanel::finished, [&] { finished = true; });
    open(PayoutMethod::Bank);
    ask("250.50");
    press(window.WithdrawCancelWindow);
    EXPECT_EQ(winnings(), rupees(500));

    // Click and submit both happen before the world settles, and just one request may result: the
    // cancelled one plus this makes 2.
    panel.SubmitWithdrawal.click();
    panel.withdrawalAmount.submit();
    world.settle();
    EXPECT_EQ(requests(), 2u);
    const QByteArray first = alice.http.sent.back().body;
    EXPECT_EQ(first,
              R"({"mobile":"9876543210","amount":"250.5","bank_name":"TEST","AccountNumber":"1234567890",)"
              R"("ifsc_code":"TEST0001234","mobile2":"9000000000","email":"support@zorvik.test",)"
              R"("username_in_bank":"alice","Tran_type":"Bankaccount","Tran_Continue":0})");

    window.WithdrawContinueWindow.click();
    press(window.WithdrawContinueWindow);
    EXPECT_EQ(requests(), 3u);
    // Cutting the final "0}" and adding "1}" proves that the confirmation repeats the first
    // request with nothing but Tran_Continue changed.
    EXPECT_EQ(alice.http.sent.back().body, first.chopped(2) + "1}");
    // 500.00 less 250.50 leaves 249.50, or 24950 paise, so the double click on the confirmation
    // paid once.
    EXPECT_EQ(winnings(), 24950);
    EXPECT_EQ(panel.withdrawalTotalWinningAmount.text(), "249.50");
    EXPECT_EQ(panel.withdrawalAmount.text(), "");
    EXPECT_TRUE(panel.ChangeBankButton.active);
    EXPECT_FALSE(finished);
    press(window.CloseWindow);
    EXPECT_TRUE(finished);
}

TEST_F(Withdrawal, TheConfirmedRequestIsCheckedToo) {
    for (const PayoutMethod method : {PayoutMethod::Bank, PayoutMethod::Upi}) {
        for (const char* amount : {"-5", "nan"}) {
            open(method);
            ask("150");
            const size_t before = requests();
            // The amount is changed after the question was raised, so the confirmation has to
            // check the field again and send nothing.
            panel.withdrawalAmount.edit(amount);
            press(window.WithdrawContinueWindow);
            EXPECT_EQ(requests(), before) << amount;
        }
    }
}

TEST_F(Withdrawal, ACorrectedPayeeIsTheOneThatIsPaid) {
    open(PayoutMethod::Upi);
    ask("1");
    EXPECT_EQ(winnings(), rupees(500));
    panel.withdrawalUPIId.edit("ann@rightbank");
    ask("50");
    const auto sent = lastSent<WithdrawRefundDetails>();
    // Bank name and IFSC must be empty for this to match, even though open() filled in the IFSC.
    EXPECT_EQ(sent.AccountNumber + " " + sent.Tran_type + sent.bank_name + sent.ifsc_code,
              "ann@rightbank Bankupi");
}

TEST_F(Withdrawal, GoesToTheNewAccountOnceItsReviewIsOver) {
    PayeeSection& bank = wallet.payout.bank;
    // Order matters: the first form saves the account and the second then asks to change it. The
    // panel's payee fields are not typed here, so they come from the saved details.
    for (const auto& [form, number] : {std::pair(&bank.first, "1234567890"), {&bank.change, "1111112222"}}) {
        form->fill({number, "TEST0001234"});
        press(form->submit);
    }
    panel.onWithdrawButton();
    EXPECT_EQ(ask("150"), "Withdraw Rs 150.00 to your bank account ending in 7890?");
    world.advance(world.backend.switches().reviewSeconds);

    // The open question was about the old account, so its answer pays nothing, and the question is put again.
    EXPECT_EQ(press(window.WithdrawContinueWindow),
              "This withdrawal was not asked for, or is paid already. Please ask again.");
    EXPECT_EQ(winnings(), rupees(500));
    EXPECT_EQ(ask("150"), "Withdraw Rs 150.00 to your bank account ending in 2222?");
    press(window.WithdrawContinueWindow);
    EXPECT_EQ(winnings(), rupees(350));
    EXPECT_EQ(panel.withdrawalAccountHolderAccountNumber.text(), "1111112222");
}

} // namespace
} // namespace zorvik::test
