#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace zorvik {

/// Paints an image with rounded corners, which needs no shader and so works on the software renderer too.
class PictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image MEMBER image_ NOTIFY lookChanged)
    /// When 0 or more, that built-in avatar is painted in place of the image.
    Q_PROPERTY(int builtInAvatar MEMBER avatar_ NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)
    /// Fills the item and cuts off the rest, in place of showing the whole image.
    Q_PROPERTY(bool crop MEMBER crop_ NOTIFY lookChanged)
    /// Screen pixels to a unit, so that the picture stays sharp on a scaled stage.
    Q_PROPERTY(qreal pixelScale MEMBER pixelScale_ NOTIFY lookChanged)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    void redraw();

    QImage image_;
    int avatar_ = -1;
    qreal radius_ = 0;
    bool crop_ = true;
    qreal pixelScale_ = 1;
};

} // namespace zorvik
