/*
 * Ends a user's session: listeners hear of it before the fields are cleared.
 */
#include "session/StaticValues.h"

namespace zorvik {

void StaticValues::resetForLogout() {
    emit sessionEnded();
    static_cast<UserValues&>(*this) = {};
    GenderValue.clear();
    emit walletChanged();
    emit profileChanged();
}

} // namespace zorvik
