#pragma once

#include <QString>

namespace zorvik {

// Makes keys that sort in the order they were made: eight characters of time, then twelve of chance.
// The order holds within one millisecond and when the clock steps back.
class PushKeys {
public:
    QString next(qint64 milliseconds, quint64 noise);

private:
    qint64 time_ = -1;
    quint64 tail_ = 0;
};

} // namespace zorvik
