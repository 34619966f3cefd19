#pragma once

#include "platform/ui/Controls.h"

#include <QDate>

namespace zorvik {

/// A calendar from which a day up to a latest one is chosen.
class DatePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Panel, dateDialog, Shown::No)
    ZORVIK_CONTROL(Button, previousMonth)
    ZORVIK_CONTROL(Button, nextMonth)
    ZORVIK_CONTROL(Button, confirmDate)
    ZORVIK_CONTROL(Button, cancelDate)
    ZORVIK_VALUE(QString, heading)
    ZORVIK_VALUE(int, year)
    ZORVIK_VALUE(int, day)
    Q_PROPERTY(int earliestYear READ earliestYear CONSTANT)
    ZORVIK_VALUE(int, latestYear)
    /// The month's page: the empty cells before the 1st in a week that starts on Monday, its length, and
    /// the last day that may be chosen.
    ZORVIK_VALUE(int, blankDays)
    ZORVIK_VALUE(int, daysInMonth)
    ZORVIK_VALUE(int, lastChoice)
public:
    DatePicker();

    static int earliestYear() { return 1900; }

    void pick(QDate shown, QDate latest, std::function<void(std::optional<QDate>)> done);
    void select(QDate date);
    Q_INVOKABLE void selectDay(int number) { select(selected_.addDays(number - selected_.day())); }
    Q_INVOKABLE void selectYear(int number) { select(selected_.addYears(number - selected_.year())); }

private:
    void finish(std::optional<QDate> date);

    QDate selected_;
    QDate latest_;
    std::function<void(std::optional<QDate>)> done_;
};

} // namespace zorvik
