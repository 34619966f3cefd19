/*
 * Builds the lobby's parts on one shared set of services and joins them by signals, so that a
 * request raised in the menu, the table selector or the account pages opens a page owned by
 * another part. The joining is done in the constructor; Start then sets matchmaking and the menu
 * going, whose requests need those connections. A table kind given at construction is passed on to
 * matchmaking last.
 */
#include "app/LobbyScene.h"

#include "app/Client.h"
#include "platform/device/Device.h"

namespace zorvik {

LobbyScene::LobbyScene(Client& client, std::optional<eTable> directTable)
    : Scene(client.platform.scheduler),
      client_(client), services_{client.platform, client.session, client.hub.VIEW_CONTROLLER, client.rooms,
                                 client.scenes},
      matchMaking(services_), menuUI(services_), wallet(client.platform, client.session, services_.screens),
      account(client.platform, client.session, services_.screens), directTable_(directTable) {
    // The window emits this when no dialog on show takes the back key.
    connect(&client.platform.device, &Device::backPressed, this,
            [this] { services_.screens.ShowQuitMessage(); });
    menuUI.SocialButton.onClick([this] { client_.social.open(); });
    connectWallet();
    connectAccount();
    connectPayouts();
}

void LobbyScene::connectWallet() {
    for (Panel* page : wallet.panels())
        menuUI.addPage(*page);
    AddCashPage* addCash = &wallet.addCash;
    connect(&menuUI, &MainMenuUI::addCashRequested, addCash, &AddCashPage::OnAddCashbutton);
    connect(&matchMaking.selector, &TableSelector::cashNeeded, addCash, [this, addCash] {
        addCash->OnAddCashbutton(true);
        // With a boot of 10 and a pot limit of 200 the sums are 10 and 100; with a limit of 10 the
        // half, 5, gives way to the boot of 10.
        const TableChoice& choice = client_.session.choice;
        addCash->showTableNeed(choice.bootAmount, std::max(choice.bootAmount, choice.potLimit / 2));
    });
    connect(&matchMaking, &MatchMaking::OnBannerListLoaded, addCash, &AddCashPage::OnBannerListLoaded);
    connect(&menuUI.offer, &OfferPopup::chosen, addCash,
            [addCash](int index) { addCash->form.MyBonusIndex = index; });
    connect(&menuUI.offer, &OfferPopup::taken, addCash, &AddCashPage::OnAddCashbuttonBonusPopUp);
    menuUI.BonusButton.onClick([this] { wallet.bonus.OnBonusButton(); });
    menuUI.ReferButton.onClick([this] { wallet.refer.OnReferAFriendButton(); });
}

void LobbyScene::connectAccount() {
    menuUI.addPage(account.pages.Panel_MyAccount);
    menuUI.myAccountBtn.onClick([this] { account.onMyAccountBtn(); });
    connect(&account, &MyAccount::bankTabOpened, &wallet.payout, &PayoutDetails::onClickBankDetails);
    // The helper is made anew for each click and looks up the sound preference as it plays, so a
    // switch takes effect at the next click.
    connect(&account.avatar, &AvatarChoice::clickSound, this,
            [this] { LobbySounds(services_.platform).ClickSound(); });
}

void LobbyScene::connectPayouts() {
    WithdrawPanel* withdraw = &wallet.withdraw;
    connect(&menuUI, &MainMenuUI::withdrawRequested, withdraw, &WithdrawPanel::onWithdrawButton);
    connect(withdraw, &WithdrawPanel::finished, &menuUI, &MainMenuUI::OnLobbyPage);
    connect(withdraw, &WithdrawPanel::editRequested, this, [this](PayoutMethod method) {
        wallet.payout.methods.select(method);
        account.open(AccountPages::Bank);
    });
    // Pages are closed first; the other way round could shut the withdraw page just opened.
    connect(&wallet.payout, &PayoutDetails::RedirectToWithdrawNow, this, [this] {
        menuUI.OnLobbyPage();
        wallet.withdraw.onWithdrawButton();
    });
}

QUrl LobbyScene::view() const {
    return QUrl("qrc:/qml/Zorvik/App/LobbySceneView.qml");
}

void LobbyScene::Start() {
    matchMaking.Start();
    menuUI.Start();
    if (directTable_)
        matchMaking.playWhenReady(*directTable_);
}

SoundOptions* LobbyScene::sound() const {
    return &client_.hub.sound;
}

} // namespace zorvik
