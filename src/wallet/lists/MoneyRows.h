#pragma once

#include <QImage>
#include <QStringList>

#include <functional>

namespace zorvik {

class PlayerSave;

enum class StatusColor { White, Yellow, Red, Green };

/// One row as it is shown. `color` is that of the last cell.
struct MoneyRow {
    QStringList cells;
    StatusColor color = StatusColor::White;
    /// An offer's banner, relative to the base address, and the picture once it is there.
    QString picturePath;
    QImage picture;
};

/// Any list's reply, in one shape.
struct MoneyPage {
    QString status;
    QString message;
    int total = 0;
    QList<MoneyRow> rows;
};

/// All that the five lists differ in.
struct MoneyListKind {
    using OnPage = std::function<void(const MoneyPage&)>;

    void (*request)(PlayerSave& session, int pageIndex, int pageSize, OnPage done);
    int rowHeight;
    const char* emptyText;
    /// What the failure text calls the history, and its rows.
    const char* subject;
    const char* rowsName;

    QString failureText() const;
};

namespace moneylists {

/// Date, amount, status.
extern const MoneyListKind withdrawals;
/// Date, amount, status.
extern const MoneyListKind deposits;
/// Date, name, user name, bonus released, days left.
extern const MoneyListKind referrals;
/// Date, name, released, pending, status.
extern const MoneyListKind bonuses;
/// The coupon code, and a picture.
extern const MoneyListKind offers;

} // namespace moneylists

} // namespace zorvik
