/*
 * Builds the parts of table matching on one set of services and runs the steps of entering the
 * lobby. The finder and the sounds are handed by reference to the parts that use them, so they are
 * built first. Start goes through the entry steps in order, and the answers to its requests arrive
 * later through callbacks. A wish to play at once is held back until a wallet change comes in with
 * a user name set.
 */
#include "lobby/MatchMaking.h"

#include "platform/device/Device.h"
#include "session/PlayerSave.h"
#include "shell/ViewController.h"

namespace zorvik {

MatchMaking::MatchMaking(const LobbyServices& services)
    : Component(services.platform.scheduler), services_(services), sounds_(services.platform),
      finder(services), selector(services, finder, sounds_), nameClaim(services, finder.panelLoad),
      dailyReward(services), settings(services, sounds_), handOff_(services, finder, selector) {
    // The parts are members, destroyed before the QObject base deletes its children; each has left
    // the parent's list by then, so none is deleted twice.
    for (QObject* part :
         std::initializer_list<QObject*>{&finder, &selector, &nameClaim, &dailyReward, &settings})
        part->setParent(this);
    connect(&selector, &TableSelector::userNameNeeded, &nameClaim, &UserNameClaim::askIfUnnamed);
}

void MatchMaking::Start() {
    PlayerSave& session = services_.session;
    turnToLandscape();
    selector.requestPlayersOnline();
    handOff_.reset();
    nameClaim.askIfUnnamed();
    registerForNotifications();

    services_.screens.HideAllScreenExceptPopUp();
    finder.Start();
    reportLastGame();
    session.save.ClearMoneyBeforeGame();
    selector.selectTab(eTable::Standard);
    session.offers.GetBannerDetails(
        session.newID(), guard([this](const GetBannerResponse& reply) { emit OnBannerListLoaded(reply); }));
}

// Nothing is played at the call itself: a wallet change without a user name is passed over, and
// the wait goes on.
void MatchMaking::playWhenReady(eTable kind) {
    waitForWallet_ = connect(&services_.session.values, &StaticValues::walletChanged, this, [this, kind] {
        if (services_.session.values.UserNameValue.isEmpty())
            return;
        // Disconnecting first makes this a single shot; later wallet changes start no further
        // game.
        disconnect(waitForWallet_);
        after(0, [this, kind] { selector.playLowestTier(kind); });
    });
}

void MatchMaking::turnToLandscape() {
    Device& device = services_.platform.device;
    // The orientation is read before it is set below, so the panel appears only when the device
    // still has to turn from portrait.
    Panel_ForChangeOrientationOnly.SetActive(device.orientation() == Orientation::Portrait);
    after(3, [this] { Panel_ForChangeOrientationOnly.SetActive(false); });
    device.setOrientation(Orientation::Landscape);
    device.keepScreenAwake();
}

void MatchMaking::registerForNotifications() {
    PlayerSave& session = services_.session;
    if (!session.newID().isEmpty())
        session.signIn.UpdateTokenAPICall(session.newID(), session.values.token);

    const QString permission = "android.permission.POST_NOTIFICATIONS";
    if (services_.platform.device.hasPermission(permission))
        return;
    services_.platform.device.requestPermission(
        permission, guard([&session](Permission answer) {
            session.messages.CustomDebugLog(
                answer == Permission::Granted  ? "We have permission to access external POST_NOTIFICATIONS!"
                : answer == Permission::Denied ? "Permission state: Denied"
                                               : "Permission state: DeniedForGood");
        }));
}

// The exchange clears GameExit as it is read, so one exit is reported once. It runs only after a
// Standard or Private table; after another kind the flag stays as it was.
void MatchMaking::reportLastGame() {
    TableChoice& last = services_.session.choice;
    const bool forCash = last.currentTable == eTable::Standard || last.currentTable == eTable::Private;
    if (forCash && std::exchange(last.GameExit, false))
        services_.session.table.CallGameExit(
            "P", guard([this](const GameExitResponse&) { selector.requestPlayersOnline(); }));
}

} // namespace zorvik
