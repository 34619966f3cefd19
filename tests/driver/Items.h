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

/// The names of the controls that a toast on show lies across: what takes clicks or typing, with a name.
QStringList hiddenByToasts(QQuickItem* root);

/// From now on a warning from QML or Qt Quick fails the running test.
void failOnQmlWarnings();

} // namespace zorvik::test
