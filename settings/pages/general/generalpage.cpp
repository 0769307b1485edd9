#include "settings/pages/general/generalpage.h"

#include "island/state/appmodel.h"
#include "model/islandbanner.h"
#include "model/localizer.h"
#include "platform/loginitem.h"
#include "platform/soundplayer.h"

#include <QVariantMap>

namespace tarvio {

QString settingsTabColor(IslandTab tab)
{
    switch (tab) {
    case IslandTab::home: return QStringLiteral("red");
    case IslandTab::settings: return QStringLiteral("gray");
    case IslandTab::music: return QStringLiteral("red");
    case IslandTab::focus: return QStringLiteral("orange");
    case IslandTab::shelf: return QStringLiteral("blue");
    case IslandTab::clipboard: return QStringLiteral("cyan");
    case IslandTab::notes: return QStringLiteral("cyan");
    case IslandTab::assistant: return QStringLiteral("purple");
    case IslandTab::tools: return QStringLiteral("gray");
    case IslandTab::quickSearch: return QStringLiteral("cyan");
    case IslandTab::parlo: return QStringLiteral("orange");
    case IslandTab::quickSettings: return QStringLiteral("blue");
    case IslandTab::packages: return QStringLiteral("orange");
    case IslandTab::terminal: return QStringLiteral("blue");
    case IslandTab::activity: return QStringLiteral("pink");
    case IslandTab::usage: return QStringLiteral("purple");
    case IslandTab::stocks: return QStringLiteral("green");
    case IslandTab::launcher: return QStringLiteral("blue");
    case IslandTab::appleShortcuts: return QStringLiteral("purple");
    case IslandTab::todos: return QStringLiteral("teal");
    case IslandTab::emoji: return QStringLiteral("yellow");
    case IslandTab::translate: return QStringLiteral("blue");
    }
    return QStringLiteral("gray");
}

QVariantList settingsTabRows(const QList<IslandTab>& tabs)
{
    QVariantList rows;
    for (IslandTab tab : tabs)
        rows << QVariantMap{{QStringLiteral("raw"), rawValue(tab)},
                            {QStringLiteral("title"), titleKey(tab)},
                            {QStringLiteral("symbol"), symbolName(tab)},
                            {QStringLiteral("color"), settingsTabColor(tab)},
                            {QStringLiteral("detail"), detail(tab)}};
    return rows;
}

QStringList menuBarTabsAfter(QStringList tabs, IslandTab tab, bool on)
{
    const QString raw = rawValue(tab);
    tabs.removeAll(raw);
    if (on)
        tabs << raw;
    return tabs;
}

GeneralPageModel::GeneralPageModel(AppModel& model, Hooks hooks, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_hooks(std::move(hooks))
    , m_language(model.settings().language)
{
    connect(&m_model, &AppModel::settingsChanged, this, [this] {
        if (m_model.settings().language != m_language) {
            m_language = m_model.settings().language;
            Q_EMIT languageChanged();
        }
    });
}

bool GeneralPageModel::launchAtLogin() const { return m_hooks.loginItem && m_hooks.loginItem->isEnabled(); }

void GeneralPageModel::setLaunchAtLogin(bool on)
{
    if (m_hooks.loginItem) {
        if (const std::optional<QString> failure = m_hooks.loginItem->setEnabled(on); failure && m_hooks.setStatus)
            m_hooks.setStatus(*failure);
    }
    // The switch shows the registration as it really is now.
    Q_EMIT launchAtLoginChanged();
}

QVariantList GeneralPageModel::menuBarRows() const
{
    QVariantList rows = settingsTabRows(menuBarEligibleTabs());
    for (QVariant& row : rows) {
        QVariantMap map = row.toMap();
        const QString title = Localizer::translate(map.value(QStringLiteral("title")).toString(), m_language);
        map[QStringLiteral("detail")] =
            Localizer::translate(QStringLiteral("Show %@ as a menu-bar item"), m_language).replace(QStringLiteral("%@"), title);
        row = map;
    }
    return rows;
}

bool GeneralPageModel::menuBarTab(const QString& raw) const
{
    return m_model.settings().menuBarTabs.contains(raw);
}

void GeneralPageModel::setMenuBarTab(const QString& raw, bool on)
{
    const std::optional<IslandTab> tab = islandTabFromRawValue(raw);
    if (!tab)
        return;
    m_model.updateSettings([&](TarvioSettings& s) { s.menuBarTabs = menuBarTabsAfter(s.menuBarTabs, *tab, on); });
}

void GeneralPageModel::previewGreeting()
{
    // A missing sound is no error: the banner still shows.
    if (m_hooks.sounds)
        m_hooks.sounds->playNamed(QStringLiteral("Pop"));
    IslandBanner banner;
    banner.title = QStringLiteral("Welcome to Tarvio");
    banner.symbol = QStringLiteral("hand.wave.fill");
    banner.isGreeting = true;
    m_model.showBanner(banner, false);
}

} // namespace tarvio
