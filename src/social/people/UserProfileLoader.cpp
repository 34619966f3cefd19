/*
 * Runs a profile page for the signed-in user or for somebody else, fixed at construction by
 * ProfileType. Opening it settles CurrentUserID, then asks for name, picture, friends and wall,
 * whose answers may come in any order. A new avatar takes its own path: pick a file, upload its
 * sizes in a routine, then reload the picture and post the update.
 */
#include "social/people/UserProfileLoader.h"

#include "platform/media/Pictures.h"
#include "shell/ProfileController.h"
#include "shell/ViewController.h"
#include "social/feed/PostGeometry.h"
#include "social/frame/SocialNavigator.h"
#include "social/images/ImageService.h"
#include "social/people/UserViewController.h"
#include "social/store/UserStore.h"

namespace zorvik {

namespace {

constexpr int friendSlots = 6;
constexpr ImageSize ProfileImageSize = ImageSize::Size_512;

} // namespace

UserProfileLoader::UserProfileLoader(SocialServices& services, ProfileType type, QObject* parent)
    : SocialScreen(services.scheduler, parent), ProfileImage(services, this),
      wall(services, type == ProfileType::My ? FeedDataType::Profile : FeedDataType::User, this),
      FeedUploader(services, wall, this), services_(services), CurrentProfileType(type),
      uploads_(services.scheduler) {
    // The slots are made once, as the list is a CONSTANT property; visits refill them instead of
    // replacing them.
    for (int i = 0; i < friendSlots; ++i)
        FriendsAvatarObjects << new AvatarViewController(services, this);
    AddToFriendBtn.onClick([this] { AddToFriend(); });
    SendMessageBtn.onClick([this] { ShowMessagesWithUser(); });
}

void UserProfileLoader::onEnable(const Route& route) {
    UserNameLabel.text = QString();
    if (mine())
        LoadMyInfo();
    else
        LoadUserInfo(route.userId);
    // This and the wall read CurrentUserID, so they must follow the branch above, which sets it.
    loadFriends();
    wall.LoadUserContent(CurrentUserID);
}

void UserProfileLoader::onDisable() {
    wall.close();
    AvatarMenu.SetActive(false);
    FeedUploader.PostInput.text = QString();
}

void UserProfileLoader::LoadMyInfo() {
    CurrentUserID = services_.profile.userId();
    // One's own picture is fetched again only if the last attempt did not finish well; somebody
    // else's is requested on each visit.
    if (!services_.profile.PROFILE_IMAGE_LOADED)
        requestAvatar();
    services_.profile.GetUserFullName(
        forThisVisit([this](const QString& name) { UserNameLabel.text = name; }));
}

void UserProfileLoader::LoadUserInfo(const QString& userId) {
    CurrentUserID = userId;
    requestAvatar();
    // Clears the previous person's relation and buttons while the answer is on its way.
    showRelation(std::nullopt);
    services_.friends.relationTo(userId,
                                 forThisVisit([this](const auto& relation) { showRelation(relation); }));
    services_.users.GetUserFullName(userId,
                                    forThisVisit([this](const QString& name) { UserNameLabel.text = name; }));
}

void UserProfileLoader::showRelation(std::optional<Relation> relation) {
    RelationLabel.text = describe(relation);
    AddToFriendBtn.SetActive(relation == Relation::Stranger);
    SendMessageBtn.SetActive(relation == Relation::Friend);
    // An unknown relation is not equal to Friend either, so the composer stays blocked until
    // friendship is confirmed. One's own profile does not come through here, and its blocker keeps
    // its hidden start state.
    SendPostBlocker.SetActive(relation != Relation::Friend);
}

void UserProfileLoader::AddToFriend() {
    services_.friends.AddToFriends(CurrentUserID,
                                   forThisVisit([this] { showRelation(Relation::RequestSent); }));
}

void UserProfileLoader::ShowMessagesWithUser() {
    // Hands over a copy, so the id holds even if the navigation reassigns CurrentUserID.
    services_.navigator.ShowMessagingWith(QString(CurrentUserID));
}

void UserProfileLoader::ShowUserFriends() {
    services_.view.HideNavigationGroup();
    services_.navigator.ShowUserFriend(QString(CurrentUserID));
}

void UserProfileLoader::requestAvatar() {
    ProfileImage.DisplayDefaultAvatar();
    // Cleared before asking: if the visit ends first, the answer is dropped, the flag stays false
    // and the next visit asks again.
    if (mine())
        services_.profile.PROFILE_IMAGE_LOADED = false;
    services_.users.GetProfileImage(
        {CurrentUserID, ProfileImageSize}, forThisVisit([this](const GetProfileImageCallback& answer) {
            ProfileImage.AvatarImage.image = ImageService::GetTexture(answer.ImageBytes);
            if (mine())
                services_.profile.PROFILE_IMAGE_LOADED = answer.IsSuccess;
        }));
}

void UserProfileLoader::loadFriends() {
    FriendsCountLabel.text = QString();
    friendsShown = 0;
    const auto showStrip = forThisVisit([this](const UsersCallback& answer) {
        // Cuts the answer to the slots there are: eight people fill six, two fill two.
        friendsShown = std::min(int(answer.users.size()), friendSlots);
        for (int i = 0; i < friendsShown; ++i)
            static_cast<AvatarViewController*>(FriendsAvatarObjects[i])->LoadAvatar(answer.users[i].UserID);
    });
    // End index 6 and no anchor make limit() six. The strip therefore can't tell the total, which
    // is asked for separately below.
    services_.friends.GetFriendsAt({{0, friendSlots, true}, showStrip, CurrentUserID});
    services_.friends.GetUserFriendsCount(CurrentUserID, forThisVisit([this](const QString& count) {
                                              FriendsCountLabel.text = "Friends (" + count + ")";
                                          }));
}

void UserProfileLoader::pickAvatar(MediaSource source) {
    AvatarMenu.SetActive(false);
    // The answer is tied to this object and not to the visit, so leaving the page does not discard
    // the choice. An empty path starts no upload.
    services_.device.pickMedia(source, "", guard([this](const QString& path) {
                                   if (!path.isEmpty())
                                       uploads_.start(uploadAvatar(path));
                               }));
}

// Takes the path by value, because a reference parameter could dangle once the coroutine is
// suspended.
Routine UserProfileLoader::uploadAvatar(QString path) {
    services_.view.ShowLoading();
    co_await nextFrame(); // lets the loading screen appear
    const Answer<bool> answer;
    services_.users.UploadAvatarSizes(loadPicture(path), SizesToUpload, answer.callback());
    const bool stored = co_await answer;
    // Comes before the check, so the loading screen goes away on failure as well as success.
    services_.view.HideLoading();
    if (!stored)
        co_return services_.view.ShowPopupMSG(MessageCode::FailedUploadImage);
    // Reached only when the upload succeeded, so a failed one leaves both picture and wall as they
    // were.
    requestAvatar();
    FeedUploader.PostProfileUpdate(path);
}

} // namespace zorvik
