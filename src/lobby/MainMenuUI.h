#pragma once

#include "lobby/menu/HeldStakesNotice.h"
#include "lobby/menu/MoneyBar.h"
#include "lobby/menu/OfferPopup.h"

namespace zorvik {

/// The lobby's frame around the table selector: the money bar, the offer popup and the way to each page.
/// The pages own their panels; the scene connects the signals below to them and registers them.
class MainMenuUI : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_MEMBER(zorvik::MoneyBar, moneyBar)
    ZORVIK_MEMBER(zorvik::OfferPopup, offer)
    ZORVIK_MEMBER(zorvik::HeldStakesNotice, heldStakes)
    ZORVIK_CONTROL(Button, myAccountBtn, "My Account")
    ZORVIK_CONTROL(Button, AddCashButton, "Add Cash")
    ZORVIK_CONTROL(Button, WithdrawButton, "Withdraw")
    ZORVIK_CONTROL(Button, BonusButton, "Bonus")
    ZORVIK_CONTROL(Button, ReferButton, "Refer a Friend")
    ZORVIK_CONTROL(Button, SocialButton, "Social")
    ZORVIK_CONTROL(Picture, _imageReferBanner)
    /// No page is open.
    ZORVIK_VALUE(bool, bare, true)
    /// The device has no network: the figures are the last ones heard.
    ZORVIK_VALUE(bool, offline, false)

public:
    explicit MainMenuUI(const LobbyServices& services);

    /// A page that covers the lobby: `OnLobbyPage` closes it, and no offer pops up over it.
    void addPage(Panel& page);

    void Start();
    void OnLobbyPage();
    /// Wipes this device's data and reloads the lobby, but leaves the user signed in until the app ends.
    /// No control runs it: Logout is the shell's.
    void OnLogOut();
    /// `text` with each `word` in it masked.
    static QString censor(const QString& text, const QString& word);

signals:
    /// `isClicked` also applies the first offer's code.
    void addCashRequested(bool isClicked);
    void withdrawRequested();

private:
    LobbyServices services_;
    QList<QPointer<Panel>> pages_;
};

} // namespace zorvik
