#pragma once

#include "session/PlayerSave.h"
#include "standins/backend/Money.h"
#include "tests/support/Phone.h"

namespace zorvik::test {

/// An account at the world's backend; the wallet is in paise.
struct Account {
    QString mobile = "9876543210";
    /// Empty for a user who has not claimed one.
    QString userName = "alice";
    standin::Balances wallet{.deposit = standin::rupees(1000)};
};

/// Opens the account, signs `session` in to it and fetches its wallet. A second of virtual time passes.
void signIn(World& world, PlayerSave& session, const Account& account = {});

/// A phone whose session is signed in: `Player bob{world, {"9000000002", "bob"}}`.
struct Player : Phone {
    explicit Player(World& world, const Account& account = {});
    /// The app started again on the disk of an earlier run: it signs in with what it kept, without waiting.
    Player(World& world, const Account& account, std::shared_ptr<Disk> disk, const QString& verificationId);

    PlayerSave session{platform};
};

} // namespace zorvik::test
