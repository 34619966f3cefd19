#pragma once

#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

#include <deque>
#include <functional>

namespace zorvik::standin {

// Turns uploads into small H.264 files with the ffmpeg program, one at a time and without blocking.
class VideoCompressor : public QObject {
public:
    // Gets the new file, or no bytes when the upload is not a video.
    using Done = std::function<void(const QByteArray& video)>;

    VideoCompressor();
    ~VideoCompressor() override;

    void compress(const QString& file, Done done);
    bool busy() const { return !jobs_.empty(); }

private:
    struct Job {
        QString file;
        Done done;
    };

    void startNext();
    void finish(bool success);

    std::optional<QTemporaryDir> scratch_;
    QProcess process_;
    std::deque<Job> jobs_;
};

} // namespace zorvik::standin
