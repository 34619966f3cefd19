#pragma once

#include "wallet/addcash/DepositForm.h"
#include "wallet/lists/MoneyList.h"

namespace zorvik {

struct GetBannerResponse;
struct Platform;
class ViewController;

/// The add-cash page and its tabs: the deposit form, the balance and the mini statement.
class AddCashPage : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Panel, Canvas_AddCash, Shown::No)
    /// The bodies: balance, deposit form, how deposits work, past deposits.
    ZORVIK_CONTROL(Panel, AddCashBg_0, Shown::No)
    ZORVIK_CONTROL(Panel, AddCashBg_1)
    ZORVIK_CONTROL(Panel, AddCashBg_2, Shown::No)
    ZORVIK_CONTROL(Panel, MiniStatement, Shown::No)
    /// The marked tab: 0 add cash, 1 balance, 2 mini statement.
    ZORVIK_VALUE(int, markedTab)
    ZORVIK_MEMBER(zorvik::DepositForm, form)
    ZORVIK_MEMBER(zorvik::MoneyList, HistoryListLoader)
    ZORVIK_CONTROL(Label, txtAddCashLimit, Shown::No)
    /// What a table asks of the balance.
    ZORVIK_CONTROL(Label, TableNeed)

    ZORVIK_CONTROL(Label, addCashmoneyPlayer)
    ZORVIK_CONTROL(Label, depositText)
    ZORVIK_CONTROL(Label, withdrawText)
    ZORVIK_CONTROL(Label, promoText)

    ZORVIK_CONTROL(Button, AddCashTab, "Add cash")
    ZORVIK_CONTROL(Button, BalanceTab, "Balance")
    ZORVIK_CONTROL(Button, MiniStatementTab, "Mini statement")
    ZORVIK_CONTROL(Button, TopUpButton, "Add cash")
    ZORVIK_CONTROL(Button, RemoveCouponButton, "Remove")
    ZORVIK_CONTROL(Button, DepositHelpButton, "How deposits work")
    ZORVIK_CONTROL(Button, DepositHelpBack, "Back to the deposit")
    ZORVIK_CONTROL(Button, ConfirmDeposit, "Continue to payment")
    ZORVIK_CONTROL(Button, AddCashBack)

public:
    AddCashPage(const Platform& platform, PlayerSave& session, ViewController& view);

    /// Opens the page; with `isClicked` the first offer's code is applied too.
    void OnAddCashbutton(bool isClicked);
    /// The same from the offer popup.
    void OnAddCashbuttonBonusPopUp();
    void OnAddCashInnerbutton();
    void CloseAddCash() { Canvas_AddCash.active = false; }
    /// Says what the table that the player chose asks for; the page says it of tables in general otherwise.
    void showTableNeed(double boot, double leastBalance);

    void OnAddCash_0_AddCashButton();
    void OnAddCash_1_ConfirmButton();
    void OnAddCash_1_BackButton() { leaveFor(0, AddCashBg_0); }
    void OnAddCash_2_AddCashButton() { showTab(0, AddCashBg_2); }
    void OnAddCash_2_BackButton() { leaveFor(0, AddCashBg_1); }
    void OnBalancebutton() { leaveFor(1, AddCashBg_0); }
    void OnMiniStatementbutton() { leaveFor(2, MiniStatement); }

    /// Closes the payment page, and reloads the wallet and the offers.
    void RaiseOnBackButtonClick();
    void OnBannerListLoaded(const GetBannerResponse& reply);

signals:
    void OnPayNowUI();
    void OnCloseWebViewNowUI();

private:
    void showTab(int marker, const Panel& body);
    void leaveFor(int marker, const Panel& body);
    void OnAddCashbuttonBonusClose();
    void resetForm(bool chooseOffer);
    void takeFirstOffer();
    void OnBonusCodeResponse();
    void RaiseOnConfirmButtonClick();
    void AddCashLimitTextHideShow(const QString& message, bool show);
    void RefreshMoneyUI();

    PlayerSave& session_;
    ViewController& view_;
    Task limitHide_;
};

} // namespace zorvik
