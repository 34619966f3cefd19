// The whole application as a scripted player, for tests that need other processes at the table or on the
// other end of a call; see `PlayerProcess`. Arguments: settings file, mobile number, name, the button to
// press at each turn or "answer" to answer every call, and optionally the profile's folder.

#include "tests/driver/TableSteps.h"
#include "tests/support/Offscreen.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <iostream>
#include <unistd.h>

using namespace zorvik;

namespace {

int answerCalls(test::App& app) {
    CallController& calls = app.client().social.calls;
    app.waitUntil("the social sign-in", [&] { return app.client().social.user.isStarted(); });
    std::cout << "social" << std::endl;
    QObject::connect(&calls.ring.AnswerBtn, &Panel::activeChanged, &calls.ring.AnswerBtn, &Button::click,
                     Qt::QueuedConnection);
    QObject::connect(&calls.CallModeWindows, &Panel::activeChanged, [&] {
        if (calls.CallModeWindows.active)
            std::cout << "answered" << std::endl;
    });
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    test::drawOffscreen();
    AppWindow::prepareProcess();
    const QGuiApplication application(argc, argv);
    Settings settings;
    if (argc < 5 || argc > 6 || !settings.loadFile(argv[1]).isEmpty())
        return 2;

    // A line on the input sends it to the table, and the end of the input ends it with its test.
    bool sentToTable = false;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        if (char byte = 0; read(STDIN_FILENO, &byte, 1) != 1)
            std::_Exit(0);
        sentToTable = true;
    });

    test::App app(settings, {}, argc == 6 ? argv[5] : "");
    test::enterLobby(app, argv[2], argv[3]);
    std::cout << "lobby" << std::endl;
    if (std::string_view(argv[4]) == "answer")
        return answerCalls(app);
    app.waitUntil(
        "the word to sit down", [&] { return sentToTable; }, 300);
    test::pickLowestTier(app);
    // Drawing would only take processor time from the process under test.
    app.window().hide();
    LocalPlayer& controls = test::waitForSeat(app).view.localPlayer;
    std::cout << "seated" << std::endl;

    if (auto* button = controls.findChild<Button*>(argv[4]); button && *argv[4])
        QObject::connect(&controls.ActionBar, &Panel::activeChanged, button, &Button::click,
                         Qt::QueuedConnection);
    return QGuiApplication::exec();
}
