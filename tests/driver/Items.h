#pragma once

#include <QQuickItem>

// Looking at a window's items the way a user would.
namespace zorvik::test {

/// In the order they are drawn.
QList<QQuickItem*> visibleItems(QQuickItem* root);
/// The visible items that answer to `name`; see `App`.
QList<QQuickItem*> findItems(QQuickItem* root, const QString& name);

QPointF centreOf(const QQuickItem& item);
void scrollIntoView(const QQuickItem& item);
/// Whether a click on the item's centre would miss it, or land on something drawn above it.
bool isCovered(const QQuickItem& item);

/// The names of the controls that a notice on show lies across (a toast, a banner, a badge: an item with the
/// property `notice`): what takes clicks or typing and is drawn below it.
QStringList hiddenByNotices(QQuickItem* root);

/// From now on a warning from QML or Qt Quick fails the running test.
void failOnQmlWarnings();

} // namespace zorvik::test
