/*
 * Manages the single picture on the avatar tab, which can be a built-in avatar, a download or a
 * pick from the camera or gallery. Choosing changes the display at once, and a built-in choice is
 * also saved by its index; OnUploadImage later applies whatever picture is displayed. Downloads
 * finish at their own time, so a counter of choices decides whether a late one may still be shown.
 */
#include "lobby/account/AvatarChoice.h"

#include "lobby/account/MediaPicks.h"
#include "platform/media/Pictures.h"
#include "session/PlayerSave.h"
#include "shell/ViewController.h"

namespace zorvik {
namespace {

constexpr int avatarSide = 256;

bool isBuiltIn(int index) {
    return index >= 0 && index < builtInAvatarCount;
}

} // namespace

AvatarChoice::AvatarChoice(Scheduler& scheduler, PlayerSave& session, ViewController& views,
                           MediaPicks& picks, QObject* owner)
    : Component(scheduler, owner), session_(session), views_(views), picks_(picks) {
    for (int i = 0; i < builtInAvatarCount; ++i)
        TickObjects << new Panel(this);
    // The saved index may lie outside the built-in range, in which case the first avatar is shown.
    const int saved = session.save.GetAvatar();
    ChangeAvatarImage.image = builtInAvatar(isBuiltIn(saved) ? saved : 0);

    ChangeAvatarCameraButton.onClick([this] { pick(MediaSource::CameraPicture); });
    ChangeAvatarGalleryButton.onClick([this] { pick(MediaSource::GalleryPicture); });
    ChangeAvatarSaveButton.onClick([this] { OnUploadImage(); });
}

void AvatarChoice::open() {
    const StaticValues& values = session_.values;
    AvatarName.text = values.displayNameinUC.toUpper();
    SetSelection();
    OnceDownloadImage = false;
    DownloadImage(values.avatarPicUrl.isEmpty() ? values.customPicUrl : values.avatarPicUrl);
}

void AvatarChoice::SetSelection() {
    emit clickSound();
    mark(session_.save.GetAvatar());
}

// The comparison is turned round because the panels are shown on the avatars that are not chosen.
// With -1 no index matches, so every panel is shown.
void AvatarChoice::mark(int chosen) {
    for (int i = 0; i < TickObjects.size(); ++i)
        TickObjects[i]->SetActive(i != chosen);
}

// The index is saved before SetSelection, which reads it back from the save to place the mark. An
// index outside the built-in range is still saved but leaves the picture alone.
void AvatarChoice::SetAvatarScreen(int index) {
    session_.save.SaveAvatarScreen(index);
    session_.save.SavePic({});
    SetSelection();
    if (isBuiltIn(index))
        choose(builtInAvatar(index));
}

void AvatarChoice::pick(MediaSource source) {
    picks_.askForReadPermission();
    picks_.pickPicture(source, avatarSide, guard([this](const QImage& picture, const QString& path) {
                           if (picture.isNull())
                               session_.messages.ShowErrorMessage("Couldn't load texture from " + path);
                           else
                               choose(picture);
                           // A picture of one's own is none of the built-in avatars.
                           if (!picture.isNull())
                               mark(-1);
                       }));
}

void AvatarChoice::choose(const QImage& picture) {
    ++choices_;
    ChangeAvatarImage.image = picture;
}

void AvatarChoice::CallOnceInFrame(const QString& address) {
    if (!OnceDownloadImage)
        DownloadImage(address);
}

void AvatarChoice::DownloadImage(const QString& address) {
    if (address.isEmpty())
        return;
    // Set before the check below, so CallOnceInFrame does not keep retrying an address that does
    // not start with http.
    OnceDownloadImage = true;
    if (!address.startsWith("http"))
        return;
    // The count is captured at the request. If it was 2 and the user picks a picture meanwhile, it
    // is 3 when the reply comes, and the download is dropped.
    session_.rest.downloadPicture(address, guard([this, choicesBefore = choices_](const QImage& picture) {
                                      // A failed download clears the flag again, which lets
                                      // CallOnceInFrame make another attempt.
                                      OnceDownloadImage = !picture.isNull();
                                      // The old picture must not displace one that was chosen meanwhile.
                                      if (!picture.isNull() && choices_ == choicesBefore)
                                          ChangeAvatarImage.image = picture;
                                  }));
}

void AvatarChoice::OnUploadImage() {
    if (!ChangeAvatarImage.empty())
        session_.user.applyAvatar(jpegBase64(ChangeAvatarImage.image, 100));
    // Without an address there is nothing to send, so this returns before the loading screen is
    // shown; only the reply hides that screen.
    if (session_.values.avatarPicUrl.isEmpty())
        return;
    views_.ShowLoading();
    session_.account.UpdateAvatarAPICall(
        session_.newID(), session_.values.avatarPicUrl,
        guard([this](const ServerUserDetailsResponse& reply) { OnUploadImageResponse(reply); }));
}

void AvatarChoice::OnUploadImageResponse(const ServerUserDetailsResponse& reply) {
    views_.HideLoading();
    if (reply.status.contains("200")) {
        OnceDownloadImage = false;
        session_.messages.ShowErrorMessage("Your avatar is saved");
    } else
        session_.messages.ShowErrorMessage(reply.message);
}

} // namespace zorvik
