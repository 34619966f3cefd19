/*
 * Takes a withdrawal from the form to the server and shows the outcome. A click runs withdraw,
 * which settles the payee, checks the amount and calls send; the reply then ends the request,
 * offers to continue it, or refreshes the form. The payee travels through the session: takePayee
 * has to put it there before send reads it. The sending flag blocks a second request until the
 * reply is in.
 */
#include "wallet/payout/WithdrawPanel.h"

#include "platform/engine/Format.h"
#include "platform/storage/Settings.h"
#include "platform/ui/FormCheck.h"
#include "session/PlayerSave.h"
#include "shell/ViewController.h"

namespace zorvik {
namespace {

// The first and last go with a callback, the plain one without.
enum Window { WithdrawWindow = 0, PlainWindow = 1, ContinueWindow = 2 };

constexpr double smallestBankAmount = 100;
constexpr double largestAmount = 100000;
// Up to this deposit the notice is shown by showWallet; bankAllows refuses a little above it as
// well.
constexpr float noDeposit = 0.9f;
constexpr double hintSeconds = 5;

/// The bank knows the account holder by the name of the personal details; the user name stands in until then.
QString holderName(const StaticValues& values) {
    // simplified() also removes the joining blank, so two empty names give an empty string and a
    // first name alone has no trailing blank.
    const QString name = (values.FirstNameValue + ' ' + values.LastNameValue).simplified();
    return name.isEmpty() ? values.UserNameValue : name;
}

} // namespace

WithdrawPanel::WithdrawPanel(Scheduler& scheduler, const Settings& settings, PlayerSave& session,
                             ViewController& views, QObject* owner)
    : Component(scheduler, owner), methods("WithdrawTranferToggle", "WithdrawUPIToggle", this),
      WithdrawListLoader(session, scheduler, moneylists::withdrawals), settings_(settings), session_(session),
      views_(views) {
    // The request carries the holder's name, whatever this field would hold.
    withdrawalAccountHolderName.interactable = false;
    connect(&methods, &MethodSwitch::changed, this, &WithdrawPanel::showMethod);
    connect(&session.values, &StaticValues::walletChanged, this, &WithdrawPanel::showWallet);
    // Submitting from any of these inputs acts as a click on the button.
    for (Input* input : {&withdrawalAmount, &withdrawalAccountHolderAccountNumber,
                         &withdrawalAccountHolderIfscCode, &withdrawalUPIId})
        connect(input, &Input::submitted, &SubmitWithdrawal, &Button::click);
    // A click is unconfirmed; only the popup that follows a 201 reply passes true.
    SubmitWithdrawal.onClick([this] { withdraw(methods.method(), false); });
    ChangeBankButton.onClick([this] { emit editRequested(PayoutMethod::Bank); });
    ChangeUPIBankButton.onClick([this] { emit editRequested(PayoutMethod::Upi); });
    // Going back to this tab refills the form from the session and drops what was typed.
    Panel_Withdraw.OverviewTab.onClick([this] { FillWithdrawDetailsOnBack(); });
    Panel_Withdraw.Overview.setObjectName("Panel_WithdrawNewRequest");
    Panel_Withdraw.Statement.setObjectName("Panel_WithdrawStatement");
    // The statement loads only while the panel and its statement tab are both active.
    WithdrawListLoader.showWith({&Panel_Withdraw, &Panel_Withdraw.Statement});
}

// Also run after a finished or refused request, to show what the session holds by then. Once a
// method's details are submitted its fields are locked, and the change button takes over.
void WithdrawPanel::onWithdrawButton() {
    const StaticValues& values = session_.values;
    WidtCashLimitTextHideShow({}, false);
    FillWithdrawDetailsOnBack();
    withdrawalAccountHolderAccountNumber.interactable = !values.isBankDetailsSubmitted;
    withdrawalAccountHolderIfscCode.interactable = !values.isBankDetailsSubmitted;
    ChangeBankButton.SetActive(values.isBankDetailsSubmitted);
    withdrawalUPIId.interactable = !values.isBankUPIDetailsSubmitted;
    ChangeUPIBankButton.SetActive(values.isBankUPIDetailsSubmitted);
    Panel_Withdraw.open();
}

void WithdrawPanel::FillWithdrawDetailsOnBack() {
    const StaticValues& values = session_.values;
    showWallet();
    withdrawalAmount.text = {};
    withdrawalAccountHolderName.text = holderName(values);
    withdrawalAccountHolderAccountNumber.text = values.BankAccountNo;
    withdrawalAccountHolderIfscCode.text = values.BankIFSCCode;
    withdrawalUPIId.text = values.BankUPIId;
}

void WithdrawPanel::showMethod() {
    WithdrawBankObject.SetActive(methods.method() == PayoutMethod::Bank);
    WithdrawUPIObject.SetActive(methods.method() == PayoutMethod::Upi);
}

// Also runs whenever the wallet changes, and decides the notice anew, even one that bankAllows has
// raised.
void WithdrawPanel::showWallet() {
    withdrawalTotalWinningAmount.text = session_.values.WithdrawEarningCount;
    objWidthdrawalError.SetActive(session_.values.Wallet_Deposit_Cash <= noDeposit);
}

void WithdrawPanel::WidtCashLimitTextHideShow(const QString& message, bool show) {
    // Without this, the timer of an earlier message would hide a newer one too soon: with messages
    // at 0 and 3 seconds, the second is to go at 8, not at 5.
    hideHint_.cancel();
    txtWidtCashLimit.text = message;
    txtWidtCashLimit.SetActive(show);
    // The timer's own call comes with show off, so it starts no further timer.
    if (show)
        hideHint_ = after(hintSeconds, [this] { WidtCashLimitTextHideShow({}, false); });
}

// The checks run in order and the first refusal ends the attempt. A confirmed call goes through
// them again, except for the bank's own limits.
void WithdrawPanel::withdraw(PayoutMethod method, bool confirmed) {
    if (sending_)
        return;
    StaticValues& values = session_.values;
    // send passes this on as Tran_Continue, which tells the server that the user has agreed to go
    // on.
    values.StaticTrans_Continue = confirmed ? 1 : 0;
    // Every refusal of the form is the line under it, which covers nothing; an earlier one is over.
    WidtCashLimitTextHideShow({}, false);
    // Comes before the length check and send, since both read the payee from the session and not
    // from the fields.
    if (!takePayee(method))
        return hint("Please complete your bank details before proceed.");
    if (values.UserNameValue.isEmpty())
        return hint("Please set your user name first!!!");
    if (withdrawalAmount.text().isEmpty()) {
        if (!confirmed)
            return hint(minimumText());
        withdrawalAmount.text = "0";
    }

    const bool isBank = method == PayoutMethod::Bank;
    const std::optional<double> amount = parseNumber(withdrawalAmount.text);
    const std::optional<double> winnings = parseNumber(values.WithdrawEarningCount);
    // This rule is for an unconfirmed bank withdrawal; UPI goes straight on to the common checks.
    if (isBank && !confirmed && !bankAllows(amount))
        return;
    if (!amount || !winnings)
        return hint("Error : The amount is not a number.");
    if (const QString complaint = amountComplaint(*amount, *winnings); !complaint.isEmpty())
        return hint(complaint);
    // For a bank it is the IFSC code that is measured, not the account number. A UPI id of 4
    // characters is refused, one of 5 passes.
    if ((isBank ? values.BankIFSCCode : values.BankUPIId).size() < 5)
        return hint("Please enter your correct details before proceed!!!");
    send(method, *amount);
}

// Submitted and complete details win over the fields. Otherwise the typed ones are written to the
// session if complete; incomplete ones leave it as it was. An IFSC code is required for a bank
// only.
bool WithdrawPanel::takePayee(PayoutMethod method) {
    const bool isBank = method == PayoutMethod::Bank;
    const auto complete = [isBank](const Payee& payee) {
        return !payee.number.isEmpty() && !(isBank && payee.ifsc.isEmpty());
    };
    PayoutRecord record(session_.values, method);
    if (record.submitted() && complete(record.payee()))
        return true;
    // Until details are saved the fields decide, so that a corrected number is the one that gets paid.
    const Payee typed =
        isBank ? Payee{withdrawalAccountHolderAccountNumber.text, withdrawalAccountHolderIfscCode.text}
               : Payee{withdrawalUPIId.text};
    if (complete(typed))
        record.setPayee(typed);
    return complete(typed);
}

// The amount is tested before the deposit, so 50 from someone without a deposit gets the minimum
// message.
bool WithdrawPanel::bankAllows(std::optional<double> amount) {
    if (!amount)
        return false;
    if (*amount < smallestBankAmount) {
        WidtCashLimitTextHideShow("Minimum withdraw amount is Rs " + general(smallestBankAmount), true);
        return false;
    }
    // The limit lies above that of showWallet: a deposit of 0.95 is refused here though the notice
    // is not up. A notice that is up refuses by itself.
    if (session_.values.Wallet_Deposit_Cash <= 1 || objWidthdrawalError.active) {
        session_.messages.CustomDebugLog("NON DEPOSITOR NOT ALLOW...");
        // With about a rupee left the notice is not up yet, and it is all that explains the refusal.
        objWidthdrawalError.SetActive(true);
        return false;
    }
    return true;
}

// The minimum is held against the winnings; whether the amount reaches it is the backend's decision.
QString WithdrawPanel::amountComplaint(double amount, double winnings) const {
    // With winnings of 500, an amount of 600 can't be greater than 500. At 150000 the first two
    // conditions both hold, and the maximum is listed first. Winnings below the minimum are
    // refused even for an amount they cover.
    const bool uncovered = winnings <= 0 || amount > winnings;
    return firstComplaint({
        {uncovered && amount > largestAmount, "Maximum withdraw amount is Rs " + general(largestAmount)},
        {amount > winnings, "Withdraw amount can't be greater than Rs " + general(winnings)},
        {uncovered || amount < 0 || winnings < session_.values.MinimumAmount, minimumText()},
    });
}

// This minimum comes from the session and holds for both methods, apart from the fixed one for
// banks.
QString WithdrawPanel::minimumText() const {
    return "Minimum withdraw amount is Rs " + QString::number(session_.values.MinimumAmount);
}

// Expects a checked amount and a payee in the session.
void WithdrawPanel::send(PayoutMethod method, double amount) {
    StaticValues& values = session_.values;
    const Payee payee = PayoutRecord(values, method).payee();
    // Set before the call, so that the reply is what clears it.
    sending_ = true;
    views_.ShowLoading();
    // The amount is sent as parsed and formatted, not as typed. The bank's name is the first four
    // characters of the IFSC code, so "ABCD0001234" gives "ABCD"; a UPI payee has no code and
    // sends an empty name.
    session_.wallet.GameWithdrawDetailsAPICall(
        {.mobile = values.UserId,
         .amount = general(amount),
         .bank_name = payee.ifsc.left(4),
         .AccountNumber = payee.number,
         .ifsc_code = payee.ifsc,
         .mobile2 = settings_.text("contact/phone"),
         .email = settings_.text("contact/email"),
         .username_in_bank = holderName(values),
         .Tran_type = method == PayoutMethod::Bank ? "Bankaccount" : "Bankupi",
         .Tran_Continue = values.StaticTrans_Continue},
        guard([this, method](const WithdrawRefundDetailsResponse& reply) {
            OnWithdrwaResponse(method, reply);
        }));
}

// The request is over whatever the status, so the flag and the loading screen are cleared first. A
// 201 leaves the form as it is, because the confirmed call reads the amount from it again; the
// other outcomes refill it.
void WithdrawPanel::OnWithdrwaResponse(PayoutMethod method, const WithdrawRefundDetailsResponse& reply) {
    sending_ = false;
    views_.HideLoading();
    const PopupMessage message{.Message = reply.message};
    if (reply.status.contains("200")) {
        // Stored before the panel is refreshed, which reads the session.
        if (reply.data2)
            PayoutRecord(session_.values, method).store(*reply.data2);
        onWithdrawButton();
        views_.ShowWithdrawPopupMSG(message, guard([this] { emit finished(); }), WithdrawWindow);
    } else if (reply.status.contains("201")) {
        // The method is the one the request was sent with, even if the switch has been moved
        // since.
        views_.ShowWithdrawPopupMSG(message, guard([this, method] { withdraw(method, true); }),
                                    ContinueWindow);
    } else {
        onWithdrawButton();
        tell(reply.message);
    }
}

void WithdrawPanel::hint(const QString& message) {
    WidtCashLimitTextHideShow(message, true);
}

void WithdrawPanel::tell(const QString& message) {
    views_.ShowWithdrawPopupMSG({.Message = message}, {}, PlainWindow);
}

} // namespace zorvik
