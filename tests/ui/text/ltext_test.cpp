#include "model/localizer.h"
#include "ui/text/localizerqml.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <memory>

using namespace tarvio;

namespace {

// One bridge for the process: the singleton instance is registered once.
LocalizerBridge& bridge()
{
    static LocalizerBridge* instance = [] {
        auto* b = new LocalizerBridge;
        registerLocalizerQml(b);
        return b;
    }();
    return *instance;
}

std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& qml)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/ltext_test.qml")));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
}

} // namespace

TEST(LTextTest, ShowsTheTranslationAndFollowsTheLanguage)
{
    bridge().setLanguage(QStringLiteral("de"));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const auto text = create(engine, "import QtQuick\nimport Tarvio.Text\nLText { value: \"Settings\" }\n");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(text->property("textFormat").toInt(), int(Qt::PlainText));

    // when
    bridge().setLanguage(QStringLiteral("ja"));
    // then
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("設定"));

    text->setProperty("value", QStringLiteral("Files"));
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("ファイル"));

    // Data that looks like markup stays plain, and the product name is public.
    bridge().setLanguage(QStringLiteral("en"));
    text->setProperty("value", QStringLiteral("<b>Tarvio</b>"));
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("<b>Quorvena</b>"));
}

TEST(LTextTest, SingletonTranslatesInScript)
{
    bridge().setLanguage(QStringLiteral("fr"));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const auto item = create(engine, "import QtQuick\nimport Tarvio.Text\n"
                                     "Item { property string shown: Localizer.translate(\"Home\", Localizer.language) }\n");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->property("shown").toString(), QStringLiteral("Accueil"));
    bridge().setLanguage(QStringLiteral("es"));
    EXPECT_EQ(item->property("shown").toString(), QStringLiteral("Inicio"));
}
