/*
 * Builds the account panel's tabs and routes a press on a tab icon to the object that fills that
 * page. The page is shown first and filled second; the bank tab is only announced by a signal, and
 * the last two tabs need no filling.
 */
#include "lobby/account/MyAccount.h"

#include "platform/device/Platform.h"
#include "session/PlayerSave.h"

namespace zorvik {

MyAccount::MyAccount(const Platform& platform, PlayerSave& session, ViewController& views, QObject* owner)
    : QObject(owner), picks(platform.scheduler, platform.device, session.messages), pages(this),
      personal(platform.scheduler, session, views, platform.device, this),
      kyc(platform.scheduler, session, views, pages, picks, this),
      avatar(platform.scheduler, session, views, picks, this), overview(this), user_(session.values) {
    // The icon's position is cast to the tab, so the icon list must keep the order of
    // AccountPages::Tab.
    for (int tab = 0; tab < pages.AccountNonSelectedIcons.size(); ++tab)
        pages.AccountNonSelectedIcons[tab]->onClick([this, tab] { open(AccountPages::Tab(tab)); });
    CloseMyAccount.onClick([this] { pages.Panel_MyAccount.SetActive(false); });
}

void MyAccount::open(AccountPages::Tab tab) {
    pages.showTab(tab);
    switch (tab) {
    case AccountPages::Personal: return personal.FillPersonalDetails();
    case AccountPages::Kyc: return kyc.onClickKYCDetails();
    case AccountPages::Bank: emit bankTabOpened(); return;
    case AccountPages::Avatar: return avatar.open();
    case AccountPages::Overview: return overview.show(user_);
    case AccountPages::Privacy:
    case AccountPages::Terms: return;
    }
}

} // namespace zorvik
