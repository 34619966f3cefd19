/*
 * Reads a payment's outcome from words in the path, query or fragment of an address, once its host
 * has proved to be the backend's.
 */
#include "wallet/addcash/PaymentOutcome.h"

#include <QUrl>

namespace zorvik {

PaymentOutcome outcomeOfAddress(const QString& address, const QString& backendAddress) {
    const QUrl url(address);
    if (url.host().isEmpty() || url.host() != QUrl(backendAddress).host())
        return PaymentOutcome::None;
    const QString words = url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).toLower();
    if (words.contains("cancel"))
        return PaymentOutcome::Cancelled;
    // Some gateways spell it with one "c".
    if (words.contains("fail") || words.contains("unsuccess") || words.contains("unsucess"))
        return PaymentOutcome::Failed;
    // "unsuccessful" contains "success" too, so the failures have to be tested first.
    if (words.contains("success") || words.contains("sucess"))
        return PaymentOutcome::Successful;
    return PaymentOutcome::None;
}

} // namespace zorvik
