#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"
#include "wallet/lists/MoneyRows.h"

#include <QAbstractListModel>

namespace zorvik {

/// The loader of a paged money list, and the model of its recycling view. It holds up to one page more than
/// it shows: a pull shows what is held and asks for the next page.
class MoneyList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int rowHeight READ OnHeightItem CONSTANT)
    ZORVIK_CONTROL(Label, MessageLabel, Shown::No)
    /// On while the server has rows that are not held yet.
    ZORVIK_CONTROL(Panel, BottomLoading, Shown::No)
    ZORVIK_VALUE(bool, waiting)

public:
    enum Role { Cells = Qt::UserRole, Color, Banner };
    static constexpr int pageSize = 12;

    MoneyList(PlayerSave& session, Scheduler& scheduler, const MoneyListKind& kind);

    /// The list loads afresh whenever all of these panels are active, and rests otherwise.
    void showWith(const QList<Panel*>& panels);

    Q_INVOKABLE void OnPullItem(bool atTop = false);
    /// Fetches the picture of a row that has come into view.
    Q_INVOKABLE void OnLoadGraphic(int index);
    int OnHeightItem() const { return kind_.rowHeight; }
    void RemoveKeyAt(int index);

    /// An empty row for an index that is not held.
    MoneyRow row(int index) const { return TransactionKeys.value(index); }

    int rowCount(const QModelIndex& = {}) const override { return shown_; }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    /// A further page is held; the next pull shows it.
    void pageArrived();

private:
    void setEnabled(bool on);
    void ResetLoader();
    void requestNextPage(void (MoneyList::*handler)(const MoneyPage&));
    void OnListLoaded(const MoneyPage& page);
    void OnListLoadedSecond(const MoneyPage& page);
    void take(const MoneyPage& page);
    void showRows(int count);
    void showMessage(const QString& text);

    PlayerSave& session_;
    Scheduler& scheduler_;
    const MoneyListKind& kind_;
    /// Exists while the list is open; answers to an earlier opening die with theirs.
    std::optional<Component> opening_;
    QList<MoneyRow> TransactionKeys;
    int TotalRecordCount = 0;
    /// The last page whose rows were taken.
    int pageIndex = 0;
    int shown_ = 0;
};

} // namespace zorvik
