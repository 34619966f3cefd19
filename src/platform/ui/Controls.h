#pragma once

#include "platform/ui/Observable.h"

#include <QImage>
#include <QtQml/qqmlregistration.h>

/// Declares a control of a screen under its name, with what its constructor takes after that:
/// `ZORVIK_CONTROL(Panel, QuitObject, Shown::No)`, `ZORVIK_CONTROL(Label, timer)`. Journeys find it by that
/// name.
#define ZORVIK_CONTROL(Type, name, ...)                                                                      \
    Q_PROPERTY(zorvik::Type* name READ name##Pointer CONSTANT)                                               \
public:                                                                                                      \
    ::zorvik::Type* name##Pointer() {                                                                        \
        return &name;                                                                                        \
    }                                                                                                        \
    ::zorvik::Type name{this, #name, __VA_ARGS__};

// The state of what is on a screen. C++ sets it; one QML component per kind draws it.
namespace zorvik {

enum class Shown { No, Yes };

/// Anything that is switched on and off.
class Panel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PanelControl)
    QML_UNCREATABLE("")
    ZORVIK_VALUE(bool, active, true)

public:
    explicit Panel(QObject* owner = nullptr, const QString& name = {}, Shown shown = Shown::Yes);

    void SetActive(bool on) { active = on; }
};

class Label : public Panel {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelControl)
    QML_UNCREATABLE("")
    ZORVIK_VALUE(QString, text)

public:
    using Panel::Panel;
    Label(QObject* owner, const QString& name, const QString& startText, Shown shown = Shown::Yes);
};

/// A control that the user operates, but only while it is active and interactable.
class Selectable : public Label {
    Q_OBJECT
    QML_ANONYMOUS
    ZORVIK_VALUE(bool, interactable, true)

public:
    using Label::Label;

protected:
    bool usable() const { return active && interactable; }
};

class Button : public Selectable {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonControl)
    QML_UNCREATABLE("")

public:
    using Selectable::Selectable;

    Q_INVOKABLE void click();
    /// Adds a handler, for as long as the button's owner lives.
    void onClick(std::function<void()> handler);

signals:
    void clicked();
};

class Input : public Selectable {
    Q_OBJECT
    QML_NAMED_ELEMENT(InputControl)
    QML_UNCREATABLE("")
    ZORVIK_VALUE(bool, focused)

public:
    using Selectable::Selectable;

    /// The user changed the text. `textChanged` fires for that and for assignments alike.
    Q_INVOKABLE void edit(const QString& typed);
    /// The user pressed Enter.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void setFocused(bool on) { focused = on; }

signals:
    void edited();
    void submitted();
};

class Toggle : public Selectable {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleControl)
    QML_UNCREATABLE("")
    ZORVIK_VALUE(bool, isOn)

public:
    using Selectable::Selectable;

    /// The user flipped it. `isOnChanged` fires for that and for assignments alike.
    Q_INVOKABLE void click();

signals:
    void toggled(bool on);
};

class Picture : public Panel {
    Q_OBJECT
    QML_NAMED_ELEMENT(PictureControl)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool empty READ empty NOTIFY imageChanged)
    Q_PROPERTY(QSize size READ size NOTIFY imageChanged)
    ZORVIK_VALUE(QImage, image)
    /// Drawn in place of a picture that cannot be had, or may not be fetched.
    ZORVIK_VALUE(bool, broken, false)

public:
    using Panel::Panel;

    bool empty() const { return image().isNull(); }
    QSize size() const { return image().size(); }
};

} // namespace zorvik
