#pragma once

#include "app/AppWindow.h"
#include "app/Client.h"
#include "app/DesktopPlatform.h"
#include "app/Options.h"
#include "platform/storage/Credentials.h"
#include "tests/support/Printers.h"
#include "tests/support/RealTime.h"
#include "tests/support/ServicesProcess.h"

#include <QQuickItem>

namespace zorvik::test {

/// The real application in its real window, talking to `zorvik-services` over sockets and operated with mouse
/// and keys. Several can run at once. Any QML warning fails the test.
///
/// Items are named by their control (their `objectName`), or else by their whole `text`; "row/button" looks
/// for one inside the other, and "name#2" takes the third. A step waits for what it needs; if that doesn't
/// come, it saves build/shots/failed-<test>.png and throws, which ends the test.
class App {
public:
    explicit App(const ServicesProcess& services, Options options = {});
    /// Without `profileDir` the profile lives in a folder of its own that goes with the app.
    App(const Settings& settings, Options options = {}, const QString& profileDir = {});
    ~App();

    /// Closes the application and starts it again on the same profile.
    void restart();

    /// Types the number, lets the SMS fill in the code, and waits for the lobby scene.
    void signIn(const QString& number);
    /// The first step of that, for a sign-in that is to end elsewhere.
    void enterNumber(const QString& number);
    /// Answers the gallery or file dialog.
    void chooseFile(const QString& path);

    /// Waits until the item is enabled and no overlay covers it, scrolling it into view if need be.
    void click(const QString& name);
    /// Clicks the field and types `text` in place of what it holds.
    void type(const QString& name, const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Turns the mouse wheel over the item; positive notches go down.
    void scroll(const QString& name, int notches);
    /// The smallest window the app allows, landscape.
    static constexpr QSize smallest{854, 480};
    void resize(QSize size);
    /// The smallest text on show, in pixels of the window.
    double smallestText() const;

    /// Null unless such an item is visible right now.
    QQuickItem* find(const QString& name) const;
    QQuickItem& waitFor(const QString& name, double seconds = patience);
    void waitUntilGone(const QString& name, double seconds = patience);
    QString textOf(const QString& name) { return waitFor(name).property("text").toString(); }
    /// Whether any visible text contains `part`.
    bool shows(const QString& part) const;
    void waitForText(const QString& part, double seconds = patience);
    void waitUntil(const QString& what, const std::function<bool()>& done, double seconds = patience);

    /// Lets short animations end, then saves build/shots/<name>.png. A notice over a control fails the test.
    void shot(const QString& name, double settleSeconds = 0.35);
    /// Presses `button` on a form that refuses it, saves the shot `name` of its toast and gives the controls
    /// that a notice lies across.
    QStringList refusal(const QString& button, const QString& name);

    Client& client() { return *client_; }
    DesktopDevice& device() { return desktop_->device; }
    QQuickWindow& window() const { return window_->window(); }
    QString profileDir() const { return profileDir_; }

    static constexpr double patience = 30;
    QStringList logLines;
    Credentials credentials;

private:
    void open();
    void close();
    void activate();
    std::optional<QPoint> reach(const QString& name);

    Settings settings_;
    Options options_;
    QTemporaryDir folder_;
    QString profileDir_;
    Log log_;
    std::unique_ptr<DesktopPlatform> desktop_;
    std::unique_ptr<Client> client_;
    std::unique_ptr<AppWindow> window_;
};

} // namespace zorvik::test
