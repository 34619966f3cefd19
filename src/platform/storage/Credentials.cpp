#include "platform/storage/Credentials.h"

namespace zorvik {

void Credentials::write(const QString& name, const QString& value) {
    if (values_.contains(name) && values_[name] == value)
        return;
    values_[name] = value;
    changed();
}

void Credentials::remove(const QString& name) {
    values_.remove(name);
    // Also when it was not in memory: the store may hold one that was never loaded.
    changed();
}

} // namespace zorvik
