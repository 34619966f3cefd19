/*
 * Takes a deposit from the add-cash page through a payment page in a web view and reports how it
 * ended. Showing the page's panel enables it; a press on pay then has the details checked, posts
 * them and loads the returned address in portrait. After that, addresses and messages from the web
 * view are tested until one tells an outcome, which appears as a popup. `enabled_`, `posting_` and
 * the web view's `active` flag hold back late replies and repeated presses.
 */
#include "wallet/addcash/AddCashOffice.h"

#include "platform/device/Device.h"
#include "platform/net/Address.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "session/PlayerSave.h"
#include "shell/EmailAddress.h"
#include "shell/ViewController.h"
#include "wallet/addcash/AddCashPage.h"

namespace zorvik {

namespace {

constexpr auto lastDepositKey = "MyLastDeposit";
constexpr Endpoint<PaymentStart> payEndpoint{"POST", "/easypay/pay"};
constexpr Endpoint<PaymentData> statusEndpoint{.verb = "GET", .path = "/easypay/status/", .typedGet = true};

// The toast for a request that must not be sent; empty for a sound one.
QString faultOf(const AddPaymentDetails& details) {
    const QString incomplete = "Please complete your personal details before proceed!!!";
    const QString incorrect = "Please enter your correct details before proceed!!!";
    bool isWhole = false;
    const qint64 amount = details.amount.toLongLong(&isWhole);
    // An empty field fails to parse as well, so it is tested ahead of `isWhole` to get its own
    // toast. "12.5" and a number too large for 64 bits stop at the next test; "0" and "-5" do
    // parse and stop at the one after.
    if (details.amount.isEmpty())
        return "Please enter amount before proceed!!!";
    if (!isWhole)
        return "Error : The amount is not a whole number.";
    if (amount <= 0)
        return "Please add money greater than 0";
    if (details.firstname.isEmpty() || details.email.isEmpty())
        return incomplete;
    if (!validateEmail(details.email))
        return incorrect;
    if (details.phone.isEmpty())
        return incomplete;
    // A number of nine characters is refused, one of ten goes through.
    return details.phone.size() <= 9 ? incorrect : QString();
}

PopupMessage popupOf(PaymentOutcome outcome, const QString& amount) {
    const QString deposit = "Your Deposit of Rs " + amount;
    switch (outcome) {
    case PaymentOutcome::Successful: return {"Success", deposit + " is Successful!!!"};
    case PaymentOutcome::Cancelled:
        return {"Error", deposit + " was cancelled.Please retry from below options."};
    case PaymentOutcome::Failed: return {"Error", deposit + " was failed.Please retry from below options."};
    default:
        return {"Pending",
                deposit + " is in pending state, please wait for sometime while we process your payment."};
    }
}

} // namespace

AddCashOffice::AddCashOffice(const Platform& platform, PlayerSave& session, ViewController& view,
                             AddCashPage& page)
    : Component(platform.scheduler), platform_(platform), session_(session), view_(view), page_(page) {
    // Showing the panel prefills the amount, hiding it also closes a payment page that is open.
    connect(&page.Canvas_AddCash, &Panel::activeChanged, this,
            [this] { setEnabled(page_.Canvas_AddCash.active); });
    connect(&page, &AddCashPage::OnPayNowUI, this, &AddCashOffice::PayNow);
    connect(&page, &AddCashPage::OnCloseWebViewNowUI, this, &AddCashOffice::CloseWebView);
    ClosePayment.onClick([this] { CloseWebView(); });
    bindWebView();
}

AddCashOffice::~AddCashOffice() {
    // Otherwise the orientation is not ours to change: the next scene may have set its own.
    if (ForWebViewCanvas.active)
        CloseWebView();
}

void AddCashOffice::bindWebView() {
    // Addresses may still come in after the view was closed; without the test one of them could
    // raise a popup for a payment that the player has left.
    const auto check = [this](const QString& address) {
        if (_webView.active)
            conclude(outcomeOfAddress(address, session_.rest.BaseAPI));
    };
    connect(&_webView, &WebView::pageFinished, this, [this, check](const QString& address) {
        view_.HideLoading();
        check(address);
    });
    // A message `a/b` is tested as `//a/b`, by the same rule as a page's address.
    connect(&_webView, &WebView::messageReceived, this, [check](const QString& path) { check("//" + path); });
    connect(&_webView, &WebView::pageFailed, this, &AddCashOffice::CloseWebView);
    connect(&_webView, &WebView::closeRequested, this, &AddCashOffice::CloseWebView);
    // Settled when the screen turns: zoom is on for a payment page opened first after the panel
    // was shown, and off for one opened after a close.
    connect(&platform_.device, &Device::orientationChanged, this,
            [this] { _webView.zoomEnabled = viewOrigin_ == ViewOrigin::PageOpening; });

    for (const auto& [button, request] : {std::pair(&_GoBack, &WebView::goBackRequested),
                                          std::pair(&_GoForward, &WebView::goForwardRequested),
                                          std::pair(&RestartPayment, &WebView::reloadRequested)}) {
        // The click comes after the loop has ended, so the handler keeps its own copy of the
        // signal's pointer. At `None` there is no page to steer and a message is shown instead.
        button->onClick([this, request = request] {
            if (viewOrigin_ == ViewOrigin::None)
                session_.messages.ShowErrorMessage("Wait Page is loading..");
            else
                emit(_webView.*request)();
        });
    }
}

void AddCashOffice::setEnabled(bool on) {
    // Set first, so a payment reply that arrives after the panel was hidden finds it false and
    // opens nothing.
    enabled_ = on;
    if (!on)
        return CloseWebView();
    page_.form.amountInputField.text = platform_.preferences.GetString(lastDepositKey, "200");
    viewOrigin_ = ViewOrigin::PageOpening;
}

void AddCashOffice::PayNow() {
    // `posting_` covers the wait for the reply and `active` the open payment page, so a second
    // press during either sends no second request.
    if (!enabled_ || posting_ || _webView.active)
        return;
    const AddPaymentDetails details{.firstname = session_.values.UserNameValue,
                                    .email = platform_.settings.text("contact/email"),
                                    .mobile = session_.values.UserId,
                                    .amount = page_.form.amountInputField.text,
                                    .coupon_code = page_.form.bonusInputField.text,
                                    .phone = platform_.settings.text("contact/phone")};
    if (const QString fault = faultOf(details); !fault.isEmpty())
        return session_.messages.ShowErrorMessage(fault);
    // Stored only after the checks, so a refused amount is not offered the next time the panel
    // opens.
    platform_.preferences.SetString(lastDepositKey, details.amount);
    view_.ShowLoading();
    PostAddMoneyRequest(details);
}

void AddCashOffice::PostAddMoneyRequest(const AddPaymentDetails& details) {
    posting_ = true;
    // Kept for the popup, as the field may change meanwhile: a request for 500 is reported as Rs
    // 500 whatever the form says by then.
    amount_ = details.amount;
    session_.rest.request(payEndpoint, session_.rest.hostAddress(payEndpoint.path), json::write(details),
                          guard([this](const Outcome<PaymentStart>& outcome) {
                              // Cleared before the fault is looked at, or one failed request would
                              // block every later press.
                              posting_ = false;
                              if (outcome.fault != RequestFault::None)
                                  return NetworkError();
                              txnid = outcome.reply.txnId;
                              pollCount = 0;
                              LoadUrlString(outcome.reply.upiUrl);
                          }));
}

void AddCashOffice::LoadUrlString(const QString& address) {
    // Comes before the test because the loading sign has to go even if the panel was closed during
    // the request.
    view_.HideLoading();
    if (!enabled_)
        return;
    if (!isSafeWebAddress(address))
        return NetworkError();
    // Must precede the turn to portrait, whose handler reads it for the zoom. The `PageOpening`
    // given by `setEnabled` is kept; only after `CloseWebView` has reset it does a load count as
    // `Payment`.
    if (viewOrigin_ == ViewOrigin::None)
        viewOrigin_ = ViewOrigin::Payment;
    platform_.device.setOrientation(Orientation::Portrait);
    ForWebViewCanvas.active = true;
    _webView.Load(address);
}

// Leaves `viewOrigin_` as it is, unlike `CloseWebView`, so a retry after a failed first request
// still counts as `PageOpening`.
void AddCashOffice::NetworkError() {
    session_.messages.ShowErrorMessage("Network Error!!!");
    view_.HideLoading();
    backToLandscape();
}

void AddCashOffice::CloseWebView() {
    viewOrigin_ = ViewOrigin::None;
    backToLandscape();
}

void AddCashOffice::backToLandscape() {
    _webView.active = false;
    platform_.device.setOrientation(Orientation::Landscape);
    ForWebViewCanvas.active = false;
}

void AddCashOffice::StartPolling(const QString& address) {
    session_.rest.request(statusEndpoint, address, {}, guard([this](const Outcome<PaymentData>& outcome) {
                              if (outcome.fault == RequestFault::Transport)
                                  NetworkError();
                              else
                                  CheckPollResponse(outcome.reply.status.toUpper());
                          }));
}

void AddCashOffice::CheckPollResponse(const QString& status) {
    pollRoutine.cancel();
    if (status == "SUCCESS")
        return conclude(PaymentOutcome::Successful);
    if (status == "FAILED")
        return conclude(PaymentOutcome::Failed);
    if (pollCount > 3)
        return conclude(PaymentOutcome::Pending);
    pollRoutine = after(3, [this] {
        ++pollCount;
        StartPolling(session_.rest.BaseAPI + statusEndpoint.path + percentEncoded(txnid));
    });
}

void AddCashOffice::conclude(PaymentOutcome outcome) {
    // The address told nothing about the payment, so the view stays open for the next one.
    if (outcome == PaymentOutcome::None)
        return;
    view_.HideLoading();
    view_.ShowPopupMessage(popupOf(outcome, amount_), 0);
    // Only success closes the add-cash page here; the back click is raised after every outcome.
    if (outcome == PaymentOutcome::Successful)
        page_.CloseAddCash();
    page_.RaiseOnBackButtonClick();
}

} // namespace zorvik
