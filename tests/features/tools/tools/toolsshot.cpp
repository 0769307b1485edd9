// Renders one tool tab in one state to a PNG on the island's dark surface:
//   tarvio_tools_shot out.png <state>
// states: calculator search emoji tones loading translated failed editor
#include "features/tools/toolsmodule.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakehttptransport.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/fakeworkspace.h"
#include "platform/fake/memorydefaults.h"
#include "ui/uikit.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_ToolsPlugin)

using namespace tarvio;

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        fprintf(stderr, "usage: tarvio_tools_shot out.png state [emoji folder]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString state = QString::fromLocal8Bit(argv[2]);
    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakePasteboard pasteboard;
    FakeWorkspace workspace;
    FakeHttpTransport http;
    ToolsModule module(clock, defaults, island,
                       {.pasteboard = &pasteboard,
                        .workspace = &workspace,
                        .http = &http,
                        .preferredLanguage = QStringLiteral("fr-FR"),
                        .emojiDirectory = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString()});
    module.start();
    module.publish();

    QString file = QStringLiteral("CalculatorView.qml");
    if (state == QLatin1String("search"))
        file = QStringLiteral("QuickSearchView.qml");
    else if (state == QLatin1String("emoji") || state == QLatin1String("tones") || state == QLatin1String("loading"))
        file = QStringLiteral("EmojiView.qml");
    // The palette's grid once the catalogue is in; "loading" shows it before.
    if (state == QLatin1String("emoji") || state == QLatin1String("tones"))
        module.emoji().catalog();
    else if (state == QLatin1String("translated") || state == QLatin1String("failed"))
        file = QStringLiteral("TranslateWorkbenchView.qml");
    else if (state == QLatin1String("editor"))
        file = QStringLiteral("QuickSearchSettingsContent.qml");

    UiKit kit(clock);
    QQmlApplicationEngine engine;
    installUiKit(engine, kit);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The settings page is a tall column; the tabs have the panel's size.
    const int height = state == QLatin1String("editor") ? 1700 : 320;
    engine.setInitialProperties({{QStringLiteral("source"), QStringLiteral("qrc:/qt/qml/Tarvio/Tools/") + file},
                                 {QStringLiteral("height"), height}});
    engine.loadData(R"(
import QtQuick
import QtQuick.Window

Window {
    id: w
    property string source
    width: 640
    height: 320
    visible: true
    color: "#101012"
    Rectangle {
        x: 10; y: 10
        width: 620; height: w.height - 20
        radius: 22
        color: "black"
        Loader { x: 10; y: 10; width: 600; height: w.height - 40; source: w.source }
    }
}
)");
    if (engine.rootObjects().isEmpty())
        return 1;
    // The views reset their models when they load; the states come after.
    if (state == QLatin1String("calculator")) {
        module.calculator().setExpression(QStringLiteral("12 * 4.5 + 10%"));
    } else if (state == QLatin1String("search")) {
        module.quickSearchView().setQuery(QStringLiteral("yt lofi beats"));
    } else if (state == QLatin1String("editor")) {
        module.quickSearch().add(QStringLiteral("Stack Overflow"), QStringLiteral("https://stackoverflow.com/search?q=%@"),
                                 QStringLiteral("so"));
        module.quickSearchEditor().setName(QStringLiteral("google"));
        module.quickSearchEditor().setTemplateUrl(QStringLiteral("https://www.google.com/search?q=%@"));
        module.quickSearchEditor().save();
    } else if (state == QLatin1String("tones")) {
        module.emoji().chooseCategory(1);
        module.emoji().chooseTone(3);
        module.emoji().openTonePicker();
    } else if (state == QLatin1String("translated") || state == QLatin1String("failed")) {
        module.translateView().setInput(QStringLiteral("Good morning, how are you today?"));
        module.workbench().schedule(true);
        if (state == QLatin1String("translated"))
            http.reply(200, R"({"sentences":[{"trans":"Bonjour, comment allez-vous aujourd'hui ?"}],"src":"en"})");
        else
            http.reply(503, "");
    }
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    int code = 1;
    QTimer::singleShot(state == QLatin1String("loading") ? 150 : 900, [&] {
        code = window->grabWindow().save(out) ? 0 : 1;
        app.quit();
    });
    app.exec();
    return code;
}
