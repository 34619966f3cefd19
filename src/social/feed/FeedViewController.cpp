/*
 * Fills one pooled feed row from a post and handles the clicks on it. `LoadMedia` sets the texts
 * at once, then starts the slower parts: author, like state, live counters and the picture or
 * video, which arrive through callbacks bound to the current record. `LoadedFeed` is the shared
 * state that the click handlers and the loading steps read, and `clear` empties it when the row is
 * given up.
 */
#include "social/feed/FeedViewController.h"

#include "platform/engine/Log.h"
#include "platform/net/Http.h"
#include "shell/AppSettings.h"
#include "shell/ProfileController.h"
#include "shell/ViewController.h"
#include "social/feed/PostGeometry.h"
#include "social/frame/SocialNavigator.h"
#include "social/images/ImageService.h"
#include "social/model/Layout.h"
#include "social/store/FeedStore.h"
#include "social/store/UserStore.h"

namespace zorvik {

namespace {

// Keeps a hostile post from stalling the layout.
constexpr qsizetype maxShownText = 4000;

} // namespace

FeedViewController::FeedViewController(SocialServices& services)
    : ScrollViewItem(services.scheduler), AvatarView(services, this), video(services, this),
      services_(services) {}

void FeedViewController::LoadMedia(const Feed& feed) {
    LoadedFeed = feed;
    DateBody.text = feed.DateCreated;
    TextBody.text = feed.BodyTXT.left(maxShownText);
    mediaRatio = mediaHeightRatio(feed.MediaWidth, feed.MeidaHeight);
    LoadUserData();
    readLikeState();
    likes_.follow(services_.cloud, FeedStore::GetPostLikesCountReferense(feed.Key));
    comments_.follow(services_.cloud, paths::comments(feed.Key).count());
    // A text post takes neither branch, so both media areas stay as `clear` left them.
    if (feed.Type == FeedType::Image) {
        LoadGraphic(ImageBody);
    } else if (feed.Type == FeedType::Video) {
        // The still frame goes into the video's own picture, which the player's frames later
        // replace.
        LoadGraphic(video.VideoBody);
        video.LoadVideo(feed);
    }
}

void FeedViewController::clear() {
    LoadedFeed = {};
    likes_.stop();
    comments_.stop();
    video.clear();
    AvatarView.ClearData();
    // What arrives late is emptied here, so the next post does not briefly show the previous
    // author or picture. Date and text need no reset, because `LoadMedia` overwrites them at once.
    ProfileUseeNameLabel.text = QString();
    ImageBody.image = QImage();
    ImageBody.broken = false;
    ImageBody.SetActive(false);
    IsPostLiked = CanLikePost = false;
}

bool FeedViewController::IsMine() const {
    return services_.profile.IsMine(LoadedFeed.OwnerID);
}

void FeedViewController::LoadUserData() {
    AvatarView.LoadAvatar(LoadedFeed.OwnerID);
    const auto showName = forThisRecord([this](const QString& name) { ProfileUseeNameLabel.text = name; });
    if (IsMine())
        services_.profile.GetUserFullName(showName);
    else
        services_.users.GetUserFullName(LoadedFeed.OwnerID, showName);
}

void FeedViewController::LoadGraphic(Picture& body) {
    body.SetActive(true);
    // Without an address the area stays visible and empty, but is not marked broken.
    if (LoadedFeed.ImageURL.isEmpty())
        return;
    // The address comes with the post, so one that is not a cloud file is marked broken and never
    // requested.
    if (!services_.settings.IsCloudFile(LoadedFeed.ImageURL)) {
        body.broken = true;
        return;
    }
    services_.http.send({.address = LoadedFeed.ImageURL},
                        forThisRecord([this, &body](const HttpResponse& reply) {
                            if (!reply.ok())
                                services_.log.error(reply.errorText());
                            if (!body.empty()) // a video may be playing already
                                return;
                            body.image = reply.ok() ? ImageService::GetTexture(reply.body) : QImage();
                            // A failed request has just set an empty image, so it ends up marked
                            // broken as well.
                            body.broken = body.empty();
                        }));
}

void FeedViewController::readLikeState() {
    // Clicks on the like button are ignored until the answer arrives, because before that it is
    // unknown whether a click should add or remove the like.
    CanLikePost = false;
    services_.feed.IsLikedPost(LoadedFeed.Key, forThisRecord([this](bool liked) {
                                   CanLikePost = true;
                                   IsPostLiked = liked;
                               }));
}

void FeedViewController::ClickLike() {
    if (!CanLikePost)
        return;
    // The shown state is not flipped here. It is read again after a successful write, and a failed
    // write leaves it as it was.
    const auto done = forThisRecord([this](bool written) {
        if (written)
            readLikeState();
    });
    if (IsPostLiked)
        services_.feed.UnLikPost(LoadedFeed.Key, done);
    else
        services_.feed.LikPost(LoadedFeed.Key, done);
}

void FeedViewController::ClickComments() {
    // Passes a copy, so the argument does not refer into `LoadedFeed`, which `clear` replaces.
    services_.navigator.ShowPostComments(QString(LoadedFeed.Key));
}

void FeedViewController::ShowUserProfile() {
    if (IsMine())
        return;
    services_.view.HideNavigationGroup();
    services_.navigator.ShowAnotherUserProfile(QString(LoadedFeed.OwnerID));
}

void FeedViewController::ShowAdditionalMenu() {
    services_.navigator.ShowFeedPopup(forThisRecord([this](FeedPopupAction action) {
        if (action == FeedPopupAction::DELETE)
            removePost();
    }));
}

void FeedViewController::removePost() {
    // Ownership is checked when deletion is chosen, not when the menu opens, so the menu can be
    // opened on anybody's post. After a removal the signal makes the loader reload its list.
    if (IsMine())
        services_.feed.RemovePost(LoadedFeed.Key, guard([this] { emit postRemoved(); }));
    else
        services_.view.ShowPopupMSG(MessageCode::DeleteFeedOwnerError);
}

} // namespace zorvik
