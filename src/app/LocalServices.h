#pragma once

#include <QString>

namespace zorvik {

/// Starts `zorvik-services` on `dataDir` and waits for it, when the backend's address is on this machine and
/// nothing answers there. It ends by itself after its last app. Returns one line on failure.
[[nodiscard]] QString startLocalServices(const QString& backendAddress, const QString& dataDir);

} // namespace zorvik
