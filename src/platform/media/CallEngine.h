#pragma once

#include "platform/calls/CallPipeline.h"

#include <QObject>

#include <memory>

namespace zorvik {

/// A call's sound and pictures as the app drives them. The pipeline of `libzorvik-calls`, loaded at the first
/// call, runs on a thread of its own, since GStreamer may block in starting, in looking for devices and in
/// stopping. Each operation returns at once, and each report comes later on this object's thread, for the
/// call begun last only.
class CallEngine : public QObject {
    Q_OBJECT

public:
    explicit CallEngine(QObject* parent = nullptr);
    /// Waits for the pipeline to stop.
    ~CallEngine() override;

    /// Ends any call before.
    virtual void begin(const CallSetup& setup);
    virtual void takeDescription(const SessionDescription& description);
    virtual void takeCandidate(const IceCandidate& candidate);
    /// Ends the call; `closed` follows once its devices are released.
    virtual void close();

signals:
    void devices(const zorvik::CallDevices& devices);
    void description(const zorvik::SessionDescription& description);
    void candidate(const zorvik::IceCandidate& candidate);
    void connected();
    void stats(const zorvik::CallStats& stats);
    void disconnected();
    void failed(zorvik::CallFault fault);
    void closed();
    void frame(bool remote, const QImage& image);

private:
    struct Worker;

    Worker& worker();
    CallPipeline::Reports reportsOf(int call);
    /// Runs `work` on the pipeline's thread.
    void onWorker(std::function<void(Worker&)> work);

    std::unique_ptr<Worker> worker_;
    int call_ = 0;
};

} // namespace zorvik
