/*
 * Runs the tests, with drawing and process set up before QGuiApplication is built, which fixes the
 * platform.
 */
#include "app/AppWindow.h"
#include "tests/support/Offscreen.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    zorvik::test::drawOffscreen();
    zorvik::AppWindow::prepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
