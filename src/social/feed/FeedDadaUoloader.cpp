/*
 * Carries a post from a picked file or typed text to the wall. UploadFile builds a Draft and
 * starts GetFile, a coroutine that loads the picture, shows the preview, uploads the media and
 * publishes, in that order. The steps share the Draft by reference and report trouble through its
 * failed flag, which makes GetFile skip the rest. endWith closes the attempt with a message; a
 * preview that is not confirmed ends without one.
 */
#include "social/feed/FeedDadaUoloader.h"

#include "platform/engine/Random.h"
#include "platform/media/Pictures.h"
#include "platform/media/VideoPlayer.h"
#include "shell/DeviceController.h"
#include "shell/ProfileController.h"
#include "shell/Utils.h"
#include "shell/ViewController.h"
#include "social/feed/FeedsDataLoader.h"
#include "social/feed/PostGeometry.h"
#include "social/frame/SocialNavigator.h"
#include "social/model/Layout.h"
#include "social/store/FeedStore.h"

#include <QFileInfo>

namespace zorvik {

namespace {

// Seconds to wait for the wanted frame before grabFrame goes on with what it has.
constexpr double decodingPatience = 20;
// The very first frames are often black.
constexpr int previewFrame = 2;

} // namespace

FeedDadaUoloader::FeedDadaUoloader(SocialServices& services, FeedsDataLoader& wall, QObject* parent)
    : Component(services.scheduler, parent), services_(services), feedDadaLoader(wall) {
    PostBtn.interactable = false;
    PostBtn.onClick([this] { PostSimpleText(); });
    connect(&PostInput, &Input::textChanged, this,
            [this] { PostBtn.interactable = !PostInput.text().trimmed().isEmpty(); });
}

void FeedDadaUoloader::pick(MediaSource source, FeedType type) {
    services_.device.pickMedia(source, "", guard([this, type](const QString& path) {
                                   if (!path.isEmpty())
                                       UploadFile(type, path, true);
                               }));
}

// The shift rounds down to whole megabytes: with a limit of 50, a file of 50.9 passes and one of
// 51 does not.
bool FeedDadaUoloader::CheckVideoSize(qint64 bytes) const {
    return bytes >> 20 <= services_.settings.MaxUploadVideoSizeMB;
}

void FeedDadaUoloader::UploadFile(FeedType type, const QString& path, bool showPreview) {
    if (type == FeedType::Video && !CheckVideoSize(QFileInfo(path).size()))
        return endWith(MessageCode::MaxVideoSize);
    const QString name = services_.random.guid();
    Draft draft{.path = path, .fileName = name + '.' + Utils::GetFileExtension(path)};
    draft.feed.Type = type;
    draft.feed.OwnerID = services_.profile.userId();
    // The wall's owner is read now, so the post goes there even if another wall is shown when the
    // upload ends.
    draft.feed.ToUserID = feedDadaLoader.GetUserID();
    draft.feed.BodyTXT = showPreview ? PostInput.text() : QString();
    draft.feed.VideoFileName = type == FeedType::Video ? name : QString();
    services_.view.ShowLoading();
    start(GetFile(draft, showPreview));
}

// Takes the draft by value, because the coroutine outlives the caller's local. The helpers can
// take it by reference, since this frame stays alive while it awaits them.
Routine FeedDadaUoloader::GetFile(Draft draft, bool showPreview) {
    const bool hasMedia = draft.feed.Type != FeedType::Text;
    if (hasMedia) {
        co_await nextFrame(); // lets the loading screen appear
        if (draft.feed.Type == FeedType::Video)
            co_await grabFrame(draft);
        else
            draft.picture = loadPicture(draft.path);
        draft.picture = ResizeTexture(draft.picture, services_.settings.MaxAllowFeedImageQuality);
        draft.failed = draft.picture.isNull();
    }
    if (hasMedia && showPreview && !draft.failed) {
        services_.view.HideLoading();
        const Answer<bool> confirmed;
        // Shared, because the preview's answer comes back in IsSuccess and BodyText, and both are
        // read after the wait.
        const auto request = std::make_shared<FeedPreviewRequest>();
        *request = {.PreviewImage = draft.picture,
                    .BodyText = draft.feed.BodyTXT,
                    .onComplete = confirmed.callback()};
        services_.navigator.ShowFeedPreview(request);
        // If the navigator is not open after the call, the routine stops here instead of waiting
        // for an answer.
        if (!services_.navigator.isOpen())
            co_return;
        co_await confirmed;
        if (!request->IsSuccess)
            co_return;
        draft.feed.BodyTXT = request->BodyText;
        services_.view.ShowLoading();
    }
    if (hasMedia && !draft.failed)
        co_await uploadMedia(draft);
    if (!draft.failed)
        co_await publish(draft);
    if (draft.failed)
        co_return endWith(MessageCode::FailedUploadFeed);
    // Reached only on success, so a failed post leaves its text in the input. Without showPreview
    // the input was not read and is not cleared.
    if (showPreview)
        PostInput.text = QString();
    endWith(MessageCode::SuccessPost);
    feedDadaLoader.ResetLoader();
}

// Leaves the picture null when the file does not decode.
Routine FeedDadaUoloader::grabFrame(Draft& draft) {
    const Answer<bool> ended;
    // Told through the scheduler, because the player must not be destroyed inside its own signal.
    const auto end = [this, tell = ended.callback()] { after(0, [tell] { tell(true); }); };
    int frames = 0;
    VideoPlayer VPlayer;
    connect(&VPlayer, &VideoPlayer::prepared, &VPlayer, &VideoPlayer::play);
    connect(&VPlayer, &VideoPlayer::failed, end);
    connect(&VPlayer, &VideoPlayer::finished, end);
    connect(&VPlayer, &VideoPlayer::frameShown, [&](const QImage& frame) {
        draft.picture = frame;
        // The post-increment makes this true on the third frame shown, when frames is 2. A shorter
        // clip ends through finished, with its last shown frame in draft.picture.
        if (frames++ == previewFrame) {
            VPlayer.pause();
            end();
        }
    });
    Task deadline = after(decodingPatience, end);
    VPlayer.open(draft.path, VideoPlayer::Sound::Off);
    co_await ended;
    deadline.cancel();
}

Routine FeedDadaUoloader::uploadMedia(Draft& draft) {
    QList<FileUploadRequset> files{
        {encodeJpeg(draft.picture, services_.settings.UploadImageQuality), FeedType::Image, draft.fileName}};
    if (draft.feed.Type == FeedType::Video) {
        QFile video(draft.path);
        draft.failed = !video.open(QIODevice::ReadOnly);
        // The video goes first and takes draft.fileName, which publish needs for the compression;
        // the picture gets a name of its own.
        files.first().FileName = services_.random.guid() + ".jpg";
        files.prepend({draft.failed ? QByteArray() : video.readAll(), FeedType::Video, draft.fileName});
    }
    for (qsizetype i = 0; i < files.size() && !draft.failed; ++i) {
        const Answer<FileUploadCallback> answer;
        services_.feed.UploadFile(files[i], answer.callback());
        const FileUploadCallback uploaded = co_await answer;
        draft.failed = !uploaded.IsSuccess;
        draft.feed.ImageURL = uploaded.DownloadUrl; // the picture goes last
    }
    // For a video this is the size of the grabbed frame after resizing, not that of the file.
    draft.feed.MediaWidth = draft.picture.width();
    draft.feed.MeidaHeight = draft.picture.height();
}

Routine FeedDadaUoloader::publish(Draft& draft) {
    Feed& feed = draft.feed;
    feed.BodyTXT = feed.BodyTXT.trimmed();
    feed.DateCreated = services_.deviceController.GetSystemDate();
    const Answer<FeedUploadCallback> answer;
    services_.feed.AddNewPost(feed, answer.callback());
    const FeedUploadCallback stored = co_await answer;
    draft.failed = !stored.IsSuccess;
    // Started only for a stored post, since the target path contains its key. The routine does not
    // wait for the result.
    if (feed.Type == FeedType::Video && !draft.failed)
        services_.feed.UploadAndCompressVideo(AppSettings::FeedUploadVideoPath + draft.fileName,
                                              paths::post(feed.Key).child("VideoURL").path());
}

void FeedDadaUoloader::endWith(MessageCode code) {
    services_.view.HideLoading();
    services_.view.ShowPopupMSG(code);
}

} // namespace zorvik
