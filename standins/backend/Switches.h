#pragma once

namespace zorvik::standin {

/// What an operator, a command line or a test may change while the backend runs.
struct Switches {
    enum class Update { None, Optional, Forced };
    /// Old: signed well, but for an older version than the app's.
    enum class Package { Good, Truncated, Tampered, Old };

    int version = 21; // the app version that the gate lets through
    bool maintenance = false;
    Update update = Update::None;
    Package package = Package::Good;
    bool offerPopup = true;       // one offer may pop up in the lobby, once a day
    bool computerPlayers = true;  // false: tables are offered none
    int reviewSeconds = 120;      // until documents, changed payout details and withdrawals are approved
    int betReplyDelaySeconds = 0; // a next bet is applied at once, but its answer held back this long
};

} // namespace zorvik::standin
