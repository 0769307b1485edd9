// The GUI entry, loaded by the program entry when a window is wanted.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

extern "C" __attribute__((visibility("default"))) int tarvio_gui_main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tarvio"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("orbiquellanta.com"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.orbiquellanta.tarvio"));

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
                     Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/App/qml/Main.qml")));
    return app.exec();
}
