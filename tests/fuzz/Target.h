#pragma once

#include <QByteArrayList>
#include <QString>

#include <memory>

namespace zorvik::test {

/// Real clients and stand-ins in the middle of their work, and one way for outside bytes to reach them.
class Target {
public:
    virtual ~Target() = default;

    /// Delivers the input and lets its consequences run.
    virtual void feed(const QByteArray& input) = 0;
    /// Well-formed inputs, recorded from ordinary traffic, for a fuzzer to start from.
    virtual QByteArrayList seeds() = 0;
    /// How many inputs arrive during one step of the target's own activity.
    virtual int inputsPerStep() const { return 1; }
};

/// The first byte picks a request; the rest is the backend's reply to it.
std::unique_ptr<Target> restReplies();
/// The first byte picks a player at a table and a direction; the rest is a frame to or from the room service.
std::unique_ptr<Target> roomFrames();
/// A sender, a target and the name of a procedure on one line, then one typed argument to a line.
std::unique_ptr<Target> tableProcedures();
/// As `roomFrames`, for the cloud.
std::unique_ptr<Target> cloudFrames();

/// By the name of its folder in inputs/; null for any other name.
std::unique_ptr<Target> makeTarget(const QString& name);
inline const QStringList targetNames{"rest", "room", "table", "cloud"};

} // namespace zorvik::test
