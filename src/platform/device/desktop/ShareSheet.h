#pragma once

#include "platform/ui/Controls.h"

namespace zorvik {

/// Shows a text that a phone would hand to another app, for the user to copy.
class ShareSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Panel, shareDialog, Shown::No)
    ZORVIK_VALUE(QString, title)
    ZORVIK_VALUE(QString, explanation)
    ZORVIK_CONTROL(Label, sharedText)
    ZORVIK_CONTROL(Button, copyShared)
    ZORVIK_CONTROL(Button, closeShare)
public:
    ShareSheet() {
        closeShare.onClick([this] { shareDialog.active = false; });
    }

    void show(const QString& heading, const QString& advice, const QString& text) {
        title = heading;
        explanation = advice;
        sharedText.text = text;
        shareDialog.active = true;
    }
};

} // namespace zorvik
