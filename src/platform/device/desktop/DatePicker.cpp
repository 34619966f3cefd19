#include "platform/device/desktop/DatePicker.h"

#include <QLocale>

namespace zorvik {

DatePicker::DatePicker() {
    previousMonth.onClick([this] { select(selected_.addMonths(-1)); });
    nextMonth.onClick([this] { select(selected_.addMonths(1)); });
    confirmDate.onClick([this] { finish(selected_); });
    cancelDate.onClick([this] { finish({}); });
}

void DatePicker::pick(QDate shown, QDate latest, std::function<void(std::optional<QDate>)> done) {
    finish({});
    done_ = std::move(done);
    latest_ = latest;
    latestYear = latest.year();
    select(shown.isValid() ? shown : latest);
    dateDialog.active = true;
}

void DatePicker::select(QDate date) {
    selected_ = std::clamp(date, QDate(earliestYear(), 1, 1), latest_);
    const QDate first = selected_.addDays(1 - selected_.day());
    const bool lastMonth = first.addMonths(1) > latest_;
    heading = QLocale::c().toString(selected_, "MMMM yyyy");
    year = selected_.year();
    day = selected_.day();
    blankDays = first.dayOfWeek() - Qt::Monday;
    daysInMonth = first.daysInMonth();
    lastChoice = lastMonth ? latest_.day() : first.daysInMonth();
    previousMonth.interactable = first > QDate(earliestYear(), 1, 1);
    nextMonth.interactable = !lastMonth;
}

void DatePicker::finish(std::optional<QDate> date) {
    dateDialog.active = false;
    if (const auto done = std::exchange(done_, {}))
        done(date);
}

} // namespace zorvik
