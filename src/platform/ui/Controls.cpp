#include "platform/ui/Controls.h"

namespace zorvik {

Panel::Panel(QObject* owner, const QString& name, Shown shown) : QObject(owner) {
    setObjectName(name);
    active = shown == Shown::Yes;
}

Label::Label(QObject* owner, const QString& name, const QString& startText, Shown shown)
    : Panel(owner, name, shown) {
    text = startText;
}

void Button::click() {
    if (usable())
        emit clicked();
}

void Button::onClick(std::function<void()> handler) {
    connect(this, &Button::clicked, this, std::move(handler));
}

void Input::edit(const QString& typed) {
    if (!usable() || text() == typed)
        return;
    text = typed;
    emit edited();
}

void Input::submit() {
    if (usable())
        emit submitted();
}

void Toggle::click() {
    if (!usable())
        return;
    isOn = !isOn;
    emit toggled(isOn);
}

} // namespace zorvik
