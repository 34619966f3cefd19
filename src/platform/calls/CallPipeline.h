#pragma once

#include <QImage>
#include <QJsonObject>

#include <functional>
#include <memory>

namespace zorvik {

/// The sound and pictures of a call on a real-time media engine, which lives in a library of its own that is
/// loaded at the first call: the app carries none of its weight before one. It takes the call's messages
/// (setup, description, candidate, close) and reports, on the thread that made it, devices, description,
/// candidate, connected, stats, disconnected, error and closed, and the two parties' pictures.
class CallPipeline {
public:
    struct Reports {
        std::function<void(const QJsonObject& message)> said;
        /// The other party's picture, or our own.
        std::function<void(bool remote, const QImage& frame)> frame;
    };

    virtual ~CallPipeline() = default;
    virtual void take(const QJsonObject& message) = 0;

    /// What the library exports to make one.
    using Make = CallPipeline* (*)(Reports reports);
    static constexpr char MakeName[] = "zorvikMakeCallPipeline";
    static constexpr char LibraryName[] = "zorvik-calls";
};

} // namespace zorvik
