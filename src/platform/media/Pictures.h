#pragma once

#include <QImage>

#include <functional>

namespace zorvik {

class Http;

/// Decodes a JPEG, PNG, GIF, BMP or WebP from outside, upright and scaled down to fit `longestSide`. A
/// corrupt or enormous picture gives a null image without exhausting memory.
QImage decodePicture(const QByteArray& bytes, int longestSide = 4096);
QImage loadPicture(const QString& path, int longestSide = 4096);
QImage pictureFromBase64(const QString& text, int longestSide = 4096);

/// Empty for a null image. `quality` is clamped to 1..100.
QByteArray encodeJpeg(const QImage& picture, int quality = 75);
QString jpegBase64(const QImage& picture, int quality = 75);

/// Calls back later with the picture, or with a null image and the reason.
void downloadPicture(Http& http, const QString& address,
                     std::function<void(const QImage& picture, const QString& error)> done);

/// Draws one of our own vector pictures.
QImage renderSvg(const QByteArray& svg, QSize size);

constexpr int builtInAvatarCount = 27;
/// Null for an index outside 0..26.
QImage builtInAvatar(int index, int side = 256);

} // namespace zorvik
