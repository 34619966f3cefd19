/*
 * Runs the lobby's main menu: it turns button clicks into requests that the lobby scene routes,
 * and tracks whether an added page is open over it. That bare state drives the offer pop-up, which
 * is told to look again whenever it changes. Start asks for fresh wallet data and then raises a
 * waiting prompt.
 */
#include "lobby/MainMenuUI.h"

#include "platform/device/Device.h"
#include "platform/engine/Scenes.h"
#include "platform/media/Pictures.h"
#include "platform/storage/Credentials.h"
#include "platform/storage/Preferences.h"
#include "session/PlayerSave.h"

namespace zorvik {

MainMenuUI::MainMenuUI(const LobbyServices& services)
    : Component(services.platform.scheduler), moneyBar(services.session),
      offer(services, [this] { return bare(); }), heldStakes(services), services_(services) {
    // These are members, destroyed before the base class deletes its children, so having a parent
    // does not delete them twice.
    moneyBar.setParent(this);
    offer.setParent(this);
    heldStakes.setParent(this);
    addPage(heldStakes.PanelHeldStakes);
    AddCashButton.onClick([this] { emit addCashRequested(false); });
    WithdrawButton.onClick([this] { emit withdrawRequested(); });
    connect(this, &MainMenuUI::bareChanged, &offer, &OfferPopup::review);

    Device& device = services.platform.device;
    offline = !device.networkReachable();
    connect(&device, &Device::networkReachableChanged, this, [this](bool reachable) {
        offline = !reachable;
        if (reachable)
            services_.session.wallet.RefreshCoins();
    });

    const auto showReferBanner = [this] { _imageReferBanner.image = services_.session.offers.ReferImage; };
    connect(&services.session.values, &StaticValues::offersChanged, this, showReferBanner);
    showReferBanner();
}

void MainMenuUI::addPage(Panel& page) {
    pages_ << &page;
    connect(&page, &Panel::activeChanged, this, [this] {
        // Recounted over the whole list on each change, as closing one page may leave another
        // open; null entries are skipped.
        bare = std::ranges::none_of(pages_, [](const Panel* any) { return any && any->active; });
    });
}

void MainMenuUI::Start() {
    PlayerSave& session = services_.session;
    session.wallet.GetUserWalletDetails(session.newID());
    heldStakes.ask();
    // Numbers from 0 to builtInAvatarCount - 1 are kept; others fall back to 0.
    if (session.save.GetAvatar() < 0 || session.save.GetAvatar() >= builtInAvatarCount)
        session.save.SaveAvatarScreen(0);

    // Both flags are cleared as they are read, so a prompt comes once. If both are set, only the
    // withdraw request goes out.
    const bool outOfLimit = std::exchange(session.values.OutOfLimitPopUp, false);
    if (std::exchange(session.values.FirstTimeDepositPrompt, false))
        emit withdrawRequested();
    else if (outOfLimit)
        emit addCashRequested(false);
}

void MainMenuUI::OnLobbyPage() {
    for (Panel* page : std::as_const(pages_)) {
        if (page)
            page->SetActive(false);
    }
    offer.Panel_BonusPopUp.SetActive(false);
}

void MainMenuUI::OnLogOut() {
    services_.platform.preferences.DeleteAll();
    services_.platform.credentials.remove(userIdCredential);
    services_.platform.credentials.remove(verificationIdCredential);
    services_.session.save.ResetData();
    services_.scenes.LoadScene(SceneId::Lobby);
}

QString MainMenuUI::censor(const QString& text, const QString& word) {
    QString masked;
    // Masks whole words only: with 'bad', the text 'a bad day' gets three asterisks in its middle,
    // while 'badly' would stay.
    for (const QString& each : text.split(u' '))
        masked += (each.localeAwareCompare(word) == 0 ? QString(word.size(), u'*') : each) + u' ';
    return masked;
}

} // namespace zorvik
