#pragma once

#include <QImage>
#include <QObject>

#include <memory>

class QVideoFrame;

namespace zorvik {

/// Plays a video file as a stream of upright pictures, which any renderer can draw. It runs in real time, and
/// costs nothing until a file is opened.
class VideoPlayer : public QObject {
    Q_OBJECT

public:
    enum class Sound { Off, On };

    VideoPlayer();
    ~VideoPlayer() override;

    /// `prepared` or `failed` follows, never inside the call.
    void open(const QString& path, Sound sound);
    void close();
    bool isPrepared() const { return prepared_; }

    /// After the end, it starts again from the first frame.
    void play();
    void pause();
    bool isPlaying() const { return playing_; }

signals:
    void prepared();
    void failed();
    /// Only while playing.
    void frameShown(const QImage& picture);
    void finished();

private:
    struct Pipeline;

    void onStatus(int status);
    void onFrame(const QVideoFrame& frame);
    void fail();

    std::unique_ptr<Pipeline> pipeline_;
    bool prepared_ = false;
    bool playing_ = false;
};

} // namespace zorvik
