#pragma once

#include "lobby/LobbySounds.h"
#include "lobby/matching/RoomFinder.h"
#include "lobby/matching/TableHandOff.h"
#include "lobby/matching/TableSelector.h"
#include "lobby/menu/DailyRewardPanel.h"
#include "lobby/menu/LobbySettings.h"
#include "lobby/menu/UserNameClaim.h"
#include "session/records/OfferRecords.h"

namespace zorvik {

/// The heart of the lobby: choosing a table and getting to it, with the name claim, the daily reward and
/// the settings beside it. Its members do the work; it starts them.
class MatchMaking : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    LobbyServices services_;
    LobbySounds sounds_;

    ZORVIK_MEMBER(zorvik::RoomFinder, finder)
    ZORVIK_MEMBER(zorvik::TableSelector, selector)
    ZORVIK_MEMBER(zorvik::UserNameClaim, nameClaim)
    ZORVIK_MEMBER(zorvik::DailyRewardPanel, dailyReward)
    ZORVIK_MEMBER(zorvik::LobbySettings, settings)
    ZORVIK_CONTROL(Panel, Panel_ForChangeOrientationOnly, Shown::No)

public:
    explicit MatchMaking(const LobbyServices& services);

    void Start();
    /// Goes to the lowest tier of this kind as soon as the player has a name and the wallet is known.
    void playWhenReady(eTable kind);

signals:
    /// The offers have arrived; an open add-cash page picks among them anew.
    void OnBannerListLoaded(const zorvik::GetBannerResponse& reply);

private:
    void turnToLandscape();
    void registerForNotifications();
    void reportLastGame();

    TableHandOff handOff_;
    QMetaObject::Connection waitForWallet_;
};

} // namespace zorvik
