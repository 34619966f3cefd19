#include "platform/media/CallEngine.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QThread>

#include <malloc.h>

namespace zorvik {

namespace {

/// Loads the pipeline's library beside the program once, and keeps it: GStreamer is never unloaded.
CallPipeline::Make pipelineMaker() {
    static QLibrary library(QCoreApplication::applicationDirPath() + '/' + CallPipeline::LibraryName);
    static const auto make = [] {
        const auto found = reinterpret_cast<CallPipeline::Make>(library.resolve(CallPipeline::MakeName));
        if (!found)
            qWarning("%s", qPrintable(library.errorString()));
        return found;
    }();
    return make;
}

} // namespace

/// The thread and what lives on it.
struct CallEngine::Worker {
    QThread thread;
    /// Where work for the thread is posted; it lives there.
    QObject inbox;
    std::unique_ptr<CallPipeline> pipeline;
};

CallEngine::CallEngine(QObject* parent) : QObject(parent) {}

CallEngine::~CallEngine() {
    if (!worker_)
        return;
    onWorker([](Worker& worker) {
        worker.pipeline.reset();
        worker.thread.quit();
    });
    worker_->thread.wait();
}

CallEngine::Worker& CallEngine::worker() {
    if (!worker_) {
        worker_ = std::make_unique<Worker>();
        worker_->thread.setObjectName("call media");
        worker_->inbox.moveToThread(&worker_->thread);
        worker_->thread.start();
    }
    return *worker_;
}

void CallEngine::onWorker(std::function<void(Worker&)> work) {
    Worker& on = worker();
    QMetaObject::invokeMethod(
        &on.inbox, [&on, work = std::move(work)] { work(on); }, Qt::QueuedConnection);
}

void CallEngine::begin(const CallSetup& setup) {
    const int call = ++call_;
    onWorker([reports = reportsOf(call), setup](Worker& worker) {
        worker.pipeline.reset();
        const CallPipeline::Make make = pipelineMaker();
        if (!make)
            return reports.failed(CallFault::Engine);
        worker.pipeline.reset(make(reports));
        worker.pipeline->begin(setup);
    });
}

void CallEngine::takeDescription(const SessionDescription& description) {
    onWorker([description](Worker& worker) {
        if (worker.pipeline)
            worker.pipeline->takeDescription(description);
    });
}

void CallEngine::takeCandidate(const IceCandidate& candidate) {
    onWorker([candidate](Worker& worker) {
        if (worker.pipeline)
            worker.pipeline->takeCandidate(candidate);
    });
}

void CallEngine::close() {
    onWorker([reports = reportsOf(call_)](Worker& worker) {
        // Its own report tells when it has stopped.
        const bool running = bool(worker.pipeline);
        if (running)
            worker.pipeline->close();
        worker.pipeline.reset();
        // What the call's threads held goes back to the system, rather than wait in their pools.
        malloc_trim(0);
        if (!running)
            reports.closed();
    });
}

/// Reports that hop from the pipeline's thread to this object's, and are dropped there once another call
/// has begun.
CallPipeline::Reports CallEngine::reportsOf(int call) {
    const auto hop = [this, call](auto report) {
        return [this, call, report](const auto&... values) {
            QMetaObject::invokeMethod(
                this,
                [this, call, report, values...] {
                    if (call == call_)
                        report(values...);
                },
                Qt::QueuedConnection);
        };
    };
    return {
        .devices = hop([this](const CallDevices& devices) { emit this->devices(devices); }),
        .description = hop([this](const SessionDescription& ours) { emit description(ours); }),
        .candidate = hop([this](const IceCandidate& ours) { emit candidate(ours); }),
        .connected = hop([this] { emit connected(); }),
        .stats = hop([this](const CallStats& stats) { emit this->stats(stats); }),
        .disconnected = hop([this] { emit disconnected(); }),
        .failed = hop([this](CallFault fault) { emit failed(fault); }),
        .closed = hop([this] { emit closed(); }),
        .frame = hop([this](bool remote, const QImage& image) { emit frame(remote, image); }),
    };
}

} // namespace zorvik
