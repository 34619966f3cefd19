/*
 * Exercises the add-cash form from opening to confirmation: which amount it starts with, how the
 * four amount boxes follow typing, which bonus applies and which amounts are let through. Tests
 * set the stored values or offers first and then open the page, because opening is when the form
 * takes them up. InputBoxSelection counts from 0, so box four is selection 3.
 */
#include "tests/wallet/WalletFixture.h"

namespace zorvik::test {
namespace {

struct AddCash : WalletFixture {
    void offer(const QList<std::tuple<QString, int, double>>& offers) {
        // The old offers go first, as MyBonusIndex is a position in this list.
        values.getBannerImageDetails.clear();
        for (const auto& [code, percent, amount] : offers)
            values.getBannerImageDetails.append(
                {.couponcode = code, .bonus_persent = percent, .amount = amount});
    }
    int apply(const QString& code) {
        // Opening the page makes a choice of offer of its own, so it has to come before the code
        // is typed.
        page.OnAddCashbutton(false);
        form.bonusInputField.edit(code);
        form.ApplyBonusCodeBtn.click();
        return form.MyBonusIndex;
    }
    QString amount() const { return form.amountInputField.text; }
};

TEST_F(AddCash, OpensOnTheLastDepositOrElseOnTheLastAmountAsked) {
    page.OnAddCashbutton(false);
    EXPECT_EQ(amount(), "200");
    EXPECT_EQ(form._amountText_4.text(), "Other amount");
    EXPECT_EQ(form.InputBoxSelection(), 2);
    // While box four has no amount of its own, clicking it puts 0 in the field.
    form._amountText_4.click();
    EXPECT_EQ(amount(), "0");

    page.CloseAddCash();
    alice.preferences.SetString("MyLastDeposit", "700");
    page.OnAddCashbutton(false);
    EXPECT_EQ(amount(), "700");

    page.CloseAddCash();
    // LastDeposit takes precedence over the 700 still held in the preferences. The label groups
    // the digits, but the field gets the plain number.
    values.LastDeposit = 150'000;
    page.OnAddCashbutton(false);
    EXPECT_EQ(form._amountText_4.text(), "₹ 150,000");
    EXPECT_EQ(form.InputBoxSelection(), 3);
    form._amountText_2.click();
    EXPECT_EQ(amount(), "500");
    form._amountText_4.click();
    EXPECT_EQ(amount(), "150000");
}

TEST_F(AddCash, SaysWhatATableAsksOfTheBalance) {
    page.OnAddCashbutton(true);
    EXPECT_EQ(page.TableNeed.text(),
              "A table plays with a balance of at least half its pot limit: ₹512.00 at the ₹1 table.");
    // The second argument is printed as the needed balance just as it is; it is not halved here.
    page.showTableNeed(2, 1024);
    EXPECT_EQ(page.TableNeed.text(),
              "The ₹2 table plays with a balance of at least ₹1024.00: its boot, and half its pot limit.");
}

TEST_F(AddCash, BoxFourTakesATypedAmountOnlyWhenTheTypingEndsOnIt) {
    values.LastDeposit = 1500;
    page.OnAddCashbutton(false);
    form._amountText_1.click();
    // Single edits, as typing makes them, must not relabel box four on the way.
    for (const char* typed : {"7", "75", "750"})
        form.amountInputField.edit(typed);
    form.EnterAmountEditDone("750");
    EXPECT_EQ(form._amountText_4.text(), "₹ 1,500");
    EXPECT_EQ(form.InputBoxSelection(), 0);

    // Neither a coupon nor a reload of the offers changes the amount about to be paid.
    form.takeCode("TRAIL25");
    page.RaiseOnBackButtonClick();
    world.settle();
    EXPECT_EQ(amount(), "750");
    // A negative amount leaves the label of box four alone, whereas text that is no number,
    // further down, clears both the amount and the label.
    form.EnterAmountEditDone("-5");
    EXPECT_EQ(form._amountText_4.text(), "₹ 1,500");
    form.EnterAmountEditDone("750");
    EXPECT_EQ(form._amountText_4.text(), "₹ 750");
    form.EnterAmountEditDone("abc");
    EXPECT_EQ(amount(), "0");
    EXPECT_EQ(form._amountText_4.text(), "Other amount");
}

TEST_F(AddCash, ChoosesTheOfferOfHighestValue) {
    // A higher percentage does not always win: 50 beats 60, and 50 ties with 25. For positive
    // percentages the picks fit percent times the whole part of 100/percent: 50 and 25 give 100,
    // 30 gives 90, 60 gives 60 and 150 gives 0.
    const std::pair<QList<std::tuple<QString, int, double>>, int> cases[] = {
        {{{"A", 50, 100}, {"B", 30, 100}, {"C", 60, 100}}, 0},
        {{{"A", 50, 100}, {"B", 25, 100}}, 1}, // a tie goes to the later one
        {{{"A", 150, 900}, {"B", 40, 100}, {"C", 0, 900}}, 1},
        {{{"A", 150, 100}, {"B", -10, 100}}, 7}, // no positive value: the choice stands
        {{}, 7}};
    for (const auto& [offers, expected] : cases) {
        // No list here is long enough to have an index 7, so a 7 afterwards means that nothing was
        // chosen.
        form.MyBonusIndex = 7;
        offer(offers);
        page.OnAddCashbutton(false);
        EXPECT_EQ(form.MyBonusIndex(), expected);
    }
}

TEST_F(AddCash, ACouponPicksTheOfferOfThatWholeCode) {
    offer({{"ABC", 10, 100}, {"ABC50", 50, 100}});
    // Case and surrounding spaces are ignored, but a part of a code, such as "50" or "ABC5",
    // matches nothing and gives -1.
    const std::pair<QString, int> cases[] = {
        {"ABC", 0}, {" abc50 ", 1}, {"50", -1}, {"AB", -1}, {"ABC5", -1}};
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(apply(typed), expected) << typed;
    offer({{"ABC", 10, 100}});
    EXPECT_EQ(apply("anything"), -1);
    EXPECT_EQ(apply("abc"), 0);
    EXPECT_FALSE(form.PasteBonusCodeBtn.interactable || form.ApplyBonusCodeBtn.interactable);

    // 10% of 1005 is 100.5, so the bonus keeps its fraction and the total is 1105.5.
    form.amountInputField.edit("1005");
    EXPECT_EQ(form.txt_ACP_deposit_amount.text(), "Deposit amount = 1005");
    EXPECT_EQ(form.txt_ACP_bonus_amount.text(), "Additional bonus @10% = 100.5");
    EXPECT_EQ(form.txt_ACP_total_amount.text(), "Total money in wallet to play = 1105.5");
    EXPECT_TRUE(form.AppliedBonusDetails.active);
    EXPECT_EQ(form.bonusNote.text(), "");

    // No bonus is offered for an amount that can't be deposited.
    for (const char* outside : {"50", "99", "1000001"}) {
        form.amountInputField.edit(outside);
        EXPECT_FALSE(form.AppliedBonusDetails.active) << outside;
        EXPECT_EQ(form.bonusNote.text(), "The bonus comes with a deposit of ₹100 to ₹1,000,000.");
    }

    // An empty code leaves no trace of the coupon applied before.
    apply("");
    EXPECT_EQ(alice.device.lastToast(), "Please applied code before proceed!!!");
    EXPECT_FALSE(form.AppliedBonusCode.active || form.AppliedBonusDetails.active);
}

TEST_F(AddCash, AnAppliedCouponKeepsItsBonusWhenTheOffersReload) {
    page.OnAddCashbutton(true);
    EXPECT_EQ(form.bonusInputField.text(), "ZORVIK50");
    apply("CHAAL10");
    page.RaiseOnBackButtonClick();
    world.settle();
    // 10% of the 200 the page opens with. Falling back to the code filled in at opening would give
    // another figure.
    EXPECT_EQ(form.txt_ACP_bonus_amount.text(), "Additional bonus @10% = 20");
}

TEST_F(AddCash, ConfirmsOnlyAWholeAmountWithinTheLimits) {
    const QString tooSmall = "Minimum deposit amount is RS 100";
    const QString tooLarge = "Maximum deposit amount is RS 1,000,000";
    // Text, start of the toast, and hint. 2147483648 is one more than a 32-bit int holds; it and
    // longer numbers must count as too large, not as unreadable.
    const std::tuple<QString, QString, QString> cases[] = {{"", "Please enter amount before proceed!!!", ""},
                                                           {"12.5", "Error : ", ""},
                                                           {"12a", "Error : ", ""},
                                                           {"2147483648", "", tooLarge},
                                                           {"999999999999", "", tooLarge},
                                                           {"1000001", "", tooLarge},
                                                           {"-200", "", tooSmall},
                                                           {"99", "", tooSmall}};
    for (const auto& [text, toast, hint] : cases) {
        alice.device.toasts.clear();
        page.OnAddCashbutton(false);
        form.amountInputField.edit(text);
        form.amountInputField.submit();
        // left(-1) returns the whole string, so where no toast is expected the last one must be
        // empty. Otherwise just the beginning is compared.
        EXPECT_EQ(alice.device.lastToast().left(toast.isEmpty() ? -1 : toast.size()), toast) << text;
        EXPECT_EQ(page.txtAddCashLimit.text(), hint) << text;
        world.advance(4);
    }
    EXPECT_TRUE(page.txtAddCashLimit.active);
    // The last hint is still there 4 seconds after its submit and gone after 5.1.
    world.advance(1.1);
    EXPECT_FALSE(page.txtAddCashLimit.active);
    EXPECT_TRUE(alice.http.sentTo("/easypay/pay").empty());

    // Both limits are themselves allowed. Closing the payment page makes room for the next round.
    for (const char* text : {"100", "1000000"}) {
        form.amountInputField.edit(text);
        page.ConfirmDeposit.click();
        world.settle();
        EXPECT_TRUE(wallet.payment._webView.active) << text;
        wallet.payment.ClosePayment.click();
    }
}

} // namespace
} // namespace zorvik::test
