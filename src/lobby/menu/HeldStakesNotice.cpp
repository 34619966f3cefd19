/*
 * Fetches the player's held stakes and shows a panel for those not announced before. A question
 * goes out when ask is called and when the network becomes reachable, and a good reply goes on to
 * tell. There each stake is turned into a key and compared with the keys in the preferences, which
 * is what keeps a notice from coming up again after a restart.
 */
#include "lobby/menu/HeldStakesNotice.h"

#include "platform/device/Device.h"
#include "platform/engine/Format.h"
#include "platform/storage/Preferences.h"
#include "session/PlayerSave.h"

#include <QDateTime>

namespace zorvik {
namespace {

constexpr auto toldKey = "HeldStakesTold";

bool isBack(const HeldStake& stake) {
    return stake.state == u"returned";
}

// The state is part of the key, so a stake told while held counts as news again once its state
// becomes "returned".
QString keyOf(const HeldStake& stake) {
    return stake.game_room + '/' + stake.NewGeneratedId + '/' + stake.state;
}

QString whenOf(qint64 unixSeconds) {
    return QDateTime::fromSecsSinceEpoch(unixSeconds).toLocalTime().toString("HH:mm 'on' d MMM");
}

// Any state other than "returned" reads as still held. With 50 staked and 20 returned, the line
// speaks of the 30 left in the pot. A boot amount of zero leaves the table out of the sentence.
QString lineOf(const HeldStake& stake) {
    const QString table = stake.bootamount > 0 ? " at the ₹" + general(stake.bootamount) + " table" : "";
    if (isBack(stake))
        return "The ₹" + f2(stake.returned) + " that you staked in a hand" + table +
               " that never ended came back to your wallet at " + whenOf(stake.returns_by) + ".";
    return "₹" + f2(stake.staked - stake.returned) + " that you staked in a hand" + table +
           " is still in its pot: that hand has not ended. If somebody wins it, the pot is theirs; if nobody "
           "does, your stake comes back to your wallet by " +
           whenOf(stake.returns_by) + ".";
}

} // namespace

HeldStakesNotice::HeldStakesNotice(const LobbyServices& services)
    : Component(services.platform.scheduler), services_(services) {
    CloseHeldStakes.onClick([this] { PanelHeldStakes.SetActive(false); });
    connect(&services.platform.device, &Device::networkReachableChanged, this, [this](bool reachable) {
        if (reachable)
            ask();
    });
}

void HeldStakesNotice::ask() {
    PlayerSave& session = services_.session;
    if (session.newID().isEmpty())
        return;
    session.wallet.GetHeldStakes(session.newID(), guard([this](const HeldStakesResponse& reply) {
                                     // Any other status is dropped without touching the stored
                                     // keys, so a later question can still bring the news.
                                     if (reply.status == u"200")
                                         tell(reply.data);
                                 }));
}

QString HeldStakesNotice::textOf(const QList<HeldStake>& stakes) {
    QStringList lines;
    for (const HeldStake& stake : stakes)
        lines << lineOf(stake);
    return lines.join("\n\n");
}

void HeldStakesNotice::tell(const QList<HeldStake>& stakes) {
    Preferences& preferences = services_.platform.preferences;
    QStringList told = preferences.GetString(toldKey).split('\n', Qt::SkipEmptyParts);
    QList<HeldStake> news;
    for (const HeldStake& stake : stakes) {
        if (!told.contains(keyOf(stake)))
            news << stake;
    }
    if (news.isEmpty())
        return;
    // Those that the backend no longer lists are over and need no remembering.
    QStringList kept;
    // The new list is built from all stakes in the reply, not just the news; with the news alone,
    // stakes told earlier would be announced again next time.
    for (const HeldStake& stake : stakes)
        kept << keyOf(stake);
    preferences.SetString(toldKey, kept.join('\n'));
    // One stake still held is enough for the "cut off" title. The news can't be empty here, where
    // all_of would be true for nothing.
    const bool allBack = std::ranges::all_of(news, isBack);
    HeldStakesTitle.text = allBack ? "Your stakes came back" : "A hand was cut off";
    HeldStakesText.text = textOf(news);
    PanelHeldStakes.SetActive(true);
}

} // namespace zorvik
