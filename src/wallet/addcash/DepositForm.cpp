/*
 * Keeps the amount field, its boxes and the coupon in step, and works out the bonus lines.
 * LastDeposit is the amount behind box 4: preselectBox loads it from the session, and a typed
 * amount replaces it. CurrentAddCashIndex in the session values says whether typed text belongs to
 * box 4, while InputBoxSelection is only the highlight. Signals run UpdateBonusDetailUI, so code
 * that changes the amount, the coupon or the offer need not call it. An applied coupon stays
 * locked until clearCoupon.
 */
#include "wallet/addcash/DepositForm.h"

#include "platform/device/Device.h"
#include "platform/engine/Format.h"
#include "session/PlayerSave.h"

#include <QLocale>

namespace zorvik {

namespace {

// Boxes are counted from 0 in the code, so this is box 4.
constexpr int ownAmountBox = 3;
// OnAddCash_1_ConfirmButton tests the same two limits with numbers of its own, so a change has to
// be made in both places.
constexpr int smallestDeposit = 100;
constexpr int largestDeposit = 1'000'000;

// Blanks around a code and its case are typing, not part of the code.
bool isCode(const QString& code, const QString& typed) {
    return code.compare(typed.trimmed(), Qt::CaseInsensitive) == 0;
}

// Empty text, "12.5" and numbers beyond the range of int give no value.
std::optional<int> wholeNumber(const QString& text) {
    bool isWhole = false;
    const int number = text.toInt(&isWhole);
    return isWhole ? std::optional(number) : std::nullopt;
}

QString singlePrecision(float value) {
    // Seven digits are about what a float holds, so its rounding error doesn't show in the text.
    return QString::number(value, 'g', 7);
}

} // namespace

DepositForm::DepositForm(PlayerSave& session, Device& device) : session_(session), device_(device) {
    for (int box = 0; box < boxes().size(); ++box)
        boxes()[box]->onClick([this, box] { SetAmountForAddCash(box); });
    // A typed amount is taken when the field loses focus, not at each key, so half-typed numbers
    // don't reach box 4.
    connect(&amountInputField, &Input::focusedChanged, this, [this] {
        if (!amountInputField.focused)
            EnterAmountEditDone(amountInputField.text);
    });
    PasteBonusCodeBtn.onClick([this] { PasteCode(); });
    ApplyBonusCodeBtn.onClick([this] { ApplyBonusCode(); });
    connect(&bonusInputField, &Input::submitted, &ApplyBonusCodeBtn, &Button::click);

    connect(&amountInputField, &Input::textChanged, this, &DepositForm::UpdateBonusDetailUI);
    connect(&bonusInputField, &Input::textChanged, this, &DepositForm::UpdateBonusDetailUI);
    connect(this, &DepositForm::MyBonusIndexChanged, this, &DepositForm::UpdateBonusDetailUI);
    connect(&session.values, &StaticValues::offersChanged, this, &DepositForm::UpdateBonusDetailUI);
}

void DepositForm::clearCoupon() {
    bonusInputField.text = QString();
    lockCoupon(false);
}

void DepositForm::lockCoupon(bool locked) {
    bonusInputField.interactable = !locked;
    PasteBonusCodeBtn.interactable = !locked;
    ApplyBonusCodeBtn.interactable = !locked;
    // This is also the flag for an applied coupon, which CallBeforeRefreshAddCashPage reads.
    AppliedBonusCode.active = locked;
}

void DepositForm::preselectBox() {
    LastDeposit = session_.values.LastDeposit;
    InputBoxSelection = LastDeposit > 0 ? ownAmountBox : 2;
    if (LastDeposit > 0)
        session_.values.CurrentAddCashIndex = ownAmountBox;
}

void DepositForm::CallBeforeRefreshAddCashPage() {
    // The bonus lines must go on describing the coupon that will be sent.
    if (AppliedBonusCode.active)
        return;
    const auto& offers = session_.values.getBannerImageDetails;
    double best = 0;
    for (int i = 0; i < offers.size(); ++i) {
        const int percent = offers[i].bonus_persent;
        // The number of times that the percentage fits into 100; the test avoids a division by
        // zero. An amount of 500 at 30% counts 3 times and is worth 500 * 3 * 30 / 100 = 450; at
        // 20% it counts 5 times and is worth 500.
        const int times = percent > 0 ? 100 / percent : 1;
        const double value = offers[i].amount * times * percent / 100;
        // Of equal values the later offer wins. When none is above zero, the index stays as it
        // was.
        if (value > 0 && value >= best) {
            best = value;
            MyBonusIndex = i;
        }
    }
}

void DepositForm::RefreshAddCashPage() {
    // From here on typed text belongs to box 4, until the user presses another box.
    session_.values.CurrentAddCashIndex = ownAmountBox;
    const bool filled = LastDeposit > 0;
    // SetAmountForAddCash reads the amount back from this label, so the sign, the space and the
    // commas have to fit what it strips.
    _amountText_4.text =
        filled ? "₹ " + QLocale(QLocale::English).toString(LastDeposit, 'f', 0) : "Other amount";
}

void DepositForm::takeBoxFour() {
    if (LastDeposit <= 0)
        return;
    amountInputField.text = general(LastDeposit);
    InputBoxSelection = ownAmountBox;
}

void DepositForm::highlightCurrentBox() {
    if (const int box = session_.values.CurrentAddCashIndex; box >= 0 && box <= ownAmountBox)
        InputBoxSelection = box;
}

void DepositForm::SetAmountForAddCash(int box) {
    if (box >= 0 && box <= ownAmountBox) {
        session_.values.CurrentAddCashIndex = box;
        highlightCurrentBox();
    }
    // "₹ 1,500" becomes "1500", and a label without the sign, such as "Other amount", gives "0". A
    // number outside 0 to 3 falls back to the first box's label and leaves the current box alone.
    const QString label = boxes().value(box, &_amountText_1)->text;
    amountInputField.text = label.startsWith("₹ ") ? label.split(' ').value(1, "0").remove(',') : "0";
}

void DepositForm::EnterAmountEditDone(const QString& text) {
    if (session_.values.CurrentAddCashIndex == ownAmountBox)
        EnterInFourthBox(text);
}

void DepositForm::EnterInFourthBox(const QString& text) {
    const std::optional<int> amount = wholeNumber(text);
    // A negative amount changes nothing, not even the field. Text that is no whole number empties
    // box 4 and puts "0" into the field.
    if (amount && *amount < 0)
        return;
    LastDeposit = amount.value_or(0);
    amountInputField.text = amount ? text : "0";
    RefreshAddCashPage();
    takeBoxFour();
}

void DepositForm::PasteCode() {
    bonusInputField.text = device_.clipboardText();
}

// Only the deposit request tells the backend of the coupon, so applying one can't fail.
void DepositForm::ApplyBonusCode() {
    const QString code = bonusInputField.text;
    if (code.isEmpty())
        return session_.messages.ShowErrorMessage("Please applied code before proceed!!!");
    lockCoupon(true);
    const auto& offers = session_.values.getBannerImageDetails;
    // The first offer with this code wins. A code that matches none stays applied with index -1,
    // and no bonus is worked out for it.
    const auto match = std::ranges::find_if(
        offers, [&](const GetBannerImageDetail& offer) { return isCode(offer.couponcode, code); });
    MyBonusIndex = match == offers.end() ? -1 : int(match - offers.begin());
    emit couponApplied();
}

// The code goes through the clipboard, so it replaces what the user had copied.
void DepositForm::takeCode(const QString& code) {
    device_.copyToClipboard(code);
    PasteCode();
    ApplyBonusCode();
}

void DepositForm::UpdateBonusDetailUI() {
    bonusNote.text = QString();
    if (bonusInputField.text().isEmpty() || amountInputField.text().isEmpty()) {
        AppliedBonusDetails.active = false;
        return;
    }
    const auto& offers = session_.values.getBannerImageDetails;
    const std::optional<int> amount = wholeNumber(amountInputField.text);
    if (!amount || MyBonusIndex() < 0 || MyBonusIndex() >= offers.size())
        return;
    // Amounts are whole, so a minimum of 150.5 asks for 151. One of 0 is raised to 100, and one
    // above the largest deposit is lowered to it.
    const GetBannerImageDetail& offer = offers[MyBonusIndex()];
    // A bonus comes only with a deposit that can be made.
    const int smallest =
        int(std::clamp(std::ceil(offer.mininum_amount), double(smallestDeposit), double(largestDeposit)));
    if (*amount < smallest || *amount > largestDeposit) {
        AppliedBonusDetails.active = false;
        bonusNote.text = QString("The bonus comes with a deposit of ₹%1 to ₹%2.")
                             .arg(QLocale(QLocale::English).toString(smallest),
                                  QLocale(QLocale::English).toString(largestDeposit));
        return;
    }
    const int percent = offer.bonus_persent;
    // At 20%, an amount of 500 gives a share of 0.2, a bonus of 100 and a total of 600. The cast
    // has to come before the division, which would give 0 in whole numbers.
    const float share = float(percent) / 100;
    txt_ACP_deposit_amount.text = QString("Deposit amount = %1").arg(*amount);
    txt_ACP_bonus_amount.text =
        "Additional bonus @" + QString::number(percent) + "% = " + singlePrecision(share * float(*amount));
    txt_ACP_total_amount.text =
        "Total money in wallet to play = " + singlePrecision((share + 1) * float(*amount));
    AppliedBonusDetails.active = true;
}

} // namespace zorvik
