#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace zorvik::standin {

struct Context;

/// Lets each key have at most `most` events in any `window` seconds, and them at least `spacing` apart.
class EventWindow {
public:
    struct Limits {
        int most = 1;
        qint64 window = 3600;
        qint64 spacing = 0;
    };

    EventWindow(Context& context, Limits limits) : context_(context), limits_(limits) {}

    /// Seconds until the key may have another event; 0 for now.
    qint64 wait(const QString& key) const;
    void add(const QString& key);
    /// Takes the key's latest event back, as if it had never been.
    void takeBackLatest(const QString& key);

private:
    void forgetOld();

    Context& context_;
    Limits limits_;
    QHash<QString, QList<qint64>> times_; // the latest `most`, oldest first
};

} // namespace zorvik::standin
