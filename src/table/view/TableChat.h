/*
 * Declares the chat controls and brings both ways of speaking together in one signal, so a
 * listener needs a single connection.
 */
#pragma once

#include "platform/ui/Controls.h"

namespace zorvik {

class Log;

/// The chat panel: the quick phrases and the typed line.
class TableChat : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QStringList phrases READ phrases CONSTANT)

public:
    TableChat(Log& log, QObject* owner);

    QStringList phrases() const;
    Q_INVOKABLE void SendMessageEvent(const QString& phrase);

    ZORVIK_CONTROL(Button, ChatButton)
    ZORVIK_CONTROL(Panel, PanelChat, Shown::No)
    ZORVIK_CONTROL(Input, inputChat)
    ZORVIK_CONTROL(Button, SendChat)

signals:
    // `eventCode` is `quickChatEvent` for a phrase and `typedChatEvent` for the typed line.
    void said(int eventCode, const QString& text);

private:
    void OnEndChat();

    Log& log_;
};

} // namespace zorvik
