#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"

namespace zorvik {

/// The time that a chair has for its turn or its answer. It knows only its deadline; QML draws the sweep.
class TimerRing : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum class Kind { None, Turn, SideShow };

    using Component::Component;

    void run(Kind kind);
    void stop();
    /// Moves the deadline to that of the room's countdown.
    void follow(double secondsLeft);

    /// Stays set during the second of grace after the ring has run out.
    Kind kind() const { return kind_; }
    /// From 0 to 2.
    float progress() const;
    Q_INVOKABLE double remaining() const;

    ZORVIK_VALUE(bool, running)
    ZORVIK_VALUE(double, length, 1)

signals:
    void deadlineChanged();
    /// The second of grace is over too.
    void expired(zorvik::TimerRing::Kind kind);

private:
    void endIn(double secondsLeft);
    Routine runOut(double secondsLeft);

    Kind kind_ = Kind::None;
    double deadline_ = 0;
};

} // namespace zorvik
