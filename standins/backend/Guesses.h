#pragma once

#include <QHash>
#include <QString>

namespace zorvik::standin {

struct Context;

/// Slows down whoever guesses passwords: after a few wrong ones from one caller, for one number or for any,
/// each further try from that caller waits twice as long as the one before. Others, the owner among them,
/// and every sign-in by phone go on as before.
class Guesses {
public:
    static constexpr int freePerNumber = 3;
    static constexpr int freePerCaller = 10;
    static constexpr qint64 longestWait = 3600;
    /// Misses are forgotten this long after the last one.
    static constexpr qint64 memorySeconds = 24 * 3600;

    explicit Guesses(Context& context) : context_(context) {}

    /// Seconds until this caller may try a password for this number; 0 for now.
    qint64 wait(const QString& caller, const QString& mobile) const;
    void missed(const QString& caller, const QString& mobile);
    /// Forgets the caller's misses for this number, not those for others.
    void hit(const QString& caller, const QString& mobile);

private:
    struct Misses {
        int count = 0;
        qint64 last = 0;
    };

    qint64 waitAfter(const QString& key, int free) const;
    void forgetOld();

    Context& context_;
    QHash<QString, Misses> misses_; // by caller, and by caller and number
};

} // namespace zorvik::standin
