#pragma once

#include "platform/engine/Component.h"
#include "wallet/lists/MoneyList.h"
#include "wallet/payout/PayoutMethod.h"
#include "wallet/refer/TabbedPanel.h"

namespace zorvik {

class PlayerSave;
class Settings;
class ViewController;
struct WithdrawRefundDetailsResponse;

/// Sends winnings to the bank account or the UPI id. The backend may first ask for a confirmation.
class WithdrawPanel : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_MEMBER(zorvik::MethodSwitch, methods)
    ZORVIK_MEMBER(zorvik::MoneyList, WithdrawListLoader)
    ZORVIK_CONTROL(TabbedPanel, Panel_Withdraw)
    ZORVIK_CONTROL(Panel, WithdrawBankObject)
    ZORVIK_CONTROL(Panel, WithdrawUPIObject, Shown::No)
    ZORVIK_CONTROL(Input, withdrawalAmount)
    ZORVIK_CONTROL(Input, withdrawalAccountHolderName)
    ZORVIK_CONTROL(Input, withdrawalAccountHolderIfscCode)
    ZORVIK_CONTROL(Input, withdrawalAccountHolderAccountNumber)
    ZORVIK_CONTROL(Input, withdrawalUPIId)
    ZORVIK_CONTROL(Label, withdrawalTotalWinningAmount)
    ZORVIK_CONTROL(Label, txtWidtCashLimit, Shown::No)
    /// Shown to a user without deposited cash, who can't withdraw to a bank account.
    ZORVIK_CONTROL(Panel, objWidthdrawalError, Shown::No)
    ZORVIK_CONTROL(Button, ChangeBankButton, Shown::No)
    ZORVIK_CONTROL(Button, ChangeUPIBankButton, Shown::No)
    ZORVIK_CONTROL(Button, SubmitWithdrawal)
public:
    WithdrawPanel(Scheduler& scheduler, const Settings& settings, PlayerSave& session, ViewController& views,
                  QObject* owner = nullptr);

    /// Opens the panel on a new request.
    void onWithdrawButton();

signals:
    /// The user acknowledged an accepted withdrawal; the lobby's panels are to close.
    void finished();
    /// My Account's bank tab is to open.
    void editRequested(zorvik::PayoutMethod method);

private:
    void showMethod();
    void showWallet();
    void FillWithdrawDetailsOnBack();
    void WidtCashLimitTextHideShow(const QString& message, bool show);

    void withdraw(PayoutMethod method, bool confirmed);
    bool takePayee(PayoutMethod method);
    bool bankAllows(std::optional<double> amount);
    QString amountComplaint(double amount, double winnings) const;
    QString minimumText() const;
    void send(PayoutMethod method, double amount);
    void OnWithdrwaResponse(PayoutMethod method, const WithdrawRefundDetailsResponse& reply);
    void tell(const QString& message);
    void hint(const QString& message);

    const Settings& settings_;
    PlayerSave& session_;
    ViewController& views_;
    Task hideHint_;
    bool sending_ = false;
};

} // namespace zorvik
