#pragma once

#include <QString>

namespace zorvik {

/// True for https, and for plain http to this machine. Nothing else is ever fetched.
bool isSafeWebAddress(const QString& address);
/// The same rule for wss and ws.
bool isSafeSocketAddress(const QString& address);

/// Whether `address` names a file right in `folder`, a web address that passes `isSafeWebAddress`: the same
/// scheme, host and port, the folder's path, then one name of letters, digits, '-' and '_', perhaps with an
/// extension, and no user, query or fragment. The folder may end in "/" or not.
bool isFileIn(const QString& address, const QString& folder);

/// Escapes a value so that it can't split or add to a query.
QString percentEncoded(const QString& value);

} // namespace zorvik
