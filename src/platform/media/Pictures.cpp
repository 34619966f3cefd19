/*
 * Bytes, files, Base64 text and downloads all pass through one `decode`, which checks format and
 * size before it reads the pixels. A picture that fails a check comes back as a null image. Vector
 * pictures go another way, through a painter, and skip those checks.
 */
#include "platform/media/Pictures.h"

#include "platform/net/Http.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace zorvik {

namespace {

constexpr qint64 mostPixels = 32'000'000;

QImage decode(QIODevice& device, int longestSide) {
    if (!device.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&device);
    if (!QByteArrayList{"jpeg", "png", "gif", "bmp", "webp"}.contains(reader.format()))
        return {};
    const QSize size = reader.size();
    // The product is taken in 64 bits, since 100000 x 100000 would overflow an int. A size the
    // reader can't tell counts as empty and is refused too.
    if (size.isEmpty() || qint64(size.width()) * size.height() > mostPixels)
        return {};
    // A 10000 x 1 strip scaled to 4096 would get a height of 0; `expandedTo` keeps one pixel.
    if (std::max(size.width(), size.height()) > longestSide)
        reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

QImage decodePicture(const QByteArray& bytes, int longestSide) {
    QBuffer buffer;
    buffer.setData(bytes);
    return decode(buffer, longestSide);
}

QImage loadPicture(const QString& path, int longestSide) {
    QFile file(path);
    return path.isEmpty() ? QImage() : decode(file, longestSide);
}

QImage pictureFromBase64(const QString& text, int longestSide) {
    return decodePicture(QByteArray::fromBase64(text.toLatin1()), longestSide);
}

QByteArray encodeJpeg(const QImage& picture, int quality) {
    QBuffer buffer;
    if (!picture.isNull())
        picture.save(&buffer, "JPEG", std::clamp(quality, 1, 100));
    return buffer.data();
}

QString jpegBase64(const QImage& picture, int quality) {
    return QString::fromLatin1(encodeJpeg(picture, quality).toBase64());
}

void downloadPicture(Http& http, const QString& address,
                     std::function<void(const QImage& picture, const QString& error)> done) {
    http.send({.address = address}, [done = std::move(done)](const HttpResponse& response) {
        if (!response.ok())
            return done({}, response.errorText());
        // A successful reply may still hold something other than a picture, so a null result gets
        // an error text of its own.
        const QImage picture = decodePicture(response.body);
        done(picture, picture.isNull() ? "Not a picture" : "");
    });
}

QImage renderSvg(const QByteArray& svg, QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, which would show wherever the drawing paints nothing.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer(svg).render(&painter);
    return picture;
}

QImage builtInAvatar(int index, int side) {
    QFile file(QString(":/assets/avatars/%1.svg").arg(index));
    return file.open(QFile::ReadOnly) ? renderSvg(file.readAll(), {side, side}) : QImage();
}

} // namespace zorvik
