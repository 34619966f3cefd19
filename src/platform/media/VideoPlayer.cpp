/*
 * Feeds a file through a QMediaPlayer into a sink and hands the frames on as images. Each `open`
 * builds a new pipeline and `close` destroys it whole, so nothing carries over between files.
 * `prepared_` and `playing_` are true only while a pipeline exists, which lets `play` and `pause`
 * use it without a null check.
 */
#include "platform/media/VideoPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace zorvik {

struct VideoPlayer::Pipeline {
    // Members are destroyed in reverse order: the inbox first, then the player, and only then the
    // speaker and sink it points to.
    QVideoSink sink;
    std::optional<QAudioOutput> speaker;
    QMediaPlayer player;
    // Receives the queued signals, so that those still on their way end with the pipeline.
    QObject inbox;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::open(const QString& path, Sound sound) {
    close();
    pipeline_ = std::make_unique<Pipeline>();
    QMediaPlayer& player = pipeline_->player;
    const QObject* inbox = &pipeline_->inbox;
    player.setVideoSink(&pipeline_->sink);
    if (sound == Sound::On && !QMediaDevices::audioOutputs().isEmpty())
        player.setAudioOutput(&pipeline_->speaker.emplace());
    // Queued, so that whoever hears of it may close the player.
    connect(
        &player, &QMediaPlayer::mediaStatusChanged, inbox, [this](int status) { onStatus(status); },
        Qt::QueuedConnection);
    connect(
        &player, &QMediaPlayer::errorOccurred, inbox, [this] { fail(); }, Qt::QueuedConnection);
    connect(
        &pipeline_->sink, &QVideoSink::videoFrameChanged, inbox,
        [this](const QVideoFrame& frame) { onFrame(frame); }, Qt::QueuedConnection);
    // Comes last, so that the connections are in place before loading can report anything.
    player.setSource(QUrl::fromLocalFile(path));
}

void VideoPlayer::close() {
    prepared_ = playing_ = false;
    pipeline_.reset();
}

void VideoPlayer::play() {
    if (!prepared_)
        return;
    playing_ = true;
    pipeline_->player.play();
}

void VideoPlayer::pause() {
    // A second pause, or one after the end, does nothing.
    if (std::exchange(playing_, false))
        pipeline_->player.pause();
}

void VideoPlayer::onStatus(int status) {
    if (status == QMediaPlayer::InvalidMedia) {
        fail();
    } else if (status == QMediaPlayer::EndOfMedia) {
        // Cleared before the signal, so that a listener may call `play` to loop and keep the flag
        // it sets.
        playing_ = false;
        emit finished();
    } else if (status == QMediaPlayer::LoadedMedia && !std::exchange(prepared_, true)) {
        emit prepared();
    }
}

void VideoPlayer::onFrame(const QVideoFrame& frame) {
    // Frames that arrive while not playing are dropped before the cost of converting them.
    const QImage picture = playing_ ? frame.toImage() : QImage();
    if (picture.isNull())
        return;
    // A phone stores the picture as its sensor lies, and notes the turn that makes it upright.
    const int turn = pipeline_->player.metaData()[QMediaMetaData::Orientation].toInt();
    // A frame with a rotation of its own is left as it is; turning it by the metadata too would
    // turn it twice.
    const bool turned = frame.rotationAngle() != QVideoFrame::Rotation0;
    emit frameShown(turned || turn == 0 ? picture : picture.transformed(QTransform().rotate(turn)));
}

void VideoPlayer::fail() {
    // Closed before the signal, so that a listener may open another file at once.
    close();
    emit failed();
}

} // namespace zorvik
