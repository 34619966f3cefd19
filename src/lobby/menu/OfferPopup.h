#pragma once

#include "lobby/LobbyServices.h"
#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"

namespace zorvik {

struct GetBannerImageDetail;

/// Shows each deposit offer once a day, when the lobby is bare and the player has a name.
class OfferPopup : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Panel, Panel_BonusPopUp, Shown::No)
    ZORVIK_CONTROL(Picture, OfferPopUp)
    ZORVIK_CONTROL(Button, TakeOffer, "Add Cash")
    ZORVIK_CONTROL(Button, CloseOffer, "Not now")

public:
    OfferPopup(const LobbyServices& services, std::function<bool()> lobbyIsBare);

    /// Looks for a due offer once the caller is done; it may be closing one page to open another.
    void review();
    void SetBonusPopupOff();

signals:
    /// With the offer's place in the list, for the add-cash page.
    void chosen(int MyBonusIndex);
    void taken();

private:
    void chooseOffer();
    bool isDue(const GetBannerImageDetail& offer);
    void OnOfferImageLoadGraphic(const QString& path);
    void show(const QImage& picture);

    PlayerSave& session_;
    std::function<bool()> lobbyIsBare_;
    Task review_;
};

} // namespace zorvik
