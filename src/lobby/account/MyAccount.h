#pragma once

#include "lobby/account/AccountOverview.h"
#include "lobby/account/AccountPages.h"
#include "lobby/account/AvatarChoice.h"
#include "lobby/account/KycTab.h"
#include "lobby/account/MediaPicks.h"
#include "lobby/account/PersonalDetails.h"

namespace zorvik {

struct Platform;

/// The lobby's My Account panel. The bank tab's content belongs to the wallet.
class MyAccount : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    MyAccount(const Platform& platform, PlayerSave& session, ViewController& views, QObject* owner = nullptr);

    MediaPicks picks;
    ZORVIK_MEMBER(zorvik::AccountPages, pages)
    ZORVIK_MEMBER(zorvik::PersonalDetails, personal)
    ZORVIK_MEMBER(zorvik::KycTab, kyc)
    ZORVIK_MEMBER(zorvik::AvatarChoice, avatar)
    ZORVIK_MEMBER(zorvik::AccountOverview, overview)
    ZORVIK_CONTROL(Button, CloseMyAccount)

    /// Shows the panel on that tab and fills the tab from the session.
    void open(AccountPages::Tab tab);
    void onMyAccountBtn() { open(AccountPages::Overview); }

signals:
    /// The wallet is to draw the bank tab.
    void bankTabOpened();

private:
    const UserValues& user_;
};

} // namespace zorvik
