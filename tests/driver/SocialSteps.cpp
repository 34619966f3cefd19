/*
 * Prepares an app that is signed in to the social network, and paints a picture file from fixed
 * shapes.
 */
#include "tests/driver/SocialSteps.h"

#include "tests/driver/LobbySteps.h"

#include <QLinearGradient>
#include <QPainter>

namespace zorvik::test {

SocialApp::SocialApp(const ServicesProcess& services, const QString& mobile, const QString& userName)
    : SocialApp(services.settings(), mobile, userName) {}

// The App base is complete before the body runs, so its steps can be used here; one that times out
// throws out of the constructor.
SocialApp::SocialApp(const Settings& settings, const QString& mobile, const QString& userName)
    : App(settings), id(mobile), name(userName) {
    enterLobby(*this, mobile, userName);
    waitUntil("the social sign-in", [this] { return social().user.isStarted(); });
}

void SocialApp::waitForLabel(const QString& label, const QString& text) {
    // The find comes first because textOf would start a wait of its own for a missing label.
    waitUntil(label + " to read " + text, [&] { return find(label) && textOf(label) == text; });
}

QString sunsetFile(const QString& folder) {
    QImage picture(1200, 800, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setStops({{0, QColor("#35306b")}, {1, QColor("#f59e5b")}});
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#ffe29a"));
    painter.drawEllipse(QPoint(600, 560), 150, 150);
    // Painted last, so it covers the lower half of the circle centred at 560.
    painter.fillRect(0, 560, 1200, 240, QColor("#1c3557"));
    const QString path = folder + "/sunset.png";
    EXPECT_TRUE(picture.save(path));
    return path;
}

} // namespace zorvik::test
