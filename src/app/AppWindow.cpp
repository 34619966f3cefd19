#include "app/AppWindow.h"

#include "app/Client.h"
#include "platform/device/Device.h"
#include "platform/ui/ArtProvider.h"
#include "platform/ui/KeyTargets.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QScreen>

#include <malloc.h>
#include <unistd.h>

namespace zorvik {

namespace {

// The stage's own size: any smaller, and the smallest text and touch targets would shrink below legibility.
constexpr QSize smallest(854, 480);

/// Moves the focus on Tab, and tells whether the key is to be kept from the item that has the focus.
bool interceptKey(QQuickWindow& window, const QKeyEvent& key) {
    QQuickItem& focused = window.activeFocusItem() ? *window.activeFocusItem() : *window.contentItem();
    const bool reached = takesKeys(focused);
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    if (tab && !(reached && handlesTab(focused))) {
        const bool forward = key.key() == Qt::Key_Tab && !key.modifiers().testFlag(Qt::ShiftModifier);
        if (QQuickItem* stop = nextTabStop(focused.isVisible() ? focused : *window.contentItem(), forward))
            stop->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // A held Enter would run through one dialog after another, or bet again and again.
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return !reached || (enter && key.isAutoRepeat());
}

/// Backspace in a text field deletes; over a dialog, Escape is the way back.
bool isHomeKey(QQuickWindow& window, const QKeyEvent& key) {
    if ((key.key() != Qt::Key_Home && key.key() != Qt::Key_Backspace) || key.isAutoRepeat())
        return false;
    const QQuickItem* focused = window.activeFocusItem();
    const bool typing =
        focused && (focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit"));
    return !typing && !topmostBackHandler(window.contentItem());
}

} // namespace

void AppWindow::prepareProcess() {
    // glibc gives threads memory pools of their own, up to eight a core, and a pool keeps the pages it once
    // held. Each call starts GStreamer threads anew, so that calls in a row grew the app by megabytes each;
    // with the work on one thread, two pools are enough.
    mallopt(M_ARENA_MAX, 2);
    // Lets the web engine be loaded later, at the first payment.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-background-networking");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QQuickStyle::setStyle("Basic");
    QCoreApplication::setApplicationName("zorvik");
}

AppWindow::AppWindow(Client& client) : device_(client.platform.device) {
    engine_.addImportPath("qrc:/qml");
    engine_.addImageProvider("art", new ArtProvider);
    if (QGuiApplication::platformName() != u"offscreen") {
        const QSize room = QGuiApplication::primaryScreen()->availableSize() * 0.92;
        landscapeSize_ = landscapeSize_.scaled(landscapeSize_.boundedTo(room), Qt::KeepAspectRatio);
    }
    // Created at its final shape, the stage lays out and draws its pictures once.
    const bool portrait = device_.orientation() == Orientation::Portrait;
    const QSize first = frameSize(portrait);
    QQmlComponent main(&engine_, QUrl("qrc:/qml/Zorvik/App/Main.qml"));
    if (!main.isReady())
        qFatal("%s", qPrintable(main.errorString()));
    window_.reset(qobject_cast<QQuickWindow*>(
        main.createWithInitialProperties({{"client", QVariant::fromValue(&client)},
                                          {"device", QVariant::fromValue<QObject*>(&device_)},
                                          {"portrait", portrait},
                                          {"width", first.width()},
                                          {"height", first.height()}})));

    SceneManager& scenes = client.scenes;
    connect(&scenes, &SceneManager::unloading, this, [this] { showScene(nullptr, {}); });
    connect(&scenes, &SceneManager::loaded, this,
            [this, &scenes] { showScene(scenes.active(), scenes.active()->view()); });
    connect(&device_, &Device::orientationChanged, this, &AppWindow::turn);
    // Without a window manager nobody holds the window to its smallest size; it does so itself.
    const auto keepSmallest = [this] {
        if (const QSize least = window_->size().expandedTo(window_->minimumSize()); least != window_->size())
            window_->resize(least);
    };
    connect(window_.get(), &QWindow::widthChanged, this, keepSmallest);
    connect(window_.get(), &QWindow::heightChanged, this, keepSmallest);
    connect(&client.hub.DEVICE_CONTROLLER, &DeviceController::unloadAssetsDue, this, [this] {
        engine_.trimComponentCache();
        engine_.collectGarbage();
    });
    connect(window_.get(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (const bool paused = state == Qt::WindowMinimized; std::exchange(paused_, paused) != paused)
            emit device_.pausedChanged(paused);
    });
    window_->installEventFilter(this);
    window_->setIcon(QIcon(":/assets/art/emblem.svg"));
    turn();
    window_->show();
}

AppWindow::~AppWindow() = default;

bool AppWindow::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Close) {
        event->ignore();
        device_.quit();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (isHomeKey(*window_, *key))
        emit device_.homePressed();
    if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back)
        return interceptKey(*window_, *key);
    if (!key->isAutoRepeat())
        goBack();
    return true;
}

void AppWindow::showScene(QObject* scene, const QUrl& view) {
    QMetaObject::invokeMethod(window_.get(), "showScene", Q_ARG(QVariant, QVariant::fromValue(scene)),
                              Q_ARG(QVariant, view.toString()));
}

void AppWindow::turn() {
    const bool portrait = device_.orientation() == Orientation::Portrait;
    const bool wasPortrait = window_->property("portrait").toBool();
    window_->setProperty("portrait", portrait);
    // A maximised window can't change shape; it shows a portrait stage in its middle.
    if (window_->windowState() == Qt::WindowMaximized || window_->windowState() == Qt::WindowFullScreen)
        return;
    if (!wasPortrait)
        landscapeSize_ = window_->size().expandedTo(smallest);

    QRect frame({}, frameSize(portrait));
    const QRect screen = window_->screen()->availableGeometry();
    frame.moveCenter(window_->isVisible() ? window_->geometry().center() : screen.center());
    frame.moveTo(std::max(std::min(frame.x(), screen.right() - frame.width()), screen.x()),
                 std::max(std::min(frame.y(), screen.bottom() - frame.height()), screen.y()));
    window_->setMinimumSize(portrait ? smallest.transposed() : smallest);
    window_->setGeometry(frame);
}

QSize AppWindow::frameSize(bool portrait) const {
    const int height = std::max(landscapeSize_.height(), smallest.width());
    return portrait ? QSize(height * 9 / 16, height) : landscapeSize_;
}

void AppWindow::goBack() {
    if (QQuickItem* handler = topmostBackHandler(window_->contentItem()))
        QMetaObject::invokeMethod(handler, "triggered");
    else
        emit device_.backPressed();
}

} // namespace zorvik
