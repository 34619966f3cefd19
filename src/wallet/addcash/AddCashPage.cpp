/*
 * Runs the add-cash tabs and checks the amount before payment. Opening shows the page, resets
 * coupon, offer and amount through the form, and may apply the first offer's code, whose
 * couponApplied signal comes back to OnBonusCodeResponse. An amount that passes the checks ends in
 * OnPayNowUI; going to the balance or the mini statement emits OnCloseWebViewNowUI and reloads the
 * wallet and the offers. Canvas_AddCash.active doubles as the sign that the page is open, which
 * OnBonusCodeResponse and OnBannerListLoaded test.
 */
#include "wallet/addcash/AddCashPage.h"

#include "platform/device/Platform.h"
#include "platform/engine/Format.h"
#include "session/PlayerSave.h"
#include "shell/ViewController.h"

#include <algorithm>

namespace zorvik {

AddCashPage::AddCashPage(const Platform& platform, PlayerSave& session, ViewController& view)
    : Component(platform.scheduler), form(session, platform.device),
      HistoryListLoader(session, platform.scheduler, moneylists::deposits), session_(session), view_(view) {
    // The list loads only while both panels are active, so opening the page on the deposit form
    // fetches no past deposits.
    HistoryListLoader.showWith({&Canvas_AddCash, &MiniStatement});
    AddCashTab.onClick([this] { OnAddCashInnerbutton(); });
    BalanceTab.onClick([this] { OnBalancebutton(); });
    MiniStatementTab.onClick([this] { OnMiniStatementbutton(); });
    TopUpButton.onClick([this] { OnAddCash_0_AddCashButton(); });
    RemoveCouponButton.onClick([this] { form.clearCoupon(); });
    DepositHelpButton.onClick([this] { OnAddCash_2_AddCashButton(); });
    DepositHelpBack.onClick([this] { OnAddCash_2_BackButton(); });
    ConfirmDeposit.onClick([this] { OnAddCash_1_ConfirmButton(); });
    AddCashBack.onClick([this] {
        OnAddCash_1_BackButton();
        CloseAddCash();
    });
    connect(&form.amountInputField, &Input::submitted, &ConfirmDeposit, &Button::click);
    connect(&form, &DepositForm::couponApplied, this, &AddCashPage::OnBonusCodeResponse);
    connect(&session.values, &StaticValues::walletChanged, this, &AddCashPage::RefreshMoneyUI);
    connect(&session.save, &LocalSave::changed, this, &AddCashPage::RefreshMoneyUI);
    // The signals tell only of later changes, so the labels are filled once here.
    RefreshMoneyUI();
}

void AddCashPage::OnAddCashbutton(bool isClicked) {
    AddCashLimitTextHideShow({}, false);
    showTab(0, AddCashBg_1);
    Canvas_AddCash.active = true;
    resetForm(true);
    if (isClicked)
        takeFirstOffer();
}

void AddCashPage::OnAddCashbuttonBonusPopUp() {
    showTab(0, AddCashBg_1);
    Canvas_AddCash.active = true;
    resetForm(false);
    takeFirstOffer();
}

void AddCashPage::OnAddCashInnerbutton() {
    Canvas_AddCash.active = true;
    OnAddCash_0_AddCashButton();
}

void AddCashPage::OnAddCash_0_AddCashButton() {
    showTab(0, AddCashBg_1);
    // Stays only when there is no last deposit, since takeBoxFour puts that in its place. 200 is
    // also the amount of box 3, which preselectBox highlights in that case.
    form.amountInputField.text = "200";
    resetForm(true);
}

// resetForm writes the general text again, so this has to be called after the page opens.
void AddCashPage::showTableNeed(double boot, double leastBalance) {
    TableNeed.text = "The ₹" + general(boot) + " table plays with a balance of at least ₹" +
                     f2(leastBalance) + ": its boot, and half its pot limit.";
}

void AddCashPage::resetForm(bool chooseOffer) {
    const StaticValues& values = session_.values;
    TableNeed.text = "A table plays with a balance of at least half its pot limit";
    for (size_t tier = 0; tier < values.BootAmount.size(); ++tier) {
        // BootAmount and PotLimit share the tier index. With a pot limit of 1000 at the boot of 1,
        // the text names 500.
        if (values.BootAmount[tier] == 1)
            TableNeed.text = TableNeed.text() + ": ₹" + f2(values.PotLimit[tier] / 2) + " at the ₹1 table";
    }
    TableNeed.text = TableNeed.text() + ".";
    // The coupon must be unlocked first, because CallBeforeRefreshAddCashPage chooses no offer
    // while one is applied. preselectBox loads the last deposit, which the redraw and takeBoxFour
    // then use.
    form.clearCoupon();
    form.preselectBox();
    if (chooseOffer)
        form.CallBeforeRefreshAddCashPage();
    form.RefreshAddCashPage();
    form.takeBoxFour();
}

void AddCashPage::takeFirstOffer() {
    if (const auto& offers = session_.values.getBannerImageDetails; !offers.isEmpty())
        form.takeCode(offers.front().couponcode);
}

void AddCashPage::OnBonusCodeResponse() {
    view_.HideLoading();
    const bool wasClosed = !Canvas_AddCash.active;
    // Showing the page first keeps its start amount from overwriting what box 4 puts into the field.
    OnAddCashbuttonBonusClose();
    // A page that was open keeps its amount, which the user may have typed; one that was closed
    // starts again from the last deposit.
    if (wasClosed)
        form.preselectBox();
    form.RefreshAddCashPage();
    if (wasClosed)
        form.takeBoxFour();
    form.highlightCurrentBox();
}

void AddCashPage::OnAddCashbuttonBonusClose() {
    showTab(0, AddCashBg_1);
    Canvas_AddCash.active = true;
}

void AddCashPage::OnAddCash_1_ConfirmButton() {
    showTab(0, AddCashBg_1);
    const QString text = form.amountInputField.text;
    bool isWhole = false;
    const int amount = text.toInt(&isWhole);
    // Digits too many for a number are still a whole amount, and one above the maximum.
    const bool tooLong =
        !isWhole && !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); });
    // "99999999999" gets the maximum message and "12.5" the one about whole numbers. A failed
    // toInt leaves 0 in amount, so the minimum is tested only when the text is not too long. Both
    // 100 and 1,000,000 pass.
    if (text.isEmpty())
        session_.messages.ShowErrorMessage("Please enter amount before proceed!!!");
    else if (!isWhole && !tooLong)
        session_.messages.ShowErrorMessage("Error : The amount is not a whole number, or is too large.");
    else if (!tooLong && amount < 100)
        AddCashLimitTextHideShow("Minimum deposit amount is RS 100", true);
    else if (tooLong || amount > 1'000'000)
        AddCashLimitTextHideShow("Maximum deposit amount is RS 1,000,000", true);
    else
        RaiseOnConfirmButtonClick();
}

void AddCashPage::RaiseOnConfirmButtonClick() {
    emit OnPayNowUI();
    session_.wallet.RefreshCoins();
}

void AddCashPage::RaiseOnBackButtonClick() {
    emit OnCloseWebViewNowUI();
    session_.wallet.RefreshCoins();
    session_.offers.GetBannerDetails(
        session_.newID(), guard([this](const GetBannerResponse& reply) { OnBannerListLoaded(reply); }));
}

void AddCashPage::OnBannerListLoaded(const GetBannerResponse& reply) {
    if (reply.status != 200 || !Canvas_AddCash.active)
        return;
    // An applied coupon keeps its offer here, and the amount field is not touched.
    form.CallBeforeRefreshAddCashPage();
    form.RefreshAddCashPage();
}

// Marker and body are chosen apart: the text on how deposits work has no tab of its own and shows
// under marker 0. Bodies are compared by address, so showing one hides the other three.
void AddCashPage::showTab(int marker, const Panel& body) {
    markedTab = marker;
    for (Panel* each : {&AddCashBg_0, &AddCashBg_1, &AddCashBg_2, &MiniStatement})
        each->active = each == &body;
}

void AddCashPage::leaveFor(int marker, const Panel& body) {
    showTab(marker, body);
    RaiseOnBackButtonClick();
}

void AddCashPage::AddCashLimitTextHideShow(const QString& message, bool show) {
    // A timer left from an earlier message would hide this one too soon: with messages at 0 and 3,
    // the second would vanish at 5 instead of 8.
    limitHide_.cancel();
    txtAddCashLimit.text = message;
    txtAddCashLimit.active = show;
    if (show)
        limitHide_ = after(5, [this] { AddCashLimitTextHideShow({}, false); });
}

void AddCashPage::RefreshMoneyUI() {
    addCashmoneyPlayer.text = f2(session_.save.GetCurrentMoney());
    depositText.text = session_.values.DepositEarningCount;
    withdrawText.text = session_.values.WithdrawEarningCount;
    promoText.text = session_.values.PromoEarningCount;
}

} // namespace zorvik
