#pragma once

#include "platform/ui/Controls.h"

namespace zorvik {

/// The state of an in-app web view, which is active while it shows a page. The browser behind it exists only
/// then, so the web engine is not loaded before the first page.
class WebView : public Panel {
    Q_OBJECT
    QML_NAMED_ELEMENT(WebViewControl)
    QML_UNCREATABLE("")
    ZORVIK_VALUE(QString, address)
    ZORVIK_VALUE(bool, zoomEnabled)

public:
    using Panel::Panel;

    void Load(const QString& pageAddress);
    /// Asked before every navigation.
    Q_INVOKABLE bool allows(const QString& target) const;
    /// Hears of each navigation that was refused: a page sends a message by going to
    /// "zorvik://PATH?ARGUMENTS".
    Q_INVOKABLE void receive(const QString& target);

signals:
    // To the browser.
    void goBackRequested();
    void goForwardRequested();
    void reloadRequested();
    // From the browser.
    void pageFinished(const QString& address);
    void pageFailed();
    void messageReceived(const QString& path);
    void closeRequested();
};

} // namespace zorvik
