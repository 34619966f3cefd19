/*
 * Fills the settings tab on each opening: id and picture are requested at once, while the name
 * arrives through a callback that is dropped once this visit is over.
 */
#include "social/frame/SocialSettingsScreen.h"

#include "platform/cloud/CloudClient.h"
#include "shell/ProfileController.h"
#include "shell/ViewController.h"

namespace zorvik {

SocialSettingsScreen::SocialSettingsScreen(SocialServices& services, QObject* parent)
    : SocialScreen(services.scheduler, parent), AvatarView(services, this), services_(services) {
    LogoutBtn.onClick([this] { services_.view.ShowLogoutMessage(); });
}

void SocialSettingsScreen::onEnable(const Route&) {
    const QString me = services_.cloud.userId();
    PhoneLabel.text = me;
    // Cleared before the request, so that no earlier name shows meanwhile.
    NameLabel.text = QString();
    AvatarView.LoadAvatar(me);
    services_.profile.GetUserFullName(forThisVisit([this](const QString& name) { NameLabel.text = name; }));
}

} // namespace zorvik
