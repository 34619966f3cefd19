#pragma once

#include "platform/device/Platform.h"
#include "platform/engine/Component.h"
#include "wallet/addcash/PaymentOutcome.h"
#include "wallet/addcash/WebView.h"

namespace zorvik {

class AddCashPage;
struct AddPaymentDetails;
class PlayerSave;
class ViewController;

/// The payment page: it posts the deposit that the add-cash page confirmed, shows the gateway in a web view
/// and reads the outcome from the addresses that the view reaches. It works while the add-cash page is open.
class AddCashOffice : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Panel, ForWebViewCanvas, Shown::No)
    ZORVIK_CONTROL(WebView, _webView, Shown::No)
    ZORVIK_CONTROL(Button, _GoBack, "Previous page")
    ZORVIK_CONTROL(Button, _GoForward, "Next page")
    ZORVIK_CONTROL(Button, RestartPayment, "Reload")
    ZORVIK_CONTROL(Button, ClosePayment)

public:
    AddCashOffice(const Platform& platform, PlayerSave& session, ViewController& view, AddCashPage& page);
    ~AddCashOffice() override;

    void PayNow();
    void CloseWebView();
    /// Asks the gateway for the outcome, and up to four more times while it is pending.
    void StartPolling(const QString& address);

    /// The gateway's id of the last payment started.
    QString txnid;

private:
    /// A view made when the page opened lets the user zoom once the screen has turned; a later one doesn't.
    enum class ViewOrigin { None, PageOpening, Payment };

    void bindWebView();
    void setEnabled(bool on);
    void PostAddMoneyRequest(const AddPaymentDetails& details);
    void LoadUrlString(const QString& address);
    void NetworkError();
    void backToLandscape();
    void CheckPollResponse(const QString& status);
    void conclude(PaymentOutcome outcome);

    const Platform platform_;
    PlayerSave& session_;
    ViewController& view_;
    AddCashPage& page_;
    bool enabled_ = false;
    bool posting_ = false;
    ViewOrigin viewOrigin_ = ViewOrigin::None;
    /// As sent; the field may change while the user pays.
    QString amount_;
    int pollCount = 0;
    Task pollRoutine;
};

} // namespace zorvik
