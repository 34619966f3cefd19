#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"

namespace zorvik {

/// The tips that follow each other while a screen is on.
class RandomTextStart : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Label, RandomText)
public:
    RandomTextStart(Scheduler& scheduler, Panel& screen);

private:
    Routine Changetext();
};

} // namespace zorvik
