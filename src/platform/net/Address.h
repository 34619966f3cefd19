#pragma once

#include <QString>

namespace zorvik {

/// True for https, and for plain http to this machine. Nothing else is ever fetched.
bool isSafeWebAddress(const QString& address);
/// The same rule for wss and ws.
bool isSafeSocketAddress(const QString& address);

/// Escapes a value so that it can't split or add to a query.
QString percentEncoded(const QString& value);

} // namespace zorvik
