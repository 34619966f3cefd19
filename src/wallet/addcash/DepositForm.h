#pragma once

#include "platform/ui/Controls.h"

namespace zorvik {

class Device;
class PlayerSave;

/// What is to be deposited: the amount with its four boxes, and the coupon with its bonus lines. Box 4 holds
/// the last deposit, or the amount that the user typed.
class DepositForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Input, amountInputField)
    ZORVIK_CONTROL(Button, _amountText_1, "₹ 1000")
    ZORVIK_CONTROL(Button, _amountText_2, "₹ 500")
    ZORVIK_CONTROL(Button, _amountText_3, "₹ 200")
    ZORVIK_CONTROL(Button, _amountText_4)
    /// The highlighted box, 0 to 3.
    ZORVIK_VALUE(int, InputBoxSelection, 2)

    ZORVIK_CONTROL(Input, bonusInputField)
    ZORVIK_CONTROL(Button, PasteBonusCodeBtn, "Paste")
    ZORVIK_CONTROL(Button, ApplyBonusCodeBtn, "Apply")
    ZORVIK_CONTROL(Panel, AppliedBonusCode, Shown::No)
    ZORVIK_CONTROL(Panel, AppliedBonusDetails, Shown::No)
    ZORVIK_CONTROL(Label, txt_ACP_deposit_amount)
    ZORVIK_CONTROL(Label, txt_ACP_bonus_amount)
    ZORVIK_CONTROL(Label, txt_ACP_total_amount)
    /// Why an applied coupon adds nothing to this amount; empty otherwise.
    ZORVIK_CONTROL(Label, bonusNote)
    /// The chosen offer; -1 when the coupon matches none.
    ZORVIK_VALUE(int, MyBonusIndex)

public:
    DepositForm(PlayerSave& session, Device& device);

    /// Empties and unlocks the coupon.
    void clearCoupon();
    /// Highlights box 4 when the user has deposited before, and box 3 otherwise.
    void preselectBox();
    /// Chooses the offer with the highest bonus value.
    void CallBeforeRefreshAddCashPage();
    /// Redraws box 4. The amount field stays as it is: a refresh must not change what is about to be paid.
    void RefreshAddCashPage();
    /// Puts box 4's amount, if it has one, into the field.
    void takeBoxFour();
    void highlightCurrentBox();

    void SetAmountForAddCash(int box);
    void EnterAmountEditDone(const QString& text);
    void EnterInFourthBox(const QString& text);

    void PasteCode();
    void ApplyBonusCode();
    /// Copies a code, pastes it and applies it.
    void takeCode(const QString& code);
    void UpdateBonusDetailUI();

signals:
    void couponApplied();

private:
    QList<Button*> boxes() { return {&_amountText_1, &_amountText_2, &_amountText_3, &_amountText_4}; }
    void lockCoupon(bool locked);

    PlayerSave& session_;
    Device& device_;
    double LastDeposit = 0;
};

} // namespace zorvik
