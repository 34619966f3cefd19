/*
 * Joins three feed screens to the navigator and the post store. A list screen resets its loader on
 * refresh, while the post menu and the preview act on what their route brought and then ask the
 * navigator to hide them. The preview keeps one shared request from enabling to disabling, and its
 * outcome is reported only when the screen is disabled.
 */
#include "social/feed/FeedScreens.h"

#include "social/frame/SocialNavigator.h"
#include "social/store/FeedStore.h"

namespace zorvik {

FeedScreen::FeedScreen(SocialServices& services, FeedDataType type, QObject* parent)
    : SocialScreen(services.scheduler, parent), loader(services, type, this) {
    RefreshFeed.onClick([this, &services, type] {
        if (type == FeedDataType::Friend)
            services.feed.ClearUnreadFriendsFeed();
        loader.ResetLoader();
    });
}

FeedPopupViewController::FeedPopupViewController(SocialServices& services, QObject* parent)
    : SocialScreen(services.scheduler, parent), navigator_(services.navigator) {}

void FeedPopupViewController::OnDeletePost() {
    // Runs before hiding, since `onDisable` empties `CurrentAction`.
    if (CurrentAction)
        CurrentAction(FeedPopupAction::DELETE);
    HideWindows();
}

void FeedPopupViewController::HideWindows() {
    navigator_.HideFeedPopup();
}

FeedPreviewController::FeedPreviewController(SocialServices& services, QObject* parent)
    : SocialScreen(services.scheduler, parent), navigator_(services.navigator) {}

void FeedPreviewController::DisplayPreview(std::shared_ptr<FeedPreviewRequest> request) {
    CurrentRequest = std::move(request);
    PreviewImage.image = CurrentRequest->PreviewImage;
    CaptionInput.text = CurrentRequest->BodyText;
}

void FeedPreviewController::StartPost() {
    if (!CurrentRequest)
        return;
    // Must be set before the screen is hidden: `onDisable` reports whatever the flag holds by
    // then.
    CurrentRequest->IsSuccess = true;
    CurrentRequest->BodyText = CaptionInput.text;
    navigator_.HideFeedPreview();
}

void FeedPreviewController::CancelPost() {
    navigator_.HideFeedPreview();
}

void FeedPreviewController::onDisable() {
    // The member is emptied first, so nothing the callback starts can find the finished request
    // still here.
    const auto request = std::exchange(CurrentRequest, nullptr);
    PreviewImage.image = QImage();
    request->IsComplete = true;
    if (request->onComplete)
        request->onComplete(request->IsSuccess);
}

} // namespace zorvik
