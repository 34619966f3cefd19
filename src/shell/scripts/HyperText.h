#pragma once

#include "platform/ui/Controls.h"

namespace zorvik {

class Device;

enum class HyperTextMode { UI, Email, SceneObject };

/// A text that opens its address, or a feedback mail to it, when it is clicked.
class HyperText : public Button {
public:
    HyperText(QObject* owner, const QString& name, Device& device, HyperTextMode mode,
              const QString& hyperlinkString);

    static QString MyEscapeURL(const QString& text);
    /// The "mailto:" address of a feedback mail.
    static QString feedbackMail(const QString& email);
};

} // namespace zorvik
