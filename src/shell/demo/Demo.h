#pragma once

#include "platform/engine/Scenes.h"
#include "shell/demo/HealthSystem.h"

namespace zorvik {

class Device;

/// A scene of its own that shows health and mana bars, with six buttons that change them.
class Demo : public Scene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_MEMBER(zorvik::PopupText, popup)
    ZORVIK_MEMBER(zorvik::HealthSystem, system)
    ZORVIK_CONTROL(Button, Button1, "Take damage")
    ZORVIK_CONTROL(Button, Button2, "Heal")
    ZORVIK_CONTROL(Button, Button3, "Use mana")
    ZORVIK_CONTROL(Button, Button4, "Restore mana")
    ZORVIK_CONTROL(Button, Button5, "Max health +10%")
    ZORVIK_CONTROL(Button, Button6, "Max mana +10%")
public:
    Demo(Scheduler& scheduler, Device& device);

    QUrl view() const override { return QUrl("qrc:/qml/Zorvik/Shell/DemoView.qml"); }
};

} // namespace zorvik
