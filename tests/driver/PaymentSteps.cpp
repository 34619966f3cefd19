#include "tests/driver/PaymentSteps.h"

#include <QQmlExpression>
#include <QQuickWindow>
#include <QTest>

namespace zorvik::test {

namespace {

QQuickItem& browserOf(App& app) {
    return app.waitFor("_webView");
}

} // namespace

void waitForGateway(App& app) {
    const QQuickItem& browser = browserOf(app);
    app.waitUntil(
        "the gateway's page", [&] { return browser.property("ready").toBool(); }, 120);
}

void runInPage(App& app, const QString& script) {
    // Through QML, because nothing may link the web engine.
    QQuickItem& browser = browserOf(app);
    QQmlExpression(qmlContext(&browser), &browser, "runJavaScript(`" + script + "`)").evaluate();
}

void pressOnGateway(App& app, const QString& button) {
    waitForGateway(app);
    const QPointer<QQuickItem> browser = &browserOf(app);
    // The title carries the button's place out of the page. A page ignores input until it has drawn a frame,
    // so the click is repeated until one counts; the gateway takes only the first.
    app.waitUntil("the gateway to take '" + button + "'", [&] {
        if (!browser || !browser->isVisible())
            return true;
        runInPage(app, "{ const box = document.getElementById('" + button + "')?.getBoundingClientRect();" +
                           "if (box) document.title = [box.x + box.width / 2, box.y + box.height / 2] }");
        if (const QStringList place = browser->property("title").toString().split(','); place.size() == 2) {
            const QPointF point = browser->mapToScene({place[0].toDouble(), place[1].toDouble()});
            QTest::mouseClick(&app.window(), Qt::LeftButton, {}, point.toPoint());
        }
        waitFor(0.3);
        return false;
    });
}

} // namespace zorvik::test
