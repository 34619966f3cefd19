#pragma once

namespace zorvik {

class ZeviVorudTable;

/// Turns the player's presses, and the expiry of the chairs' rings, into procedures.
void connectSeatInput(ZeviVorudTable& table);

} // namespace zorvik
