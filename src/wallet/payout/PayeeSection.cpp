/*
 * Saves one method's payout details and files requests to change them. Both forms go through
 * submit, which checks the input, writes it to the session, sends it and hands the reply to
 * onSaved or onRefused. The session record is the source of what is shown: draw rebuilds both
 * forms from it, so it has to be up to date before draw runs. One sending flag serves both forms,
 * which allows one request at a time.
 */
#include "wallet/payout/PayeeSection.h"

#include "session/PlayerSave.h"
#include "shell/ViewController.h"

namespace zorvik {
namespace {

enum Window { BankWindow = 0, PlainWindow = 1 };

} // namespace

PayeeSection::PayeeSection(PayoutMethod method, Scheduler& scheduler, PlayerSave& session,
                           ViewController& views, QObject* owner)
    : Component(scheduler, owner), first(method, false, this), change(method, true, this), session_(session),
      views_(views), record_(session.values, method) {
    const QString prefix = first.isBank ? "Bank" : "BankUPI";
    shown.setObjectName(first.isBank ? "EnterBankObject" : "EnterUPIObject");
    NewRequestButton.setObjectName(prefix + "NewRequestButton");
    NewRequestOptions.setObjectName(prefix + "NewRequestOptions");
    NewRequestButton.onClick([this] { OnNewRequestButton(); });
    // The captured form is a member of this section and lives as long as its button.
    for (PayeeForm* form : {&first, &change})
        form->submit.onClick([this, form] { submit(*form); });
}

// Removes digits and hyphens wherever they stand: "ABCD0001234" becomes "ABCD", and "AB12-C3"
// becomes "ABC". The text is taken by value, so the caller's string is unchanged.
QString PayeeSection::RemoveIntegers(QString text) {
    return text.removeIf([](QChar each) { return each.isDigit() || each == '-'; });
}

QString PayeeSection::statusLine(const QString& state) const {
    return (first.isBank ? "<color=#FFFFFF>Status For New Bank Details Change is :</color> "
                         : "<color=#FFFFFF>Status For UPI Details Change is :</color> ") +
           state;
}

// Overwrites anything typed. With nothing saved, the first form is open; once saved, it is locked
// and the request button appears; while a change is pending, that button is visible but inert.
void PayeeSection::draw() {
    const bool saved = record_.submitted();
    const bool pending = saved && !record_.reviewState().isEmpty();
    // Without the requested number there is no change form to show, and its status goes under the first.
    const bool statusOnly = pending && record_.payee(true).number.isEmpty();

    first.fill(record_.payee());
    first.setEditable(!saved);
    first.submit.SetActive(!saved);
    first.status.text = statusOnly ? statusLine(record_.reviewState()) : QString();
    NewRequestButton.SetActive(saved);
    NewRequestButton.interactable = !pending;

    NewRequestOptions.SetActive(pending && !statusOnly);
    change.fill(record_.payee(true));
    change.setEditable(!statusOnly);
    change.submit.interactable = !pending;
    // With nothing pending the line is left alone, so the text that onSaved sets just before
    // drawing survives.
    if (pending)
        change.status.text = statusLine(record_.reviewState());
}

// Opens an empty change form without touching the session, so the next draw goes back to the
// recorded state.
void PayeeSection::OnNewRequestButton() {
    NewRequestOptions.SetActive(true);
    first.submit.SetActive(false);
    first.setEditable(false);
    first.status.text = change.status.text = {};
    change.fill({});
}

void PayeeSection::submit(PayeeForm& form) {
    if (sending_)
        return;
    if (const auto complaint = form.check())
        return session_.messages.ShowErrorMessage(*complaint);

    const Payee payee = form.payee();
    sending_ = true;
    views_.ShowLoading();
    // The session takes the details before the server has answered; onRefused clears them again.
    record_.setPayee(payee, form.isChange);
    session_.account.UpdateBankInfoCall(session_.newID(), payee.number, payee.ifsc,
                                        RemoveIntegers(payee.ifsc), form.option(),
                                        guard([this, &form](const ServerBankDetailsResponse& reply) {
                                            // Cleared before the outcome is handled, so both
                                            // outcomes leave the section ready for another
                                            // attempt.
                                            sending_ = false;
                                            views_.HideLoading();
                                            if (reply.status.contains("200"))
                                                onSaved(form, reply);
                                            else
                                                onRefused(form, reply.message);
                                        }));
}

// The order matters: the reply is stored before draw reads the record. A reply without data leaves
// what submit wrote.
void PayeeSection::onSaved(PayeeForm& form, const ServerBankDetailsResponse& reply) {
    change.status.text = form.isChange ? statusLine(reply.message) : QString();
    if (reply.data) {
        record_.store(*reply.data);
        emit session_.values.profileChanged();
    }
    draw();
    // With no review open the details can be used, and acknowledging the popup leads on to the
    // withdrawal. Otherwise the popup has no follow-up.
    if (record_.reviewState().isEmpty())
        views_.ShowBankPopupMSG({.Message = reply.message}, guard([this] { emit readyToWithdraw(); }),
                                BankWindow);
    else
        views_.ShowBankPopupMSG({.Message = reply.message}, {}, PlainWindow);
}

// Blanks the session's copy as well as the inputs, or the next draw would bring the refused
// details back. A first-time UPI form reports the message in both places.
void PayeeSection::onRefused(PayeeForm& form, const QString& message) {
    if (!form.isBank && !form.isChange)
        session_.messages.ShowErrorMessage(message);
    form.number.text = form.ifsc.text = {};
    record_.setPayee({}, form.isChange);
    views_.ShowBankPopupMSG({.Message = message}, {}, PlainWindow);
}

} // namespace zorvik
