#include "ui/uikit.h"

#include "ui/symbols.h"
#include "ui/uikitqml.h"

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
    QmlInstance<CardLook>::set(&kit.cards);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    if (!engine.imageProvider(QLatin1String(symbols::kProviderId)))
        engine.addImageProvider(QLatin1String(symbols::kProviderId), new SymbolImageProvider);
}

QString registerHandwritingFont()
{
    const QString file = QStringLiteral(":/tarvio/fonts/MarckScript-Regular.ttf");
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0) {
        qCWarning(lcUiKit) << "handwriting font not readable:" << file;
        return {};
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

} // namespace tarvio
