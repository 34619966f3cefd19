/*
 * Finds a post's video address, downloads the file to a temporary one and plays it from there.
 * `LoadVideo` leads through `useAddress` to `prepare`, and the player's signals then end the
 * preparation. An empty address means waiting for the post's record to receive one. All changes
 * between playing and paused go through `setPlaying`, which also keeps the play button and the
 * visibility check in step.
 */
#include "social/feed/PostVideo.h"

#include "platform/net/Http.h"
#include "shell/AppSettings.h"
#include "shell/ViewController.h"
#include "social/feed/PostGeometry.h"
#include "social/model/Layout.h"
#include "social/store/FeedStore.h"

namespace zorvik {

PostVideo::PostVideo(SocialServices& services, QObject* parent)
    : Component(services.scheduler, parent), services_(services) {
    connect(&VPlayer, &VideoPlayer::frameShown, this,
            [this](const QImage& frame) { VideoBody.image = frame; });
    // All three signals leave the video paused and no longer preparing. The play button then
    // appears only if the player has a prepared video.
    for (const auto signal : {&VideoPlayer::prepared, &VideoPlayer::finished, &VideoPlayer::failed}) {
        connect(&VPlayer, signal, this, [this] {
            preparing_ = false;
            setPlaying(false);
        });
    }
}

void PostVideo::LoadVideo(const Feed& feed) {
    feed_ = feed;
    VideoBody.SetActive(true);
    if (services_.settings.UseOriginVideoFile)
        useAddress(feed.VideoURL);
    else
        findAddress();
}

void PostVideo::findAddress() {
    services_.feed.GetFeedVideoFileUrl(feed_.VideoFileName,
                                       post_.wrap([this](const QString& address) { useAddress(address); }));
}

void PostVideo::useAddress(const QString& address) {
    // An empty address passes this check, because it means not ready yet rather than broken.
    if (!address.isEmpty() && !services_.settings.IsCloudFile(address)) {
        VideoBody.broken = true;
        return;
    }
    address_ = address;
    if (!address.isEmpty())
        return prepare();
    // A new post is shown before its video has been compressed.
    compression_ =
        services_.cloud.onValue(paths::post(feed_.Key).child("VideoURL"), [this](const CloudResult& event) {
            // Only the first address is taken; later events find `address_` filled and change
            // nothing.
            if (!event.text().isEmpty() && address_.isEmpty())
                useAddress(event.text());
        });
}

void PostVideo::prepare() {
    // A click during a download or while the player is opening the file does not start a second
    // one.
    if (std::exchange(preparing_, true))
        return;
    services_.http.send({.address = address_, .maxReplyBytes = 64 << 20},
                        post_.wrap([this](const HttpResponse& reply) {
                            file_.emplace();
                            // Any failed step resets the flag, so the next click can try again. On
                            // success it stays set until the player signals.
                            preparing_ = reply.ok() && file_->open() &&
                                         file_->write(reply.body) == reply.body.size() && file_->flush();
                            if (preparing_)
                                VPlayer.open(file_->fileName(), VideoPlayer::Sound::On);
                        }));
}

void PostVideo::clear() {
    post_.next();
    compression_ = {};
    // The player lets go of the file before the next line destroys the temporary file, which also
    // deletes it from disk.
    VPlayer.close();
    file_.reset();
    address_.clear();
    preparing_ = false;
    setPlaying(false);
    VideoBody.image = QImage();
    VideoBody.broken = false;
    VideoBody.SetActive(false);
}

void PostVideo::OnClickVideo() {
    if (VideoBody.broken())
        return;
    if (address_.isEmpty())
        services_.view.ShowPopupMSG(MessageCode::VideoProcessing);
    else if (!VPlayer.isPrepared())
        prepare();
    else
        setPlaying(!playing);
}

void PostVideo::setPlaying(bool on) {
    // Ends the watch of an earlier play before a new one may start, so two never run side by side.
    stopAll();
    playing = on;
    PlayBtn.SetActive(!on && VPlayer.isPrepared());
    if (!on)
        return VPlayer.pause();
    VPlayer.play();
    start(watchPlace());
}

Routine PostVideo::watchPlace() {
    for (;;) {
        // While playing, the view is asked once a second where the video is. Its answer comes in
        // through `setPlace`, which pauses a video that has left the screen.
        co_await seconds(1);
        emit placeWanted();
    }
}

void PostVideo::setPlace(const QRectF& video, const QRectF& screen) {
    if (!IsRectTransformsOverlap(video, screen))
        setPlaying(false);
}

} // namespace zorvik
