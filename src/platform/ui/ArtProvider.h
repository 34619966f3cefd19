#pragma once

#include <QQuickImageProvider>

namespace zorvik {

/// Serves the pictures that QML can't load as they stand: "image://art/icon/<name>/<rrggbb>", a tinted icon,
/// and "image://art/felt", the backdrop.
class ArtProvider final : public QQuickImageProvider {
public:
    ArtProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace zorvik
