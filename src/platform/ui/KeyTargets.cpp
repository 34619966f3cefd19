#include "platform/ui/KeyTargets.h"

#include <QQuickItem>
#include <QSet>

namespace zorvik {
namespace {

QList<QQuickItem*> childrenFromTheTop(const QQuickItem& item) {
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    std::ranges::reverse(children);
    return children;
}

QQuickItem* topmost(QQuickItem* item, const std::function<bool(const QQuickItem&)>& wanted) {
    if (!item->isVisible())
        return nullptr;
    for (QQuickItem* child : childrenFromTheTop(*item))
        if (QQuickItem* found = topmost(child, wanted))
            return found;
    return wanted(*item) ? item : nullptr;
}

QRectF sceneRect(const QQuickItem& item) {
    return item.mapRectToScene(QRectF({}, item.size()));
}

/// The point itself, or the nearest one on show when it is scrolled out of view.
QPointF shownPoint(const QQuickItem& item, QPointF point) {
    for (const QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (!outer->clip())
            continue;
        const QRectF view = sceneRect(*outer);
        point = {std::clamp(point.x(), view.left(), view.right()),
                 std::clamp(point.y(), view.top(), view.bottom())};
    }
    return point;
}

} // namespace

QQuickItem* topmostBackHandler(QQuickItem* root) {
    return topmost(root, [](const QQuickItem& item) { return item.property("takesBackKey").toBool(); });
}

bool takesKeys(const QQuickItem& item) {
    const QPointF first = shownPoint(item, sceneRect(item).topLeft());
    const QPointF last = shownPoint(item, sceneRect(item).bottomRight());
    const auto covers = [&](const QQuickItem& above) {
        if (!above.property("blocksKeys").toBool())
            return false;
        const QRectF area = sceneRect(above).adjusted(-1, -1, 1, 1); // scaled edges are not exact
        return area.contains(first) && area.contains(last);
    };
    for (const QQuickItem* layer = &item; layer->parentItem(); layer = layer->parentItem()) {
        for (QQuickItem* above : childrenFromTheTop(*layer->parentItem())) {
            if (above == layer)
                break;
            if (topmost(above, covers))
                return false;
        }
    }
    return item.isVisible();
}

bool handlesTab(const QQuickItem& item) {
    return item.property("takesTabKey").toBool() || (item.parentItem() && handlesTab(*item.parentItem()));
}

QQuickItem* nextTabStop(QQuickItem& from, bool forward) {
    QSet<QQuickItem*> passed;
    for (QQuickItem* stop = from.nextItemInFocusChain(forward); stop && !passed.contains(stop);
         stop = stop->nextItemInFocusChain(forward)) {
        if (stop->activeFocusOnTab() && stop->isEnabled() && takesKeys(*stop))
            return stop;
        passed << stop;
    }
    return nullptr;
}

} // namespace zorvik
