/*
 * Holds the size and overlap calculations for post media.
 */
#include "social/feed/PostGeometry.h"

namespace zorvik {

QImage ResizeTexture(const QImage& texture, ImageSize size) {
    const int side = int(size), longer = std::max(texture.width(), texture.height());
    if (size == ImageSize::Origin || longer <= side)
        return texture;
    // For a side of 1000, 4000 by 3000 has factor 4 and becomes 1000 by 750. A 5000 by 2 strip
    // would truncate to height 0, so the shorter side is kept at 1 or more.
    const float factor = float(longer) / float(side);
    const int shorter = std::max(int(float(std::min(texture.width(), texture.height())) / factor), 1);
    const QSize scaled = texture.width() > texture.height() ? QSize(side, shorter) : QSize(shorter, side);
    return texture.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

double mediaHeightRatio(int width, int height) {
    // 1000 by 100 gives 0.1, which is raised to 0.2.
    return width > 0 && height > 0 ? std::clamp(double(height) / width, 0.2, 2.0) : 0.75;
}

bool IsRectTransformsOverlap(const QRectF& element, const QRectF& viewport) {
    return element.left() <= viewport.right() - 1 && element.top() <= viewport.bottom() - 1 &&
           element.right() >= viewport.left() + 1 && element.bottom() >= viewport.top() + 1;
}

} // namespace zorvik
