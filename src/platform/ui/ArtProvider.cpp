#include "platform/ui/ArtProvider.h"

#include "platform/media/Pictures.h"

#include <QFile>
#include <QPainter>

namespace zorvik {

namespace {

QImage icon(const QString& name, const QString& colour, QSize size) {
    QFile file(":/assets/icons/" + name + ".svg");
    if (!file.open(QFile::ReadOnly))
        return {};
    return renderSvg(file.readAll().replace("currentColor", '#' + colour.toLatin1()), size);
}

/// Green cloth under a lamp, with a faint lattice of diamonds.
QImage felt(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QRadialGradient light(0.5, 0.34, 0.78);
    light.setCoordinateMode(QGradient::ObjectMode);
    light.setStops({{0, QColor("#14573f")}, {0.55, QColor("#0b3527")}, {1, QColor("#051611")}});
    painter.fillRect(picture.rect(), light);

    const int step = std::max(2, std::min(size.width(), size.height()) / 22) * 2;
    QImage tile(step, step, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter lines(&tile);
    lines.setRenderHint(QPainter::Antialiasing);
    lines.setPen(QColor(255, 236, 180, 7));
    lines.drawLine(0, 0, step, step);
    lines.drawLine(step, 0, 0, step);
    lines.end();
    painter.fillRect(picture.rect(), tile);
    return picture;
}

} // namespace

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QStringList parts = id.split(u'/');
    const QSize wanted = requestedSize.isEmpty() ? QSize(24, 24) : requestedSize;
    const QImage picture = parts[0] == u"felt" ? felt(wanted) : icon(parts.value(1), parts.value(2), wanted);
    *size = picture.size();
    return picture;
}

} // namespace zorvik
