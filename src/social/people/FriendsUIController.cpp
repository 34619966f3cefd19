/*
 * Runs the people screen: opening it follows three counters and shows the friends tab, and closing
 * it drops the counters and resets the list. Later counter changes tell the loader which list has
 * moved.
 */
#include "social/people/FriendsUIController.h"

#include "shell/DeviceController.h"
#include "shell/ProfileController.h"
#include "social/store/FriendStore.h"

namespace zorvik {

FriendsUIController::FriendsUIController(SocialServices& services, QObject* parent)
    : SocialScreen(services.scheduler, parent), UserLoader(services, this), services_(services) {}

void FriendsUIController::onEnable(const Route&) {
    const QString me = services_.profile.userId();
    counters_ = {
        follow(FriendStore::GetFriendCountReferece(me), FriendsTabState::Friend, FriendsCountLabel),
        follow(FriendStore::GetRequestFriendCountReferece(me), FriendsTabState::Requested, RequestCountLabel),
        follow(FriendStore::GetPendingFriendCountReferece(me), FriendsTabState::Pending, PendingCountLabel)};
    OnFriends();
}

void FriendsUIController::onDisable() {
    // Overwriting the handles lets go of listeners whose callbacks write to this screen's labels.
    counters_ = {};
    UserLoader.ResetLoader();
}

void FriendsUIController::showTab(FriendsTabState tab) {
    services_.deviceController.UnloadAssets();
    CurrentTabState = int(tab);
    SearchPanel.SetActive(tab == FriendsTabState::Search);
    UserLoader.showTab(tab);
}

CloudListener FriendsUIController::follow(const CloudRef& counter, FriendsTabState list, Label& label) {
    label.text = QString();
    return services_.cloud.onValue(counter, [this, list, &label](const CloudResult& count) {
        // Must be read before the label is written. A blank label marks the first answer, which
        // only reports the present count: "" to "3" leaves the list alone, "3" to "4" calls
        // listChanged.
        const bool first = label.text().isEmpty();
        label.text = QString::number(count.value.toInt());
        if (!first)
            UserLoader.listChanged(list);
    });
}

} // namespace zorvik
