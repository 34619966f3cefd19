#pragma once

#include <QImage>
#include <QTemporaryDir>

namespace zorvik::test {

/// A short moving test picture, made with ffmpeg and deleted with this object.
class SampleVideo {
public:
    /// `rotation` is the turn, in degrees, that a phone's camera would note in the file.
    explicit SampleVideo(QSize size, double seconds = 1, int rotation = 0);

    QString path() const { return folder_.filePath("sample.mp4"); }
    QByteArray bytes() const;
    /// The first frame, as ffmpeg shows it.
    QImage uprightFrame() const;

private:
    QTemporaryDir folder_;
};

} // namespace zorvik::test
