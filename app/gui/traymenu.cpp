#include "app/gui/traymenu.h"

#include "app/shell/shortcuttext.h"
#include "features/system/keepawakestate.h"
#include "island/state/appmodel.h"
#include "model/localizer.h"
#include "ui/symbols.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcTray, "Tray")

namespace tarvio {

namespace {

constexpr auto extraItem = "tarvio.menu-bar-extra";
constexpr auto menuBarPrefix = "tarvio.menu-bar.";

} // namespace

TrayMenu::TrayMenu(StatusItems& items, AppModel& model, KeepAwakeState& awake)
    : m_items(items)
    , m_model(model)
    , m_awake(awake)
{
}

TrayMenu::~TrayMenu() = default;

void TrayMenu::openSettings()
{
    if (m_model.onOpenSettings)
        m_model.onOpenSettings();
}

void TrayMenu::sync()
{
    StatusItems* items = &m_items;
    const TarvioSettings& s = m_model.settings();
    const QString language = s.language;
    QPointer<TrayMenu> self(this);
    if (!m_installed) {
        m_installed = true;
        items->setOnMenuTracking([self](const QString& menu, bool open) {
            if (self)
                self->menuTracking(menu, open);
        });
        items->setOnActivated([self](const QString& id) {
            if (self)
                self->openMenuBarTab(id);
        });
        items->setOnMenuEntry([self](const QString&, const QString& entry) {
            if (self)
                self->menuEntry(entry);
        });
        items->setMenu(QString::fromLatin1(extraItem), [self]() -> std::vector<StatusItems::MenuEntry> {
            if (!self)
                return {};
            const QString lang = self->m_model.settings().language;
            const auto t = [&](const char* english) { return Localizer::translate(QString::fromUtf8(english), lang); };
            const bool open = self->m_model.isExpanded();
            const bool awake = self->m_model.isAwake();
            const StatusItems::MenuEntry divider;
            const auto entry = [&](const char* id, const char* english,
                                   std::optional<GlobalShortcutAction> keys = std::nullopt) {
                StatusItems::MenuEntry e;
                e.id = QString::fromLatin1(id);
                e.title = t(english);
                if (keys)
                    e.shortcut = workingShortcutText(self->m_model.settings(), self->m_model.globalShortcutFailures(),
                                                     *keys);
                return e;
            };
            StatusItems::MenuEntry keepAwake = entry("awake", "Keep Mac awake");
            keepAwake.icon = awake ? TARVIO_SYMBOL("cup.and.saucer.fill") : TARVIO_SYMBOL("cup.and.saucer");
            keepAwake.checkable = true;
            keepAwake.checked = awake;
            StatusItems::MenuEntry updates = entry("updates", "Check for updates…");
            updates.enabled = bool(self->m_checkForUpdates);
            return {entry("toggle", open ? "Close island" : "Open island", GlobalShortcutAction::openIsland),
                    entry("palette", "Command palette", GlobalShortcutAction::palette),
                    divider,
                    keepAwake,
                    entry("settings", "Settings", GlobalShortcutAction::settings),
                    updates,
                    entry("whatsNew", "What's new"),
                    entry("about", "About Tarvio"),
                    divider,
                    entry("quit", "Quit Tarvio")};
        });
    }
    // Only the language and the chosen tabs shape the items.
    auto inputs = std::make_pair(language, s.menuBarTabs);
    if (m_synced == inputs)
        return;
    m_synced = std::move(inputs);
    // The translation puts the public name in place of the internal one.
    items->setItem(QString::fromLatin1(extraItem), QStringLiteral("tarvio:mark"),
                   Localizer::translate(QStringLiteral("Tarvio"), language));

    std::set<IslandTab> wanted;
    for (const QString& raw : s.menuBarTabs) {
        if (const auto tab = islandTabFromRawValue(raw))
            wanted.insert(*tab);
    }
    for (const QString& id : items->identifiers()) {
        if (!id.startsWith(QLatin1String(menuBarPrefix)))
            continue;
        const auto tab = islandTabFromRawValue(id.mid(int(qstrlen(menuBarPrefix))));
        if (!tab || !wanted.count(*tab))
            items->removeItem(id);
    }
    for (IslandTab tab : menuBarEligibleTabs()) {
        if (!wanted.count(tab))
            continue;
        const QString title = Localizer::translate(titleKey(tab), language);
        items->setItem(QString::fromLatin1(menuBarPrefix) + rawValue(tab), symbolName(tab), title);
    }
}

void TrayMenu::openMenuBarTab(const QString& identifier)
{
    if (m_userAct)
        m_userAct();
    if (!identifier.startsWith(QLatin1String(menuBarPrefix)))
        return;
    const auto tab = islandTabFromRawValue(identifier.mid(int(qstrlen(menuBarPrefix))));
    if (!tab)
        return;
    if (m_model.visibleTabs().contains(*tab)) {
        m_model.toggleExpanded(*tab);
        return;
    }
    // A hidden tab opens the page where tabs are shown again.
    m_model.setSettingsPage(QStringLiteral("Tabs"));
    openSettings();
}

void TrayMenu::menuEntry(const QString& entry)
{
    if (m_userAct)
        m_userAct();
    if (entry == QLatin1String("toggle")) {
        m_model.toggleExpanded(std::nullopt);
    } else if (entry == QLatin1String("palette")) {
        m_model.openPalette();
    } else if (entry == QLatin1String("awake")) {
        if (m_model.isAwake())
            m_awake.stopAwake();
        else
            m_awake.startAwake(std::nullopt, true);
    } else if (entry == QLatin1String("settings")) {
        openSettings();
    } else if (entry == QLatin1String("updates")) {
        if (m_checkForUpdates)
            m_checkForUpdates();
    } else if (entry == QLatin1String("whatsNew")) {
        m_model.showReleaseNotes();
    } else if (entry == QLatin1String("about")) {
        m_model.setSettingsPage(QStringLiteral("About"));
        openSettings();
    } else if (entry == QLatin1String("quit")) {
        QCoreApplication::quit();
    }
}

void TrayMenu::menuTracking(const QString& menu, bool open)
{
    if (open) {
        m_trackingMenus.insert(menu);
        return;
    }
    m_trackingMenus.erase(menu);
    if (m_trackingMenus.empty() && m_menusClosed)
        m_menusClosed();
}

} // namespace tarvio
