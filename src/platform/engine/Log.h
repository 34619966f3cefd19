#pragma once

#include <QString>

#include <functional>

namespace zorvik {

/// One client's log. Callers keep secrets out of it: codes, tokens, passwords, account and document numbers.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, const QString&)>;

    /// Without a sink, lines are dropped.
    explicit Log(Sink sink = {}) : sink_(std::move(sink)) {}

    void info(const QString& line) const { write(Level::Info, line); }
    void warning(const QString& line) const { write(Level::Warning, line); }
    void error(const QString& line) const { write(Level::Error, line); }

    /// Writes to `path`, which only its owner can read. A full file becomes "<path>.old".
    static Sink toFile(const QString& path);

private:
    void write(Level level, const QString& line) const {
        if (sink_)
            sink_(level, line);
    }

    Sink sink_;
};

} // namespace zorvik
