/*
 * Ties a person's name, picture and presence dot to a row that can be filled again for somebody
 * else. The avatar holds the row's only user id, and the presence check reports into `online`
 * through the action set in the constructor.
 */
#include "social/list/PersonRow.h"

#include "shell/ProfileController.h"
#include "shell/ViewController.h"
#include "social/frame/SocialNavigator.h"

namespace zorvik {

PersonRow::PersonRow(SocialServices& services)
    : ScrollViewItem(services.scheduler), AvatarView(services, this), services_(services),
      OnlineController(services.scheduler, services.presence, services.settings) {
    OnlineController.SetUpdateAction([this] { online = OnlineController.IsOnline(); });
}

void PersonRow::ShowUserProfile() {
    if (userId().isEmpty() || services_.profile.IsMine(userId()))
        return;
    services_.view.HideNavigationGroup();
    // Copied, as the avatar's own string would change if the row were refilled during the call.
    services_.navigator.ShowAnotherUserProfile(QString(userId()));
}

void PersonRow::showPerson(const QString& userId, const QString& fullName) {
    FullNameLabel.text = fullName;
    AvatarView.LoadAvatar(userId);
    OnlineImage.SetActive(true);
    OnlineController.stop();
    OnlineController.SetUser(userId);
    OnlineController.StartCheck();
}

void PersonRow::clear() {
    OnlineController.stop();
    AvatarView.ClearData();
    FullNameLabel.text = QString();
    OnlineImage.SetActive(false);
    online = false;
}

} // namespace zorvik
