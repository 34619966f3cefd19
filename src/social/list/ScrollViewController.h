#pragma once

#include "social/list/ScrollViewItem.h"

#include <QList>

namespace zorvik {

/// A list of any length on a fixed pool of rows (drawn by PagedList.qml). Recycling moves the content's top
/// edge instead of the viewport, so the rows in sight, and a drag or flick under way, are undisturbed.
class ScrollViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists belong to their loader")
    Q_PROPERTY(QList<QObject*> pool MEMBER pool_ CONSTANT)
    Q_PROPERTY(qreal contentTop READ contentTop NOTIFY laidOut)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY laidOut)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY laidOut)
    Q_PROPERTY(bool blocked READ IsScrollBlocked NOTIFY blockedChanged)

public:
    enum class ContentDirection { TopToBottom = 0, BottomToTop = 1 };

    /// BottomToTop accepts backward pages before anything has been recycled.
    ContentDirection Direction = ContentDirection::TopToBottom;
    bool AutoLoadOnStartDrag = true;
    bool AutoLoadOnEndDrag = true;

    using QObject::QObject;

    /// Makes the pool, once: `size` rows of `Row(arguments...)`.
    template <class Row, class... Arguments>
    void makePool(int size, Arguments&... arguments) {
        for (int i = 0; i < size; ++i)
            adopt(new Row(arguments...));
    }

    /// The rows shown, top first.
    template <class Row = ScrollViewItem>
    QList<Row*> shownRows() const {
        QList<Row*> rows;
        for (ScrollViewItem* row : ScrollItemList.first(loadIndexInList))
            rows << static_cast<Row*>(row);
        return rows;
    }

    /// Takes cleared rows for a page, in the order to fill them; never more than the pool holds.
    QList<ScrollViewItem*> PushItem(int count, bool forward);
    /// Places the filled rows of a backward page above the others.
    void UpdateScrollViewPosition(const QList<ScrollViewItem*>& rows);
    void ResetSroll();
    void HideAllScrollItems();

    bool IsListFull() const { return loadIndexInList == ScrollItemList.size(); }
    int GetContentListCount() const { return int(ScrollItemList.size()); }
    int shownCount() const { return loadIndexInList; }
    bool IsScrollBlocked() const { return IsBlocked; }
    void BlockScroll() { setBlocked(true); }
    void UnblockScroll() { setBlocked(false); }

    void ScrollToBottom() { emit bottomRequested(true); }
    void ForceScrollToBottom() { emit bottomRequested(false); }

    qreal contentTop() const { return contentTop_; }
    qreal contentHeight() const { return contentHeight_; }

    /// The view reports its part in sight, in the rows' coordinates, and the room it keeps around the rows.
    Q_INVOKABLE void setViewport(qreal top, qreal height);
    Q_INVOKABLE void setSpacing(qreal spacing);
    Q_INVOKABLE void OnBeginDrag();
    Q_INVOKABLE void OnEndDrag();
    /// A long drag, flick or wheel turn keeps the pages coming.
    Q_INVOKABLE void OnScroll();

signals:
    void pageWanted(bool forward);
    void laidOut();
    void blockedChanged();
    void topRequested();
    void bottomRequested(bool animated);

private:
    void adopt(ScrollViewItem* row);
    ScrollViewItem* takeForward();
    void CheckNextIteration();
    void MoveScrollBy(qreal value) { contentTop_ += value; }
    void layOut();
    void setBlocked(bool blocked);

    QList<QObject*> pool_;                 // in creation order, so that the view never rebuilds a row
    QList<ScrollViewItem*> ScrollItemList; // in display order
    int LoadIndex = 0;
    int loadIndexInList = 0;
    qreal LastScrollPosition = 1;
    bool IsBlocked = false;
    qreal spacing_ = 0;
    qreal contentTop_ = 0;
    qreal contentHeight_ = 0;
    qreal viewTop_ = 0;
    qreal viewHeight_ = 0;
    qreal checkedAt_ = 0;
};

} // namespace zorvik
