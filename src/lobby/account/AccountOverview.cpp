/*
 * Turns the signed-in user's values into two labels and three marks for what has been filled in.
 */
#include "lobby/account/AccountOverview.h"

#include "session/PlayerSave.h"

namespace zorvik {

void AccountOverview::show(const UserValues& user) {
    // Trimmed so that a name of blanks alone falls through to the user name, then to "New player".
    const QString name = user.displayName.trimmed();
    const bool claimed = !user.UserNameValue.isEmpty();
    // The user name as chosen: the tables show it so.
    OverviewName.text = !name.isEmpty() ? name : claimed ? user.UserNameValue : "New player";
    OverviewHandle.text = claimed ? user.UserNameValue + "  ·  " + user.UserId : user.UserId;
    profileDone = !user.DOBValue.isEmpty();
    documentsSent = user.PanCardStatus > 0 && user.AddressStatus > 0;
    payoutSaved = user.isBankDetailsSubmitted || user.isBankUPIDetailsSubmitted;
}

} // namespace zorvik
