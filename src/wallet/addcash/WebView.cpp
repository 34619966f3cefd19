#include "wallet/addcash/WebView.h"

#include "platform/net/Address.h"

namespace zorvik {

void WebView::Load(const QString& pageAddress) {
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
