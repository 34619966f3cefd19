#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"
#include "social/frame/SocialServices.h"
#include "social/model/Epoch.h"
#include "social/model/Requests.h"

#include <QUrl>

namespace zorvik {

/// Somebody's picture, or a default one; drawn by SocialAvatar.qml, which fits it by its shorter side.
class AvatarViewController : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Picture, AvatarImage)
    /// The default picture that stands in while `AvatarImage` is empty.
    ZORVIK_VALUE(QUrl, placeholder)

public:
    explicit AvatarViewController(SocialServices& services, QObject* parent = nullptr);

    /// Only the answers to the latest load are shown.
    void LoadAvatar(const QString& userId) { GetProfileImage(userId, ImageSize::Size_256); }
    void LoadBigAvatar(const QString& userId) { GetProfileImage(userId, ImageSize::Size_512); }
    void ClearData();
    void DisplayDefaultAvatar();
    void DisplayGroupChatAvatar();
    /// Off, other people's pictures are fetched as bytes and bypass the image service.
    void SetCacheTexture(bool cache) { CacheTexture = cache; }

    const QString& userId() const { return CurrentUserID; }

private:
    void GetProfileImage(const QString& userId, ImageSize size);
    void OnProfileImageUrlGetted(const GetProfileImageCallback& answer);
    void OnProfileImageGetted(const GetProfileImageCallback& answer);
    void showPlaceholder(const QString& resource);

    SocialServices& services_;
    bool CacheTexture = true;
    QString CurrentUserID;
    Epoch load_;
};

} // namespace zorvik
