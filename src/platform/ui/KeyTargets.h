#pragma once

class QQuickItem;

// Where a key goes on a stage of stacked screens. The keyboard reaches only what the mouse can: whatever lies
// under a ZBlocker, such as that of a dialog, a page or the loading screen, gets no keys.
namespace zorvik {

/// The visible ZBack that is drawn last; null without one.
QQuickItem* topmostBackHandler(QQuickItem* root);
/// False for an item that is hidden or covered.
bool takesKeys(const QQuickItem& item);
/// Whether the item lies in one with a `takesTabKey` property, which has tab stops of its own.
bool handlesTab(const QQuickItem& item);
/// The next tab stop that takes keys; null without one.
QQuickItem* nextTabStop(QQuickItem& from, bool forward);

} // namespace zorvik
