#include "wallet/addcash/WebView.h"

#include "platform/net/Address.h"

#include <unistd.h>

namespace zorvik {

namespace {

// The web engine reads these once, when it is loaded.
void configureWebEngine() {
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-background-networking");
    // Its sandbox refuses to start for root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace

void WebView::Load(const QString& pageAddress) {
    configureWebEngine();
    address = pageAddress;
    active = true;
}

bool WebView::allows(const QString& target) const {
    return isSafeWebAddress(target);
}

void WebView::receive(const QString& target) {
    const QString messageScheme = "zorvik://";
    if (target.startsWith(messageScheme))
        emit messageReceived(target.mid(messageScheme.size()).section('?', 0, 0));
}

} // namespace zorvik
