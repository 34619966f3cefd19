#pragma once

#include "platform/engine/Component.h"
#include "wallet/payout/PayeeForm.h"

namespace zorvik {

class PlayerSave;
class ViewController;
struct ServerBankDetailsResponse;

/// One method's half of the bank tab: the details are saved once, and from then on changed by request.
class PayeeSection : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_MEMBER(zorvik::PayeeForm, first)
    ZORVIK_MEMBER(zorvik::PayeeForm, change)
    ZORVIK_CONTROL(Panel, shown)
    ZORVIK_CONTROL(Button, NewRequestButton, Shown::No)
    /// Holds the change form.
    ZORVIK_CONTROL(Panel, NewRequestOptions, Shown::No)
public:
    PayeeSection(PayoutMethod method, Scheduler& scheduler, PlayerSave& session, ViewController& views,
                 QObject* owner);

    /// From the session state.
    void draw();

    static QString RemoveIntegers(QString text);

signals:
    /// The user acknowledged details that can be used at once.
    void readyToWithdraw();

private:
    QString statusLine(const QString& state) const;
    void OnNewRequestButton();
    void submit(PayeeForm& form);
    void onSaved(PayeeForm& form, const ServerBankDetailsResponse& reply);
    void onRefused(PayeeForm& form, const QString& message);

    PlayerSave& session_;
    ViewController& views_;
    PayoutRecord record_;
    bool sending_ = false;
};

} // namespace zorvik
