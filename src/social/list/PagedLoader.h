#pragma once

#include "social/list/ScrollViewController.h"
#include "social/model/PageQuery.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace zorvik {

/// Turns a list's wishes into page requests and keeps the anchors. A loader makes its pool in its
/// constructor, sends the query in `requestPage`, and hands every answer to `showPage`:
///
///     void Friends::requestPage(const PageQuery& page) {
///         store.GetFriendsAt({page, forThisList([this](const UsersCallback& answer) {
///             showPage<UserRow>(answer.users, &User::UserID, &UserRow::DisplayInfo);
///         }), owner});
///     }
class PagedLoader : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Loaders belong to their screen")
    Q_PROPERTY(zorvik::ScrollViewController* ScrollView READ scrollView CONSTANT)

public:
    explicit PagedLoader(Scheduler& scheduler, QObject* parent = nullptr);

    ScrollViewController ScrollView{this};
    int AutoLoadCount = 3;

    virtual void AutoLoadContent(bool forward);
    void LoadContent(int startIndex, int endIndex, bool forward);
    /// Empties and unblocks the list; answers still on their way are dropped.
    virtual void ResetLoader();

    const QStringList& keys() const { return keys_; }
    /// How many records lie between the top of the whole list and the bottom row, that one included.
    int loaded() const { return loaded_; }

protected:
    virtual void requestPage(const PageQuery& page) = 0;

    /// Like `guard`, and also drops the answer when the loader has been reset meanwhile.
    template <class Callback>
    auto forThisList(Callback callback) {
        return list_.wrap(std::move(callback));
    }

    /// Unblocks the list and shows the answer to the pending request; a failed page has no records. Records
    /// that are already listed or beyond the size asked for are left out, and a list that is not yet full
    /// asks on by itself.
    template <class Row, class Record, class KeyOf, class Fill>
    void showPage(const QList<Record>& records, KeyOf keyOf, Fill fill) {
        QStringList keys;
        for (const Record& record : records)
            keys << std::invoke(keyOf, record);
        place(keys,
              [&](ScrollViewItem& row, int i) { std::invoke(fill, static_cast<Row&>(row), records[i]); });
    }

    /// The part of a list held in memory (search results, say) that answers `page`.
    template <class Record>
    static QList<Record> slice(const QList<Record>& all, const PageQuery& page) {
        QList<Record> part = all.mid(page.startIndex, page.endIndex - page.startIndex + !page.forward);
        if (!page.forward)
            std::reverse(part.begin(), part.end());
        return part;
    }

private:
    ScrollViewController* scrollView() { return &ScrollView; }
    void place(const QStringList& keys, const std::function<void(ScrollViewItem&, int)>& fill);
    /// Puts `tail` in place of the keys from `at` on, and makes `loaded` the new count.
    void replaceKeys(int at, const QStringList& tail, int loaded);

    QStringList keys_;
    int loaded_ = 0;
    /// How often each key occurs among the first `loaded_` keys, so that a record is checked in constant time
    /// however deep the list has been scrolled.
    QHash<QString, int> listed_;
    PageQuery pending_;
    Epoch list_;
};

} // namespace zorvik
