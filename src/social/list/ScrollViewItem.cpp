/*
 * Keeps a pooled row's position, height and shown state, and signals only real changes.
 */
#include "social/list/ScrollViewItem.h"

#include <utility>

namespace zorvik {

void ScrollViewItem::setHeight(qreal height) {
    if (height != height_)
        emit resized(std::exchange(height_, height));
}

void ScrollViewItem::release(bool active) {
    // Comes first, so answers wrapped for the old record are dead before clear runs.
    record_.next();
    if (active_) {
        stopAll();
        clear();
    }
    if (std::exchange(active_, active) != active)
        emit activeChanged();
}

void ScrollViewItem::setTop(qreal top) {
    if (std::exchange(top_, top) != top)
        emit topChanged();
}

} // namespace zorvik
