/*
 * Reads a Qt Quick item tree as it appears on screen: which items answer to a name, where a click
 * on them would land and what lies over them. Most of it rests on visibleItems, whose list follows
 * the drawing order, so isCovered and hiddenByNotices take a later position to mean drawn above.
 * Places are compared in scene coordinates, because the items have different parents. No result is
 * kept, so an answer holds only until the scene next changes.
 */
#include "tests/driver/Items.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

#include <iostream>

namespace zorvik::test {

namespace {

// The item itself must contain the point, but an ancestor counts only if it clips, since children
// may be drawn outside a parent that doesn't.
bool isShownAt(const QQuickItem& item, QPointF point) {
    for (const QQuickItem* each = &item; each; each = each->parentItem())
        if ((each == &item || each->clip()) && !each->contains(each->mapFromScene(point)))
            return false;
    return true;
}

// An item drawn fully transparent hides nothing when something lies over it.
bool isSeen(const QQuickItem& item) {
    // Opacity multiplies down the tree, so one ancestor at zero is enough, while isVisible() stays
    // true for the item.
    for (const QQuickItem* each = &item; each; each = each->parentItem())
        if (each->opacity() == 0)
            return false;
    return true;
}

// A mouse area that accepts no left button, such as one for hovering only, lets the click through
// to what is below.
bool takesClicks(const QQuickItem& item) {
    const bool pressable = item.inherits("QQuickMouseArea") || item.inherits("QQuickAbstractButton");
    return pressable && item.isEnabled() && item.acceptedMouseButtons().testFlag(Qt::LeftButton);
}

} // namespace

// Goes depth first and skips the whole branch under an invisible item. The sort is stable because
// siblings of equal z are drawn in the order of childItems().
QList<QQuickItem*> visibleItems(QQuickItem* root) {
    if (!root->isVisible())
        return {};
    QList<QQuickItem*> children = root->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    QList<QQuickItem*> items{root};
    for (QQuickItem* child : children)
        items += visibleItems(child);
    return items;
}

QList<QQuickItem*> findItems(QQuickItem* root, const QString& name) {
    const QList<QQuickItem*> items = visibleItems(root);
    QList<QQuickItem*> found;
    for (const char* property : {"objectName", "text"}) {
        // A match inside the previous match is dropped, so a button and the label in it with the
        // same text count once. Comparing with the last one is enough because descendants directly
        // follow their ancestor in the list.
        for (QQuickItem* item : items)
            if (item->property(property).toString() == name &&
                (found.isEmpty() || !found.last()->isAncestorOf(item)))
                found << item;
        if (!found.isEmpty())
            return found;
    }
    // Only a name that matched nothing as a whole is taken apart, so a text with a slash in it can
    // still be found. The slash goes first: "row#1/button" looks for the button in the second row.
    // An index past the end gives an empty list.
    if (const qsizetype slash = name.indexOf(u'/'); slash > 0) {
        for (QQuickItem* outer : findItems(root, name.first(slash)))
            found += findItems(outer, name.sliced(slash + 1));
    } else if (const qsizetype hash = name.lastIndexOf(u'#'); hash > 0) {
        found = findItems(root, name.first(hash)).mid(name.sliced(hash + 1).toInt(), 1);
    }
    return found;
}

QPointF centreOf(const QQuickItem& item) {
    return item.mapToScene(item.boundingRect().center());
}

void scrollIntoView(const QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        const QPointF centre = view->mapFromScene(centreOf(item));
        if (!view->inherits("QQuickFlickable") || view->contains(centre))
            continue;
        // Moves the view just far enough to bring the centre 30 pixels inside its edge. With a
        // height of 400 and a centre at 450, the clamp gives 370 and the content moves by 80.
        // Lengths below 60 are raised to 60, as std::clamp needs its lower bound not to exceed the
        // upper.
        const auto shift = [&](const char* position, qreal at, qreal length) {
            if (at < 0 || at >= length)
                view->setProperty(position,
                                  view->property(position).toReal() + at - std::clamp(at, 30.0, length - 30));
        };
        shift("contentX", centre.x(), std::max(view->width(), 60.0));
        shift("contentY", centre.y(), std::max(view->height(), 60.0));
    }
}

bool isCovered(const QQuickItem& item) {
    const QPointF point = centreOf(item);
    QQuickItem* root = item.window()->contentItem();
    if (!root->contains(point) || !isShownAt(item, point))
        return true;
    // Only items later in the list can be above. The item's own descendants are exempt, since a
    // click on them still lands within it.
    const QList<QQuickItem*> items = visibleItems(root);
    return std::any_of(items.begin() + items.indexOf(&item) + 1, items.end(), [&](const QQuickItem* above) {
        return !item.isAncestorOf(above) && takesClicks(*above) && isShownAt(*above, point);
    });
}

QStringList hiddenByNotices(QQuickItem* root) {
    QStringList hidden;
    const QList<QQuickItem*> items = visibleItems(root);
    // A panel that takes the clicks around its form is no control.
    const double panel = root->width() * root->height() / 4;
    for (qsizetype at = 0; at < items.size(); ++at) {
        const QQuickItem* notice = items[at];
        if (!notice->property("notice").toBool())
            continue;
        const QRectF over = notice->mapRectToScene(notice->boundingRect());
        // What is drawn above the notice is not hidden by it.
        for (const QQuickItem* item : items.first(at)) {
            const bool control = takesClicks(*item) || item->inherits("QQuickTextInput");
            const QRectF area = item->mapRectToScene(item->boundingRect());
            // In a window of 800 by 400 the limit is 80000 square pixels, so a click area of 300
            // by 300 is passed over as a panel.
            if (!control || !item->isEnabled() || !isSeen(*item) || item->isAncestorOf(notice) ||
                !over.intersects(area) || area.width() * area.height() > panel)
                continue;
            // A control's name is on its outer item.
            const QQuickItem* named = item;
            while (named && named->objectName().isEmpty())
                named = named->parentItem();
            hidden << (named ? named->objectName() : "an unnamed control");
        }
    }
    return hidden;
}

// The handler is installed for the whole process. It adds a failure without ending the test, so
// the steps after a warning still run.
void failOnQmlWarnings() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        const bool fromQml = message.contains("qrc:") || QByteArray(context.category).contains("qml");
        if (fromQml && type != QtDebugMsg && type != QtInfoMsg)
            ADD_FAILURE() << message.toStdString();
        else if (!message.startsWith("This plugin does not support"))
            std::cerr << message.toStdString() << '\n';
    });
}

} // namespace zorvik::test
