#include "platform/linux/traystatusitems.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace tarvio {

TrayStatusItems::TrayStatusItems(std::function<QIcon(const QString&)> iconFor)
    : m_iconFor(std::move(iconFor))
{
}

TrayStatusItems::~TrayStatusItems() = default;

bool TrayStatusItems::available() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

TrayStatusItems::Item& TrayStatusItems::item(const QString& identifier)
{
    auto [it, inserted] = m_items.try_emplace(identifier);
    Item& item = it->second;
    if (inserted) {
        item.icon = std::make_unique<QSystemTrayIcon>();
        QObject::connect(item.icon.get(), &QSystemTrayIcon::activated, &m_context,
                         [this, identifier](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::Context)
                                 return;
                             const auto found = m_items.find(identifier);
                             // An item with a menu opens it; the tray does that itself.
                             if (found != m_items.end() && found->second.menu)
                                 return;
                             if (m_onActivated)
                                 m_onActivated(identifier);
                         });
        // Shown once the desktop has a tray; until then Qt keeps it waiting.
        item.icon->show();
    }
    return item;
}

void TrayStatusItems::setItem(const QString& identifier, const QString& icon, const QString& tooltip)
{
    Item& i = item(identifier);
    i.icon->setIcon(m_iconFor ? m_iconFor(icon) : QIcon::fromTheme(icon));
    i.icon->setToolTip(tooltip);
}

void TrayStatusItems::removeItem(const QString& identifier) { m_items.erase(identifier); }

std::vector<QString> TrayStatusItems::identifiers() const
{
    std::vector<QString> out;
    for (const auto& [id, item] : m_items)
        out.push_back(id);
    return out;
}

void TrayStatusItems::setMenu(const QString& identifier, std::function<std::vector<MenuEntry>()> build)
{
    Item& i = item(identifier);
    i.build = std::move(build);
    if (!i.menu) {
        i.menu = std::make_unique<QMenu>();
        QMenu* menu = i.menu.get();
        // Built each time it opens, so titles follow the model and the language.
        QObject::connect(menu, &QMenu::aboutToShow, &m_context, [this, identifier, menu] {
            if (!m_priming && m_onTracking)
                m_onTracking(identifier, true);
            menu->clear();
            const auto found = m_items.find(identifier);
            if (found == m_items.end() || !found->second.build)
                return;
            for (const MenuEntry& entry : found->second.build()) {
                if (entry.id.isEmpty()) {
                    menu->addSeparator();
                    continue;
                }
                QAction* action = menu->addAction(entry.title);
                if (!entry.icon.isEmpty() && m_iconFor)
                    action->setIcon(m_iconFor(entry.icon));
                if (!entry.shortcut.isEmpty())
                    action->setShortcut(QKeySequence(entry.shortcut));
                const QString entryId = entry.id;
                QObject::connect(action, &QAction::triggered, &m_context, [this, identifier, entryId] {
                    if (m_onEntry)
                        m_onEntry(identifier, entryId);
                });
            }
        });
        QObject::connect(menu, &QMenu::aboutToHide, &m_context, [this, identifier] {
            if (m_onTracking)
                m_onTracking(identifier, false);
        });
        i.icon->setContextMenu(menu);
        // Some trays never ask before showing: give it its entries now.
        m_priming = true;
        Q_EMIT menu->aboutToShow();
        m_priming = false;
    }
}

} // namespace tarvio
