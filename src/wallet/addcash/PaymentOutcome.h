#pragma once

#include <QString>

namespace zorvik {

enum class PaymentOutcome { None, Successful, Cancelled, Failed, Pending };

/// What an address says about the payment. Only one on the backend's own host says anything.
PaymentOutcome outcomeOfAddress(const QString& address, const QString& backendAddress);

} // namespace zorvik
