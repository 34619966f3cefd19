/*
 * Brings test players into a signed-in state, either as new accounts or as clients restarted on an
 * existing disk.
 */
#include "tests/support/Player.h"

namespace zorvik::test {

void signIn(World& world, PlayerSave& session, const Account& account) {
    const QString verificationId = world.backend.createPlayer(account.mobile, account.userName);
    // A wallet without coins is not funded at all.
    if (account.wallet.total() > 0)
        world.backend.fund(account.mobile, account.wallet);
    session.values.phoneNumberWithoutPrefix = account.mobile;
    session.values.mobileVerificationId = verificationId;
    session.signIn.ZorvikGetUserDetails(account.mobile, verificationId, {});
    // The sign-in's replies arrive in virtual time, so the world must settle before the id can be
    // checked.
    world.settle();
    EXPECT_EQ(session.newID(), account.mobile) << "the sign-in failed";
    session.wallet.RefreshCoins();
    world.settle();
}

Player::Player(World& world, const Account& account) : Phone(world) {
    signIn(world, session, account);
}

Player::Player(World& world, const Account& account, std::shared_ptr<Disk> disk,
               const QString& verificationId)
    : Phone(world, std::move(disk)) {
    // Restarting neither creates the account nor settles the world, so the replies are still
    // outstanding when the constructor returns and the caller must let time run.
    session.values.UserId = session.values.phoneNumberWithoutPrefix = account.mobile;
    session.values.mobileVerificationId = verificationId;
    session.signIn.ZorvikGetUserDetails(account.mobile, verificationId, {});
    session.wallet.RefreshCoins();
}

} // namespace zorvik::test
