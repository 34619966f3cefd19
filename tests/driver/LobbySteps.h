#pragma once

#include "tests/driver/App.h"

// The way into the lobby, for journeys that are about something else.
namespace zorvik::test {

/// Claims the name and closes the welcome.
void claimName(App& app, const QString& name);
/// Takes a new user to the bare lobby, with the welcome bonus of Rs 250 in the wallet. Its controls:
/// "PublicTab", "PrivateTab", "FreeTab", "Tier0" to "Tier11", "myAccountBtn", "AddCashButton", ...
void enterLobby(App& app, const QString& mobile = "9876543210", const QString& name = "alice");

} // namespace zorvik::test
