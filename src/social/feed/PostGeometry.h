#pragma once

#include "shell/AppSettings.h"

#include <QImage>
#include <QRectF>

namespace zorvik {

/// Scales a picture down to `size` on its longer side; `Origin` and smaller pictures stay as they are.
QImage ResizeTexture(const QImage& texture, ImageSize size);

/// The height that a post's picture or video takes per unit of width. The size comes from its author, so an
/// impossible one gets an ordinary frame and an extreme one is held within bounds.
double mediaHeightRatio(int width, int height);

/// Whether the element reaches at least one unit into the viewport.
bool IsRectTransformsOverlap(const QRectF& element, const QRectF& viewport);

} // namespace zorvik
