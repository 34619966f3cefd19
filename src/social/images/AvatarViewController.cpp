/*
 * Shows a default picture at once and replaces it when the wanted one arrives. A load asks the
 * user store either for an address, which the image service turns into a picture, or for the
 * bytes, which are decoded here. Each load starts by advancing `load_`, so answers wrapped for an
 * earlier one are dropped.
 */
#include "social/images/AvatarViewController.h"

#include "shell/AppSettings.h"
#include "shell/ProfileController.h"
#include "social/images/ImageService.h"
#include "social/store/UserStore.h"

namespace zorvik {

AvatarViewController::AvatarViewController(SocialServices& services, QObject* parent)
    : Component(services.scheduler, parent), services_(services) {
    DisplayDefaultAvatar();
}

void AvatarViewController::ClearData() {
    CurrentUserID.clear();
    DisplayDefaultAvatar();
}

void AvatarViewController::DisplayDefaultAvatar() {
    showPlaceholder(services_.settings.DefaultAvatarTexture);
}

void AvatarViewController::DisplayGroupChatAvatar() {
    showPlaceholder(services_.settings.DefaultGroupChatTexture);
}

void AvatarViewController::showPlaceholder(const QString& resource) {
    // Every way back to a default picture passes here, so each also drops the answers under way.
    load_.next();
    AvatarImage.image = QImage();
    // The resource path ":/a.png" becomes "qrc:/a.png"; other paths are taken as local files.
    placeholder = resource.startsWith(':') ? QUrl("qrc" + resource) : QUrl::fromLocalFile(resource);
}

void AvatarViewController::GetProfileImage(const QString& userId, ImageSize size) {
    ClearData();
    CurrentUserID = userId;
    // The signed-in user's own picture goes by address even with `CacheTexture` off.
    if (CacheTexture || services_.profile.IsMine(userId)) {
        services_.users.GetProfileImageUrl(
            {userId, size},
            load_.wrap([this](const GetProfileImageCallback& answer) { OnProfileImageUrlGetted(answer); }));
    } else {
        services_.users.GetProfileImage(
            {userId, size},
            load_.wrap([this](const GetProfileImageCallback& answer) { OnProfileImageGetted(answer); }));
    }
}

void AvatarViewController::OnProfileImageUrlGetted(const GetProfileImageCallback& answer) {
    // After a failure, or for an address outside the cloud, the default picture stays.
    if (answer.IsSuccess && services_.settings.IsCloudFile(answer.DownloadUrl)) {
        services_.images.DownloadOrLoadTexture(
            answer.DownloadUrl, load_.wrap([this](const QImage& texture) { AvatarImage.image = texture; }));
    }
}

void AvatarViewController::OnProfileImageGetted(const GetProfileImageCallback& answer) {
    if (answer.IsSuccess)
        AvatarImage.image = ImageService::GetTexture(answer.ImageBytes);
}

} // namespace zorvik
