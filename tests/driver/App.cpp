/*
 * Drives a whole application inside the test's own process, as a user would: it finds items by
 * name, clicks and types with real window events and looks at what is shown. Typing and choosing
 * rest on click(), which rests on reach() to find a point that can be hit. Nearly every step waits
 * through waitUntil(), which turns the event loop's progress into a yes or, when time runs out,
 * into a picture and an exception.
 */
#include "tests/driver/App.h"

#include "tests/driver/Items.h"

#include <QDir>
#include <QFont>
#include <QTest>

#include <limits>

namespace zorvik::test {

namespace {

QString testName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Names of parameterised tests contain slashes, which would read as folders in the name of a
    // shot. Outside a test there is no current one, as in the benchmarks.
    return test ? QString(test->name()).replace(u'/', u'-') : "bench";
}

} // namespace

App::App(const ServicesProcess& services, Options options) : App(services.settings(), std::move(options)) {}

App::App(const Settings& settings, Options options, const QString& profileDir)
    : settings_(settings), options_(std::move(options)),
      profileDir_(profileDir.isEmpty() ? folder_.path() : profileDir),
      log_([this](Log::Level, const QString& line) { logLines << line; }) {
    failOnQmlWarnings();
    open();
}

App::~App() {
    close();
}

// The profile folder, the options and the log lines stay, so the new client meets what the old one
// left on disk.
void App::restart() {
    close();
    open();
}

// Each object is built on the one before it, and the client starts only when its window exists.
// close() takes them down in reverse.
void App::open() {
    desktop_ = std::make_unique<DesktopPlatform>(settings_, profileDir_, log_, credentials);
    client_ = std::make_unique<Client>(desktop_->platform);
    window_ = std::make_unique<AppWindow>(*client_);
    client_->start(options_);
}

void App::close() {
    window_.reset();
    client_.reset();
    desktop_.reset();
}

void App::signIn(const QString& number) {
    enterNumber(number);
    waitUntil("the lobby", [&] { return client_->scenes.activeId() == SceneId::Lobby; });
}

void App::enterNumber(const QString& number) {
    type("_EnterMobile", number);
    press(Qt::Key_Return);
}

void App::chooseFile(const QString& path) {
    type("filePath", path);
    press(Qt::Key_Return);
}

void App::activate() {
    window().requestActivate();
    waitUntil("the window's focus", [&] { return window().isActive(); });
}

std::optional<QPoint> App::reach(const QString& name) {
    // Layouts settle when a frame is prepared.
    window().grabWindow();
    // Several items may bear the same name; the first that is enabled and not covered after
    // scrolling wins. With none, the caller gets no point and can try again.
    for (QQuickItem* item : findItems(window().contentItem(), name)) {
        scrollIntoView(*item);
        if (item->isEnabled() && !isCovered(*item))
            return centreOf(*item).toPoint();
    }
    return std::nullopt;
}

void App::click(const QString& name) {
    activate();
    std::optional<QPoint> point;
    // Asked twice, so that an item that is still sliding in isn't missed.
    waitUntil("'" + name + "' to be clickable", [&] {
        // Keeps the point of the last poll and compares it with the new one. An item seen at x =
        // 300, 340 and 340 is clicked at the third poll. A poll that finds nothing clears the
        // point, so two more are needed.
        const std::optional<QPoint> before = std::exchange(point, find(name) ? reach(name) : std::nullopt);
        return point && point == before;
    });
    QTest::mouseClick(&window(), Qt::LeftButton, {}, *point);
}

void App::type(const QString& name, const QString& text) {
    click(name);
    // Selecting all and deleting first makes the text replace what the field held.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    // Goes by whole code points, so that a character such as an emoji isn't split into two halves.
    // Those beyond ASCII have no key of their own and travel as the event's text.
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, &window(),
                            character < 128 ? QTest::asciiToKey(char(character)) : Qt::Key_unknown,
                            QString::fromUcs4(&character, 1), {});
}

void App::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    activate();
    QTest::keyClick(&window(), key, modifiers);
}

void App::scroll(const QString& name, int notches) {
    const QPointF point = centreOf(waitFor(name));
    for (int i = 0; i < std::abs(notches); ++i) {
        // A turn of 120 is one notch of a common wheel, and a negative one scrolls down, so
        // positive `notches` move towards the end.
        QWheelEvent wheel(point, window().mapToGlobal(point), {}, {0, notches > 0 ? -120 : 120}, Qt::NoButton,
                          {}, Qt::NoScrollPhase, false);
        // A wheel event made by hand has no time of its own, so it gets the scheduler's.
        wheel.setTimestamp(quint64(desktop_->scheduler.now() * 1000));
        QCoreApplication::sendEvent(&window(), &wheel);
        test::waitFor(0.05);
    }
}

void App::resize(QSize size) {
    window().resize(size);
    waitUntil("the new size", [&] { return window().contentItem()->size() == size; });
}

namespace {

double smallestTextUnder(const QQuickItem& item) {
    // Leaves out the whole branch below a hidden item. Infinity is never the least, so such
    // branches, and items without text, don't affect the result.
    if (!item.isVisible() || item.opacity() == 0)
        return std::numeric_limits<double>::infinity();
    double least = std::numeric_limits<double>::infinity();
    if (item.inherits("QQuickText") && !item.property("text").toString().isEmpty()) {
        // One unit of height mapped to the scene gives the product of all scales above the item: a
        // 20-pixel font under a scale of 0.5 counts as 10.
        const double scale = item.mapToScene({0, 1}).y() - item.mapToScene({0, 0}).y();
        least = item.property("font").value<QFont>().pixelSize() * scale;
    }
    for (const QQuickItem* child : item.childItems())
        least = std::min(least, smallestTextUnder(*child));
    return least;
}

} // namespace

double App::smallestText() const {
    return smallestTextUnder(*window().contentItem());
}

QStringList App::refusal(const QString& button, const QString& name) {
    // An older toast has to go first, or it would be taken for the answer to this click.
    waitUntilGone("toast");
    click(button);
    waitFor("toast");
    shot(name);
    return hiddenByNotices(window().contentItem());
}

QQuickItem* App::find(const QString& name) const {
    // Gives null when no item has the name; waitFor() and waitUntilGone() build on that.
    return findItems(window().contentItem(), name).value(0);
}

QQuickItem& App::waitFor(const QString& name, double seconds) {
    waitUntil(
        "'" + name + "'", [&] { return find(name) != nullptr; }, seconds);
    return *find(name);
}

void App::waitUntilGone(const QString& name, double seconds) {
    waitUntil(
        "'" + name + "' to go", [&] { return find(name) == nullptr; }, seconds);
}

bool App::shows(const QString& part) const {
    return std::ranges::any_of(visibleItems(window().contentItem()), [&](QQuickItem* item) {
        return item->property("text").toString().contains(part);
    });
}

void App::waitForText(const QString& part, double seconds) {
    waitUntil(
        "the text '" + part + "'", [&] { return shows(part); }, seconds);
}

void App::waitUntil(const QString& what, const std::function<bool()>& done, double seconds) {
    if (test::waitUntil(done, seconds))
        return;
    // Taken without settling, so the picture shows the window as it was when time ran out.
    shot("failed-" + testName(), 0);
    throw std::runtime_error(
        QString("Waited in vain for %1; see shots/failed-%2.png").arg(what, testName()).toStdString());
}

void App::shot(const QString& name, double settleSeconds) {
    test::waitFor(settleSeconds);
    const QDir shots(QCoreApplication::applicationDirPath() + "/../shots");
    shots.mkpath(".");
    window().grabWindow().save(shots.filePath(name + ".png"), nullptr, 80);
    // The picture is saved before this check, which marks the test as failed but lets it go on.
    EXPECT_EQ(hiddenByNotices(window().contentItem()), QStringList()) << "in the shot " << name.toStdString();
}

} // namespace zorvik::test
