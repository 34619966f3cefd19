#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace zorvik {

class Client;
class Device;

/// The phone-shaped window of one client. It turns with the screen, shows the active scene, and is where the
/// device's back key, pause and quit come from.
class AppWindow : public QObject {
    Q_OBJECT

public:
    /// Call once, before the application object exists.
    static void prepareProcess();

    explicit AppWindow(Client& client);
    ~AppWindow() override;

    QQuickWindow& window() { return *window_; }
    QQmlEngine& engine() { return engine_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showScene(QObject* scene, const QUrl& view);
    void turn();
    /// The window's size upright or on its side.
    QSize frameSize(bool portrait) const;
    void goBack();

    Device& device_;
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
    QSize landscapeSize_{1280, 720};
    bool paused_ = false;
};

} // namespace zorvik
