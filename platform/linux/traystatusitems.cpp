#include "platform/linux/traystatusitems.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace tarvio {

namespace {

// Symbols come drawn for the tray, light with a dark rim; inside the menu
// only their light part is kept, in the menu's own text colour.
QIcon inMenuColours(const QIcon& icon, const QMenu& menu)
{
    const QColor text = menu.palette().color(QPalette::WindowText);
    QIcon out;
    for (const QSize& size : icon.availableSizes()) {
        QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = line[x];
                const int alpha = qAlpha(px) * qGray(px) / 255;
                line[x] = qRgba(text.red(), text.green(), text.blue(), alpha);
            }
        }
        out.addPixmap(QPixmap::fromImage(image));
    }
    return out;
}

} // namespace

TrayStatusItems::TrayStatusItems(std::function<QIcon(const QString&)> iconFor)
    : m_iconFor(std::move(iconFor))
{
}

TrayStatusItems::~TrayStatusItems() = default;

QIcon TrayStatusItems::markIcon() const
{
    return m_iconFor ? m_iconFor(QStringLiteral("tarvio:mark")) : QIcon();
}

bool TrayStatusItems::available() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

TrayStatusItems::Item& TrayStatusItems::item(const QString& identifier)
{
    auto [it, inserted] = m_items.try_emplace(identifier);
    Item& item = it->second;
    if (inserted) {
        // Born with the mark: a tray may show an item before its own icon
        // is set (a menu given first), and Qt then shows nothing.
        item.icon = std::make_unique<QSystemTrayIcon>(markIcon());
        QObject::connect(item.icon.get(), &QSystemTrayIcon::activated, &m_context,
                         [this, identifier](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::Context)
                                 return;
                             const auto found = m_items.find(identifier);
                             // An item with a menu opens it on any click; trays
                             // that show menus on the right button only leave
                             // the left one to us.
                             if (found != m_items.end() && found->second.menu) {
                                 if (reason == QSystemTrayIcon::Trigger && !found->second.menu->isVisible())
                                     found->second.menu->popup(QCursor::pos());
                                 return;
                             }
                             if (m_onActivated)
                                 m_onActivated(identifier);
                         });
    }
    return item;
}

void TrayStatusItems::setItem(const QString& identifier, const QString& icon, const QString& tooltip)
{
    Item& i = item(identifier);
    const QIcon wanted = m_iconFor ? m_iconFor(icon) : QIcon::fromTheme(icon);
    i.icon->setIcon(wanted.isNull() ? markIcon() : wanted);
    i.icon->setToolTip(tooltip);
    // Shown once it has its icon and the desktop has a tray; until then Qt
    // keeps it waiting.
    if (!i.icon->isVisible())
        i.icon->show();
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
                // A check box says the state of an on/off entry; styles draw
                // an icon in its place.
                if (!entry.icon.isEmpty() && m_iconFor && !entry.checkable)
                    action->setIcon(inMenuColours(m_iconFor(entry.icon), *menu));
                if (!entry.shortcut.isEmpty()) {
                    // Shown only: the global hot key does the work.
                    action->setShortcut(QKeySequence(entry.shortcut));
                    action->setShortcutContext(Qt::WidgetShortcut);
                }
                action->setEnabled(entry.enabled);
                action->setCheckable(entry.checkable);
                action->setChecked(entry.checked);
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
