#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"

namespace zorvik {

/// Toasts and notifications, drawn inside the window. Both go away by themselves.
class Notices : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Oldest first.
    ZORVIK_VALUE(QStringList, toasts)
    ZORVIK_CONTROL(Panel, notification, Shown::No)
    ZORVIK_CONTROL(Label, notificationTitle)
    ZORVIK_CONTROL(Label, notificationText)
public:
    using Component::Component;

    void toast(const QString& text);
    void notify(const QString& title, const QString& text);

private:
    void removeToast(const QString& text);

    std::map<QString, Task> toastExpiries_;
    Task notificationExpiry_;
};

} // namespace zorvik
