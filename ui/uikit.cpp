#include "ui/uikit.h"

#include "ui/symbols.h"
#include "ui/uikitqml.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcUiKit, "UiKit")

namespace tarvio {

void installUiKit(QQmlEngine& engine, UiKit& kit)
{
    QmlInstance<Typography>::set(&kit.typography);
    QmlInstance<Haptics>::set(&kit.haptics);
    QmlInstance<SystemAppearance>::set(&kit.appearance);
    QmlInstance<UiText>::set(&kit.text);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    if (!engine.imageProvider(QLatin1String(symbols::kProviderId)))
        engine.addImageProvider(QLatin1String(symbols::kProviderId), new SymbolImageProvider);
}

QString registerHandwritingFont()
{
    QString family;
    // The font ships as its script subsets; all of them form one family.
    QDirIterator it(QStringLiteral(":/tarvio/fonts"), {QStringLiteral("marck-script-*.woff")}, QDir::Files);
    while (it.hasNext()) {
        const int id = QFontDatabase::addApplicationFont(it.next());
        if (id < 0) {
            qCWarning(lcUiKit) << "handwriting font not readable:" << it.filePath();
            continue;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            family = families.first();
    }
    return family;
}

} // namespace tarvio
