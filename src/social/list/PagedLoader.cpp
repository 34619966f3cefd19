/*
 * Turns the list's wishes into index ranges and fits the answers into its rows. `LoadContent`
 * notes the request in `pending_` and blocks the list; `place` picks the new records, fills rows
 * and updates the keys, then asks on or unblocks. The rows shown stand for the last of the first
 * `loaded_` entries in `keys_`.
 */
#include "social/list/PagedLoader.h"

namespace zorvik {

PagedLoader::PagedLoader(Scheduler& scheduler, QObject* parent) : Component(scheduler, parent) {
    connect(&ScrollView, &ScrollViewController::pageWanted, this, &PagedLoader::AutoLoadContent);
}

void PagedLoader::AutoLoadContent(bool forward) {
    // With 10 rows and `loaded_` at 20, records 10 to 19 are shown: backward asks for 7 to 9, end
    // included, forward for 20 to 23, end excluded.
    const int pool = ScrollView.GetContentListCount();
    if (!forward)
        LoadContent(loaded_ - pool - AutoLoadCount, loaded_ - pool - 1, false);
    else
        LoadContent(loaded_, loaded_ <= 0 ? pool : loaded_ + AutoLoadCount, true);
}

void PagedLoader::LoadContent(int startIndex, int endIndex, bool forward) {
    // A backward end of -1 means that record 0 is already the top row.
    if (endIndex < 0 || (!forward && keys_.isEmpty()))
        return;
    startIndex = std::max(startIndex, 0);
    pending_ = {startIndex, endIndex, forward, keys_.value(forward ? loaded_ - 1 : startIndex)};
    ScrollView.BlockScroll();
    // Sent as a copy, because an answer given at once can lead through `place` to a new
    // `LoadContent` that overwrites `pending_`.
    requestPage(PageQuery(pending_));
}

void PagedLoader::ResetLoader() {
    list_.next();
    keys_ = {};
    loaded_ = 0;
    listed_.clear();
    ScrollView.HideAllScrollItems();
    ScrollView.ResetSroll();
    ScrollView.UnblockScroll();
}

void PagedLoader::place(const QStringList& keys, const std::function<void(ScrollViewItem&, int)>& fill) {
    const bool forward = pending_.forward;
    const int asked = pending_.endIndex - pending_.startIndex + !forward;
    const int firstShown = loaded_ - ScrollView.shownCount();
    const QStringList shown = keys_.mid(firstShown, ScrollView.shownCount());
    QList<int> fresh;
    for (int i = 0; i < keys.size() && fresh.size() < asked; ++i) {
        // Where records have been deleted since, a backward read runs on into the rows shown.
        if (forward ? !listed_.contains(keys[i]) : !shown.contains(keys[i]))
            fresh << i;
    }

    const QList<ScrollViewItem*> rows = ScrollView.PushItem(int(fresh.size()), forward);
    QStringList placed;
    for (int i = 0; i < rows.size(); ++i) {
        fill(*rows[i], fresh[i]);
        // Backward records come nearest first, so 9, 8, 7 are put back into the order 7, 8, 9.
        placed.insert(forward ? i : 0, keys[fresh[i]]);
    }

    if (forward) {
        replaceKeys(loaded_, placed, loaded_ + int(rows.size()));
    } else if (!keys.isEmpty()) {
        // Needs the rows filled, since it shifts the content by their heights.
        ScrollView.UpdateScrollViewPosition(rows);
        // In the example above `loaded_` falls from 20 to 17: three rows moved from the bottom to
        // the top.
        replaceKeys(pending_.startIndex, placed + shown, pending_.startIndex + int(shown.size()));
    }

    // An empty page ends this chain, even with rows to spare.
    if (forward && !rows.isEmpty() && !ScrollView.IsListFull())
        LoadContent(loaded_, ScrollView.GetContentListCount(), true);
    else
        ScrollView.UnblockScroll();
}

void PagedLoader::replaceKeys(int at, const QStringList& tail, int loaded) {
    // Counts are lowered before the keys are cut and raised afterwards, so `listed_` matches the
    // first `loaded_` keys.
    const int kept = std::min(at, loaded_);
    for (int i = kept; i < loaded_; ++i) {
        if (--listed_[keys_[i]] == 0)
            listed_.remove(keys_[i]);
    }
    keys_.resize(at);
    keys_ += tail;
    loaded_ = loaded;
    for (int i = kept; i < loaded_; ++i)
        ++listed_[keys_[i]];
}

} // namespace zorvik
