/*
 * Sets Qt's application-wide drag distance to 5 pixels times the scale, cut to a whole number: 1.5
 * gives 7.
 */
#include "shell/scripts/DragThresholdFixer.h"

#include "platform/engine/Format.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace zorvik {

void DragThresholdFixer::setScaleFactor(double factor) {
    scaleFactor_ = factor;
    QGuiApplication::styleHints()->setStartDragDistance(truncated(pixelDragThreshold * factor));
}

} // namespace zorvik
