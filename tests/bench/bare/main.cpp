// A bare Qt Quick Controls window that prints a line at its first frame: the floor of the start-up figures.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <iostream>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQuickStyle::setStyle("Basic");
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick.Controls\n"
                    "ApplicationWindow { width: 1280; height: 720; visible: true; Button { text: 'Play' } }");
    QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)), &QQuickWindow::frameSwapped,
                     [] { std::cout << "drawn" << std::endl; });
    return QGuiApplication::exec();
}
