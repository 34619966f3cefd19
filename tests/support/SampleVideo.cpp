/*
 * Makes a test video by running ffmpeg twice, first to encode and then to note the rotation, and
 * reads it back as bytes or as a picture. The files live in a temporary folder that goes with the
 * object.
 */
#include "tests/support/SampleVideo.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace zorvik::test {

namespace {

// A failing ffmpeg marks the running test as failed but does not stop it, so callers go on without
// the file.
void ffmpeg(const QStringList& arguments) {
    EXPECT_EQ(QProcess::execute("ffmpeg", QStringList{"-nostdin", "-y", "-loglevel", "error"} + arguments),
              0);
}

} // namespace

SampleVideo::SampleVideo(QSize size, double seconds, int rotation) {
    const QString source =
        QString("testsrc2=size=%1x%2:rate=10:duration=%3").arg(size.width()).arg(size.height()).arg(seconds);
    const QString plain = folder_.filePath("plain.mp4");
    ffmpeg({"-f", "lavfi", "-i", source, "-preset", "ultrafast", "-pix_fmt", "yuv420p", plain});
    // The note only survives a copy, not an encoding.
    ffmpeg({"-i", plain, "-c", "copy", "-metadata:s:v:0", "rotate=" + QString::number(rotation), path()});
}

QImage SampleVideo::uprightFrame() const {
    const QString frame = folder_.filePath("frame.png");
    ffmpeg({"-i", path(), "-frames:v", "1", frame});
    return QImage(frame);
}

QByteArray SampleVideo::bytes() const {
    QFile file(path());
    // A file that cannot be opened gives empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace zorvik::test
