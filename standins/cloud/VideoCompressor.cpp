/*
 * Runs ffmpeg on one video at a time. The front of the queue is the job in progress, and finish()
 * ends it, starts the next and hands over the result, which is empty on failure.
 */
#include "standins/cloud/VideoCompressor.h"

#include <QFile>

namespace zorvik::standin {

VideoCompressor::VideoCompressor() {
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    connect(&process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        finish(status == QProcess::NormalExit && code == 0);
    });
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A process that fails to start sends no finished signal. Other errors, such as a crash,
        // are followed by one and would end the job twice.
        if (error == QProcess::FailedToStart)
            finish(false);
    });
}

VideoCompressor::~VideoCompressor() {
    // Disconnected first, so that the kill does not reach finish() during destruction.
    process_.disconnect(this);
    process_.kill();
    process_.waitForFinished();
}

void VideoCompressor::compress(const QString& file, Done done) {
    jobs_.push_back({file, std::move(done)});
    if (jobs_.size() == 1)
        startNext();
}

void VideoCompressor::startNext() {
    scratch_.emplace();
    // Only plain containers: a playlist posing as a video would have ffmpeg read other files.
    const QString input = "-nostdin -timelimit 600 -protocol_whitelist file -format_whitelist "
                          "mov,matroska,avi,ogg,mpeg,mpegts,flv -i";
    const QString output = "-map 0:v:0 -map 0:a:0? -map_metadata -1 -vf "
                           "scale='min(720,iw)':'min(720,ih)':force_original_aspect_ratio=decrease:"
                           "force_divisible_by=2 -c:v libx264 -preset veryfast -crf 28 -pix_fmt yuv420p "
                           "-c:a aac -b:a 96k -movflags +faststart";
    process_.start("ffmpeg", input.split(' ') << "file:" + jobs_.front().file << output.split(' ')
                                              << scratch_->filePath("out.mp4"));
}

void VideoCompressor::finish(bool success) {
    QFile file(scratch_->filePath("out.mp4"));
    const QByteArray video = success && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const Done done = std::move(jobs_.front().done);
    jobs_.pop_front();
    scratch_.reset();
    // The next job starts before the callback runs, so a compress() call from there finds the
    // queue settled and does not start a second process.
    if (busy())
        startNext();
    done(video);
}

} // namespace zorvik::standin
