// Kit.tr, the one translation helper of the views, and Kit's sizes: bindings
// that call them follow the kit's translator and text scale.
#include "Resources/tarvioresources.h"
#include "model/localizer.h"
#include "platform/fake/fakeclock.h"
#include "ui/uikit.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)

using namespace tarvio;

namespace {

class KitTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        initResources();
        installUiKit(engine, kit);
    }

    void setLanguage(const QString& code)
    {
        kit.text.setTranslator([code](const QString& key) { return Localizer::translate(key, code); },
                               Localizer::resolvedLanguage(code) == QLatin1String("en"));
    }

    std::unique_ptr<QObject> create(const QByteArray& qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/kittext_test.qml")));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }

    FakeClock clock;
    UiKit kit{clock};
    QQmlEngine engine;
};

TEST_F(KitTextTest, ShowsTheTranslationAndFollowsTheLanguage)
{
    setLanguage(QStringLiteral("de"));
    const auto item = create("import QtQuick\nimport Tarvio.Ui\n"
                             "Item { property string key: \"Settings\"; property string shown: Kit.tr(key) }\n");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->property("shown").toString(), QStringLiteral("Einstellungen"));

    // when
    setLanguage(QStringLiteral("ja"));
    // then
    EXPECT_EQ(item->property("shown").toString(), QStringLiteral("設定"));

    item->setProperty("key", QStringLiteral("Files"));
    EXPECT_EQ(item->property("shown").toString(), QStringLiteral("ファイル"));

    // Markup stays as written, and the product name is the public one.
    setLanguage(QStringLiteral("en"));
    item->setProperty("key", QStringLiteral("<b>Tarvio</b>"));
    EXPECT_EQ(item->property("shown").toString(), QStringLiteral("<b>Quorvena</b>"));
}

TEST_F(KitTextTest, WithoutATranslatorTextsShowAsWritten)
{
    const auto item = create("import QtQuick\nimport Tarvio.Ui\nItem { property string shown: Kit.tr(\"Home\") }\n");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->property("shown").toString(), QStringLiteral("Home"));
    setLanguage(QStringLiteral("fr"));
    EXPECT_EQ(item->property("shown").toString(), QStringLiteral("Accueil"));
}

TEST_F(KitTextTest, ScaledSizesFollowTheTextScale)
{
    const auto item = create("import QtQuick\nimport Tarvio.Ui\nItem { property real size: Kit.scaled(10) }\n");
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->property("size").toDouble(), 10);
    InterfaceTypography larger;
    larger.scale = 1.2;
    kit.typography.setValue(larger);
    EXPECT_DOUBLE_EQ(item->property("size").toDouble(), 12);
}

} // namespace
