#include "platform/cloud/PushKeys.h"

namespace zorvik {

namespace {

QString digits(quint64 number, int count) {
    static constexpr char ascending[] = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
    QString text(count, ' ');
    for (int i = count - 1; i >= 0; --i, number /= 64)
        text[i] = QLatin1Char(ascending[number % 64]);
    return text;
}

} // namespace

QString PushKeys::next(qint64 milliseconds, quint64 noise) {
    if (milliseconds > time_) {
        time_ = milliseconds;
        tail_ = noise / 2; // leaves room to count up
    } else {
        ++tail_;
    }
    return digits(quint64(time_), 8) + digits(tail_, 12);
}

} // namespace zorvik
