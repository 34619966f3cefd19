/*
 * Shows a long list on a fixed set of rows by moving them between the ends of `ScrollItemList` and
 * shifting `contentTop_` to match. The first `loadIndexInList` entries are shown, the rest idle.
 * Drags and scrolling lead to `CheckNextIteration`, which signals for a page; the loader answers
 * with `PushItem`, fills the rows and, for a backward page, calls `UpdateScrollViewPosition`.
 */
#include "social/list/ScrollViewController.h"

#include <algorithm>
#include <utility>

namespace zorvik {

namespace {
constexpr qreal NearBottom = 0.3;
constexpr qreal NearTop = 0.7;
constexpr qreal ScrollBetweenChecks = 40;
} // namespace

void ScrollViewController::adopt(ScrollViewItem* row) {
    row->setParent(this);
    pool_ << row;
    ScrollItemList << row;
    // A row above the viewport that grows from 50 to 80 moves the content's top up by 30, so its
    // lower edge stays where it was.
    connect(row, &ScrollViewItem::resized, this, [this, row](qreal oldHeight) {
        if (!row->active())
            return;
        // A row above the viewport grows upwards, so that what is being read stays put.
        if (row->top() < viewTop_ && row->top() + oldHeight <= viewTop_)
            MoveScrollBy(oldHeight - row->GetScrollViewHeight());
        layOut();
    });
}

QList<ScrollViewItem*> ScrollViewController::PushItem(int count, bool forward) {
    // `LoadIndex` is the net number of rows recycled from the top; at 0 nothing has left the list
    // there.
    if (!forward && LoadIndex <= 0 && Direction != ContentDirection::BottomToTop)
        return {};
    QList<ScrollViewItem*> rows;
    count = std::min(count, forward ? GetContentListCount() : loadIndexInList);
    // Forward rows take their new place at once. Backward rows are only picked, from the bottom
    // up, and move after they are filled.
    for (int i = 0; i < count; ++i)
        rows << (forward ? takeForward() : ScrollItemList[loadIndexInList - 1 - i]);
    // Recycled rows need their new tops before they change height, or the resize handler would
    // judge them by their old place above the viewport.
    if (forward)
        layOut();
    for (ScrollViewItem* row : rows)
        row->release(true);
    return rows;
}

ScrollViewItem* ScrollViewController::takeForward() {
    if (!IsListFull())
        return ScrollItemList[loadIndexInList++];
    ScrollItemList.append(ScrollItemList.takeFirst());
    // Moving the edge down by the height that left keeps the other rows in position.
    MoveScrollBy(ScrollItemList.last()->GetScrollViewHeight() + spacing_);
    ++LoadIndex;
    return ScrollItemList.last();
}

void ScrollViewController::UpdateScrollViewPosition(const QList<ScrollViewItem*>& rows) {
    for (ScrollViewItem* row : rows) {
        // Rows come nearest record first, so the last one moved ends up on top.
        ScrollItemList.move(ScrollItemList.indexOf(row), 0);
        MoveScrollBy(-(row->GetScrollViewHeight() + spacing_));
        --LoadIndex;
    }
    layOut();
}

void ScrollViewController::ResetSroll() {
    LoadIndex = 0;
    LastScrollPosition = 1;
    contentTop_ = viewTop_ = checkedAt_ = 0;
    layOut();
    emit topRequested();
}

void ScrollViewController::HideAllScrollItems() {
    loadIndexInList = 0;
    for (ScrollViewItem* row : std::as_const(ScrollItemList))
        row->release(false);
    layOut();
}

void ScrollViewController::setViewport(qreal top, qreal height) {
    viewTop_ = top;
    viewHeight_ = height;
}

void ScrollViewController::setSpacing(qreal spacing) {
    spacing_ = spacing;
    layOut();
}

void ScrollViewController::OnBeginDrag() {
    if (AutoLoadOnStartDrag)
        CheckNextIteration();
}

void ScrollViewController::OnEndDrag() {
    if (AutoLoadOnEndDrag)
        CheckNextIteration();
}

void ScrollViewController::OnScroll() {
    // `checkedAt_` stands still while the list is blocked, so the distance adds up and the first
    // scroll after unblocking can check at once.
    if (qAbs(viewTop_ - checkedAt_) >= ScrollBetweenChecks)
        CheckNextIteration();
}

void ScrollViewController::CheckNextIteration() {
    // A list that isn't full doesn't ask from here; `PagedLoader` fills it by itself.
    if (!IsListFull() || IsBlocked)
        return;
    // 1 at the top and 0 at the bottom; pulling past an end goes beyond them.
    const qreal position = 1 - (viewTop_ - contentTop_) / std::max<qreal>(contentHeight_ - viewHeight_, 1);
    const qreal previous = std::exchange(LastScrollPosition, position);
    checkedAt_ = viewTop_;
    // With content 1000 high and a viewport of 200, 600 down gives 0.25 and asks forward. 160 down
    // gives 0.8 and asks backward only if the last check was further down.
    if (position < NearBottom)
        emit pageWanted(true);
    else if (position > NearTop && (position > previous || position >= 1))
        emit pageWanted(false);
}

void ScrollViewController::layOut() {
    qreal top = contentTop_;
    for (ScrollViewItem* row : shownRows()) {
        row->setTop(top);
        top += row->GetScrollViewHeight() + spacing_;
    }
    // Includes the spacing after the last row.
    contentHeight_ = top - contentTop_;
    emit laidOut();
}

void ScrollViewController::setBlocked(bool blocked) {
    if (std::exchange(IsBlocked, blocked) != blocked)
        emit blockedChanged();
}

} // namespace zorvik
