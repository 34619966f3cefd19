#pragma once

#include <QHash>
#include <QObject>
#include <QThreadPool>

#include <functional>

namespace zorvik::standin {

struct SlowWorkLimits {
    int threads = 2;
    /// Work waiting for one caller, and for all; each password hash holds 64 MiB while it runs.
    int perCaller = 2;
    int total = 32;
};

/// Runs work too slow for the event loop, such as a password hash, on worker threads, and hands each result
/// back on the main thread. It holds only so much work, and only a little of it from any one caller.
class SlowWork : public QObject {
public:
    using Work = std::function<QByteArray()>;
    using Done = std::function<void(const QByteArray&)>;

    explicit SlowWork(SlowWorkLimits limits = {});
    ~SlowWork() override;

    void setLimits(SlowWorkLimits limits);
    /// Whether `run` would take more work from this caller now.
    bool admits(const QString& caller) const;
    /// `work` touches nothing that the main thread does. `done` is called later, never inside this call.
    void run(const QString& caller, Work work, Done done);

private:
    SlowWorkLimits limits_;
    QThreadPool pool_;
    QHash<QString, int> waiting_;
    int total_ = 0;
};

} // namespace zorvik::standin
