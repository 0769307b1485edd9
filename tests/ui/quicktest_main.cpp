// Qt Quick Test runner for the kit's interactive controls (qml/tst_*.qml).
#include "platform/fake/fakeclock.h"
#include "ui/uikit.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)

class KitSetup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // One kit for the whole run: its singletons outlive every engine.
        static tarvio::FakeClock clock;
        static tarvio::UiKit kit(clock);
        tarvio::installUiKit(*engine, kit);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tarvio_ui, KitSetup)

#include "quicktest_main.moc"
