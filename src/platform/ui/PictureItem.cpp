#include "platform/ui/PictureItem.h"

#include "platform/media/Pictures.h"

#include <QPainter>

namespace zorvik {

PictureItem::PictureItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setSmooth(true);
    connect(this, &PictureItem::lookChanged, this, &PictureItem::redraw);
    connect(this, &QQuickItem::widthChanged, this, &PictureItem::redraw);
    connect(this, &QQuickItem::heightChanged, this, &PictureItem::redraw);
}

void PictureItem::redraw() {
    setTextureSize((size() * pixelScale_).toSize());
    update();
}

void PictureItem::paint(QPainter* painter) {
    const QImage image = avatar_ >= 0 ? builtInAvatar(avatar_, qCeil(width() * pixelScale_)) : image_;
    if (image.isNull() || size().isEmpty())
        return;
    // Drawn in device pixels: QPainter's own scaling skips pixels when it shrinks by more than half.
    const QRectF frame = painter->transform().mapRect(boundingRect());
    const qreal radius = radius_ * frame.width() / width();
    painter->resetTransform();

    const QSizeF shown = crop_ ? frame.size().scaled(image.size(), Qt::KeepAspectRatio) : image.size();
    QRect source({}, shown.toSize().expandedTo({1, 1}));
    source.moveCenter(image.rect().center());
    QRectF target({}, crop_ ? frame.size() : shown.scaled(frame.size(), Qt::KeepAspectRatio));
    target.moveCenter(frame.center());

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrushOrigin(target.topLeft());
    painter->setBrush(image.copy(source).scaled(qCeil(target.width()), qCeil(target.height()),
                                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter->drawRoundedRect(target, radius, radius);
}

} // namespace zorvik
