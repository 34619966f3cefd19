/*
 * Fetches a list page by page and offers its rows to a view as a Qt model. TransactionKeys holds
 * the rows fetched, and shown_ says how many of them the view knows of. The first page is shown as
 * it arrives; later ones are stored and announced with pageArrived, and the next OnPullItem shows
 * them. opening_ has a value only while the list is open, and it wraps the handlers of replies and
 * pictures.
 */
#include "wallet/lists/MoneyList.h"

#include "session/PlayerSave.h"

namespace zorvik {

MoneyList::MoneyList(PlayerSave& session, Scheduler& scheduler, const MoneyListKind& kind)
    : session_(session), scheduler_(scheduler), kind_(kind) {}

void MoneyList::showWith(const QList<Panel*>& panels) {
    const auto follow = [this, panels] {
        setEnabled(std::ranges::all_of(panels, [](const Panel* panel) { return panel->active(); }));
    };
    for (Panel* panel : panels)
        connect(panel, &Panel::activeChanged, this, follow);
    follow();
}

void MoneyList::setEnabled(bool on) {
    // Each panel's change ends here, so a call that changes nothing must not load the list again.
    if (on == opening_.has_value())
        return;
    opening_.reset();
    if (on) {
        opening_.emplace(scheduler_);
        ResetLoader();
    }
}

void MoneyList::ResetLoader() {
    // The view has to hear of the removal before the rows are gone.
    showRows(0);
    TransactionKeys.clear();
    TotalRecordCount = 0;
    pageIndex = 0;
    MessageLabel.active = false;
    BottomLoading.active = false;
    requestNextPage(&MoneyList::OnListLoaded);
}

void MoneyList::requestNextPage(void (MoneyList::*handler)(const MoneyPage&)) {
    waiting = true;
    // pageIndex is the last page taken, 0 when there is none yet, so the next one is asked for.
    kind_.request(session_, pageIndex + 1, pageSize, opening_->guard([this, handler](const MoneyPage& page) {
        waiting = false;
        (this->*handler)(page);
    }));
}

void MoneyList::OnListLoaded(const MoneyPage& page) {
    if (page.status != "200" && page.status != "404")
        return showMessage(kind_.failureText());
    // A "404" stands for an empty list here, not for a failure.
    if (page.status == "404" || page.rows.isEmpty())
        return showMessage(kind_.emptyText);
    TotalRecordCount = page.total;
    take(page);
    showRows(int(page.rows.size()));
}

void MoneyList::OnListLoadedSecond(const MoneyPage& page) {
    // Rows and pageIndex stay as they are, so the next pull at the bottom asks for the same page
    // again.
    if (page.status != "200")
        return;
    take(page);
    if (TransactionKeys.isEmpty())
        showMessage(kind_.emptyText);
    else
        MessageLabel.active = false;
    if (TransactionKeys.size() > shown_)
        emit pageArrived();
}

void MoneyList::take(const MoneyPage& page) {
    if (page.message == "OK") {
        ++pageIndex;
        TransactionKeys += page.rows;
    }
    BottomLoading.active = TransactionKeys.size() < TotalRecordCount;
}

void MoneyList::OnPullItem(bool atTop) {
    if (!opening_)
        return;
    if (!atTop && !waiting && TransactionKeys.size() < TotalRecordCount)
        requestNextPage(&MoneyList::OnListLoadedSecond);
    showRows(int(TransactionKeys.size()));
}

void MoneyList::OnLoadGraphic(int index) {
    const MoneyRow offer = row(index);
    if (!opening_ || offer.picturePath.isEmpty() || !offer.picture.isNull())
        return;
    const auto keep = [this, index, path = offer.picturePath](const QImage& picture) {
        // The row may have moved or gone during the download, so the picture is kept only where
        // the path still matches.
        if (row(index).picturePath != path)
            return;
        TransactionKeys[index].picture = picture;
        emit dataChanged(this->index(index), this->index(index), {Banner});
    };
    session_.rest.downloadPicture(session_.rest.BaseAPI + offer.picturePath, opening_->guard(keep));
}

void MoneyList::RemoveKeyAt(int index) {
    if (index < 0 || index >= TransactionKeys.size())
        return;
    beginResetModel();
    TransactionKeys.removeAt(index);
    // With 20 rows fetched and 10 shown, removing the first leaves 10 shown, as a hidden row moves
    // up. A reset covers that; announcing a removal alone would not.
    shown_ = std::min(shown_, int(TransactionKeys.size()));
    endResetModel();
}

void MoneyList::showRows(int count) {
    if (count > shown_) {
        // The last index is inclusive: going from 10 to 20 adds rows 10 to 19.
        beginInsertRows({}, shown_, count - 1);
        shown_ = count;
        endInsertRows();
    } else if (count < shown_) {
        beginRemoveRows({}, count, shown_ - 1);
        shown_ = count;
        endRemoveRows();
    }
}

void MoneyList::showMessage(const QString& text) {
    MessageLabel.text = text;
    MessageLabel.active = true;
}

QVariant MoneyList::data(const QModelIndex& index, int role) const {
    const MoneyRow shown = row(index.row());
    switch (role) {
    case Cells: return shown.cells;
    case Color: return int(shown.color);
    case Banner: return shown.picture;
    default: return {};
    }
}

QHash<int, QByteArray> MoneyList::roleNames() const {
    return {{Cells, "cells"}, {Color, "statusColor"}, {Banner, "banner"}};
}

} // namespace zorvik
