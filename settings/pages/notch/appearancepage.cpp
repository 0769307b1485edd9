#include "settings/pages/notch/appearancepage.h"

#include "island/state/appmodel.h"
#include "model/islandappearance.h"
#include "settings/pages/general/generalpage.h"
#include "ui/typography.h"

#include <QVariantMap>
#include <cmath>

namespace tarvio {

namespace appearancepage {

QString shapeSelection(const QString& placement)
{
    return placement == QLatin1String("floating") ? placement : QStringLiteral("edge");
}

QColor presetColor(const QString& name)
{
    double white = 0.19;
    if (name == QLatin1String("Onyx"))
        white = 0.1;
    else if (name == QLatin1String("Carbon"))
        white = 0.14;
    else if (name == QLatin1String("Satin"))
        white = 0.24;
    else if (name == QLatin1String("Frost"))
        white = 0.3;
    else if (name == QLatin1String("Mist"))
        white = 0.38;
    return QColor::fromRgbF(float(white), float(white), float(white), 1.0f);
}

std::optional<QString> hexText(const QColor& color)
{
    if (!color.isValid())
        return std::nullopt;
    const QColor rgb = color.toRgb();
    const auto channel = [](float v) { return int(std::lround(double(v) * 255.0)); };
    return QString::asprintf("#%02X%02X%02X", channel(rgb.redF()), channel(rgb.greenF()), channel(rgb.blueF()));
}

QColor storedColor(const QString& text)
{
    const SrgbColor c = colorFromHex(text);
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), 1.0f);
}

bool showsSecondColor(const QString& style) { return style != QLatin1String("Solid"); }
bool showsAngle(const QString& style) { return style == QLatin1String("Gradient"); }

QStringList minimalTabsAfter(QStringList tabs, IslandTab tab, bool on)
{
    const QString raw = rawValue(tab);
    if (on) {
        if (!tabs.contains(raw))
            tabs << raw;
        return tabs;
    }
    if (tabs.size() < 2)
        return tabs;
    tabs.removeAll(raw);
    return tabs;
}

} // namespace appearancepage

AppearancePageModel::AppearancePageModel(AppModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
}

QStringList AppearancePageModel::fontChoices() const { return InterfaceTypography::choices(); }
QStringList AppearancePageModel::presets() const { return TarvioSettings::liquidGlassPresets(); }

QVariantList AppearancePageModel::minimalTabRows() const
{
    QVariantList rows = settingsTabRows(allIslandTabs());
    for (QVariant& row : rows) {
        QVariantMap map = row.toMap();
        map[QStringLiteral("title")] = map.value(QStringLiteral("raw"));
        map.remove(QStringLiteral("detail"));
        row = map;
    }
    return rows;
}

QString AppearancePageModel::shape() const { return appearancepage::shapeSelection(m_model.settings().placement); }

void AppearancePageModel::setShape(const QString& value)
{
    m_model.updateSettings([&](TarvioSettings& s) { s.placement = value; });
}

QString AppearancePageModel::sizing() const
{
    return m_model.settings().dynamicHeight ? QStringLiteral("Dynamic") : QStringLiteral("Static");
}

void AppearancePageModel::setSizing(const QString& value)
{
    m_model.updateSettings([&](TarvioSettings& s) { s.dynamicHeight = value == QLatin1String("Dynamic"); });
}

void AppearancePageModel::useCompactSize()
{
    m_model.updateSettings([](TarvioSettings& s) {
        s.panelWidth = 400;
        s.panelHeight = 220;
    });
}

void AppearancePageModel::setPreset(const QString& name)
{
    m_model.updateSettings([&](TarvioSettings& s) { s.liquidGlassPreset = name; });
}

void AppearancePageModel::setColor(const QString& field, const QColor& color)
{
    const std::optional<QString> text = appearancepage::hexText(color);
    if (!text)
        return;
    static const QStringList fields{
        QStringLiteral("customPanelFillColor"), QStringLiteral("customPanelFillColor2"),
        QStringLiteral("customIslandFillColor"), QStringLiteral("customIslandFillColor2")};
    if (!fields.contains(field))
        return;
    m_model.updateSettings([&](TarvioSettings& s) {
        if (field == fields[0])
            s.customPanelFillColor = *text;
        else if (field == fields[1])
            s.customPanelFillColor2 = *text;
        else if (field == fields[2])
            s.customIslandFillColor = *text;
        else
            s.customIslandFillColor2 = *text;
    });
}

void AppearancePageModel::restoreFill(bool panel)
{
    m_model.updateSettings([&](TarvioSettings& s) { (panel ? s.customPanelFill : s.customIslandFill) = false; });
}

bool AppearancePageModel::minimalTab(const QString& raw) const { return m_model.settings().minimalTabs.contains(raw); }

void AppearancePageModel::setMinimalTab(const QString& raw, bool on)
{
    const std::optional<IslandTab> tab = islandTabFromRawValue(raw);
    if (!tab)
        return;
    m_model.updateSettings([&](TarvioSettings& s) { s.minimalTabs = appearancepage::minimalTabsAfter(s.minimalTabs, *tab, on); });
}

void AppearancePageModel::setAccent(const QString& hex)
{
    m_model.updateSettings([&](TarvioSettings& s) { s.accent = hex; });
}

} // namespace tarvio
