#pragma once

#include "social/feed/FeedDadaUoloader.h"
#include "social/feed/FeedsDataLoader.h"
#include "social/frame/SocialScreen.h"
#include "social/images/AvatarViewController.h"
#include "social/store/FriendStore.h"

namespace zorvik {

enum class ProfileType { My = 0, Another = 1 };

/// A profile, the signed-in user's or somebody else's: picture, name, friends, and the wall with its
/// composer.
class UserProfileLoader : public SocialScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool mine READ mine CONSTANT)
    Q_PROPERTY(QList<QObject*> FriendsAvatarObjects MEMBER FriendsAvatarObjects CONSTANT)
    ZORVIK_MEMBER(zorvik::AvatarViewController, ProfileImage)
    ZORVIK_CONTROL(Label, UserNameLabel)
    ZORVIK_CONTROL(Label, RelationLabel)
    ZORVIK_CONTROL(Label, FriendsCountLabel)
    ZORVIK_CONTROL(Button, AddToFriendBtn, "Add friend", Shown::No)
    ZORVIK_CONTROL(Button, SendMessageBtn, "Message", Shown::No)
    /// Takes the composer's place on the wall of anybody but a friend.
    ZORVIK_CONTROL(Panel, SendPostBlocker, Shown::No)
    /// The choice between gallery and camera for a new avatar.
    ZORVIK_CONTROL(Panel, AvatarMenu, Shown::No)
    /// How many of `FriendsAvatarObjects` are in use.
    ZORVIK_VALUE(int, friendsShown)
    ZORVIK_MEMBER(zorvik::FeedsDataLoader, wall)
    ZORVIK_MEMBER(zorvik::FeedDadaUoloader, FeedUploader)

public:
    UserProfileLoader(SocialServices& services, ProfileType type, QObject* parent);

    /// Each is made from the one before, so the largest comes first.
    QList<ImageSize> SizesToUpload{ImageSize::Size_512, ImageSize::Size_256};
    QList<QObject*> FriendsAvatarObjects;

    bool mine() const { return CurrentProfileType == ProfileType::My; }

    Q_INVOKABLE void showAvatarMenu(bool shown) { AvatarMenu.SetActive(shown && mine()); }
    Q_INVOKABLE void SelectPhotoFromGallery() { pickAvatar(MediaSource::GalleryPicture); }
    Q_INVOKABLE void SelectPhotoFromCamera() { pickAvatar(MediaSource::CameraPicture); }
    Q_INVOKABLE void ShowUserFriends();

protected:
    void onEnable(const Route& route) override;
    void onDisable() override;

private:
    void LoadMyInfo();
    void LoadUserInfo(const QString& userId);
    void showRelation(std::optional<Relation> relation);
    void AddToFriend();
    void ShowMessagesWithUser();
    void requestAvatar();
    void loadFriends();
    void pickAvatar(MediaSource source);
    Routine uploadAvatar(QString path);

    SocialServices& services_;
    const ProfileType CurrentProfileType;
    QString CurrentUserID;
    Component uploads_; // outlives the visit, as the loading screen does
};

} // namespace zorvik
