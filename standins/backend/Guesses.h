#pragma once

#include <QHash>
#include <QString>

namespace zorvik::standin {

struct Context;

/// Slows down whoever guesses passwords: after a few tries that were not right, from one caller for one
/// number, from one caller for any, or for one number from anyone, each further try waits twice as long as
/// the one before. The sign-in by phone is never slowed.
class Guesses {
public:
    static constexpr int freePerNumber = 3;
    static constexpr int freePerCaller = 10;
    /// For one number, whoever tries; the callers that have opened it with its password don't count here.
    static constexpr int freeForNumber = 10;
    static constexpr qint64 longestWait = 3600;
    /// Misses are forgotten this long after the last one.
    static constexpr qint64 memorySeconds = 24 * 3600;

    explicit Guesses(Context& context) : context_(context) {}

    /// Seconds until this caller may try a password for this number, as far as the caller's own misses go;
    /// 0 for now.
    qint64 wait(const QString& caller, const QString& mobile) const;
    /// The same, as far as the misses for the number from everyone go.
    qint64 waitForNumber(const QString& mobile) const;
    /// Counts a try as a miss until `hit` says that it was right, so that tries still being checked count
    /// too.
    void tried(const QString& caller, const QString& mobile);
    /// Forgets the caller's misses for this number, and takes back what the try counted elsewhere.
    void hit(const QString& caller, const QString& mobile);

private:
    struct Misses {
        int count = 0;
        qint64 last = 0;
    };

    qint64 waitAfter(const QString& key, int free) const;
    void forgetOld();

    Context& context_;
    QHash<QString, Misses> misses_; // by caller, by caller and number, and by number
};

} // namespace zorvik::standin
