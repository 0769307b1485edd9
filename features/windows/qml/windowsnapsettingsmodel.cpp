#include "features/windows/qml/windowsnapsettingsmodel.h"

#include "features/windows/spacesservice.h"
#include "model/globalshortcut.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"
#include "model/windowsnap.h"
#include "platform/permissions.h"
#include "platform/screens.h"

#include <QPointer>
#include <QVariantList>
#include <optional>

namespace tarvio {

namespace {

const char* const kGroupSymbols[] = {"rectangle.split.2x1.fill", "rectangle.split.2x2.fill", "rectangle.split.3x1.fill"};

QString joined(const QList<WindowSnapZone>& zones, const std::function<QString(const QString&)>& tr)
{
    QStringList titles;
    for (WindowSnapZone z : zones)
        titles << tr(title(z));
    return titles.join(QStringLiteral(" \u00B7 "));
}

bool isSpaceStep(GlobalShortcutAction a)
{
    return a == GlobalShortcutAction::previousSpace || a == GlobalShortcutAction::nextSpace;
}

// The shortcuts this page restores and clears.
std::optional<GlobalShortcutAction> pageAction(const QString& raw)
{
    const auto a = globalShortcutActionFromRawValue(raw);
    return a && (isWindowSnap(*a) || isSpaceStep(*a)) ? a : std::nullopt;
}

} // namespace

WindowSnapSettingsModel::WindowSnapSettingsModel(IslandContext& island, Screens* screens, Permissions* permissions,
                                                 std::function<void(const QString&)> showSettingsPage, Clock* clock,
                                                 DesktopSpaces* spaces, QObject* parent)
    : QObject(parent)
    , m_island(island)
    , m_screens(screens)
    , m_permissions(permissions)
    , m_showPage(std::move(showSettingsPage))
    , m_clock(clock)
    , m_spaces(spaces)
    , m_watch(island.watchSettings([this](const TarvioSettings&) {
        Q_EMIT changed();
        Q_EMIT spacesChanged();
    }))
{
    if (m_spaces)
        connect(m_spaces, &DesktopSpaces::changed, this, &WindowSnapSettingsModel::spacesChanged);
    refreshTrust();
}

QString WindowSnapSettingsModel::tr(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

void WindowSnapSettingsModel::refreshTrust()
{
    if (!m_permissions)
        return;
    QPointer<WindowSnapSettingsModel> self(this);
    m_permissions->readAccessibilityTrusted([self](bool ok) {
        if (self && ok != self->m_trusted) {
            self->m_trusted = ok;
            Q_EMIT self->changed();
        }
    });
}

QVariantMap WindowSnapSettingsModel::state() const
{
    const TarvioSettings& s = m_island.settings();
    const auto translate = [this](const QString& t) { return tr(t); };
    QVariantMap out;
    out[QStringLiteral("snap")] = s.extra.windowSnap;
    out[QStringLiteral("keyboard")] = s.extra.windowSnapKeyboard;
    out[QStringLiteral("repeat")] = s.extra.windowSnapRepeatDisplays;
    out[QStringLiteral("trusted")] = m_trusted;
    QVariantMap texts;
    for (const char* t : {"Window Snap", "Snap windows to the notch",
                          "Drag a window to the notch, then release over a layout to arrange it.",
                          "Allow Accessibility in Permissions to arrange windows.", "Permissions", "Window shortcuts",
                          "Keyboard window control", "Shortcuts that move the front window left, right, or fill the screen.",
                          "Repeat across displays",
                          "Repeat the same shortcut to move an already arranged window to the next display.",
                          "Snap zones", "Tiles per row", "How layouts wrap on this display"})
        texts[QString::fromLatin1(t)] = tr(QString::fromLatin1(t));
    out[QStringLiteral("texts")] = texts;

    QVariantList shortcuts;
    for (GlobalShortcutAction a : allGlobalShortcutActions()) {
        if (!isWindowSnap(a))
            continue;
        const QString name = tr(title(a));
        const QString symbol = a == GlobalShortcutAction::snapLeft    ? QStringLiteral("rectangle.lefthalf.filled")
                               : a == GlobalShortcutAction::snapRight ? QStringLiteral("rectangle.righthalf.filled")
                                                                      : QStringLiteral("rectangle.fill");
        shortcuts.append(QVariantMap{
            {QStringLiteral("action"), rawValue(a)},
            {QStringLiteral("title"), name},
            {QStringLiteral("symbol"), symbol},
            {QStringLiteral("detail"), tr(QStringLiteral("Click to set your shortcut. Default: %@"))
                                           .replace(QStringLiteral("%@"), defaultBinding(a).label())},
            {QStringLiteral("restoreName"), tr(QStringLiteral("Restore default")) + QStringLiteral(": ") + name},
            {QStringLiteral("clearName"), tr(QStringLiteral("Clear shortcut")) + QStringLiteral(": ") + name},
        });
    }
    out[QStringLiteral("shortcuts")] = shortcuts;

    QVariantList displays;
    const std::vector<ScreenInfo> screens = m_screens ? m_screens->screens() : std::vector<ScreenInfo>{};
    for (const ScreenInfo& screen : screens) {
        const WindowSnapDisplay config = windowSnapDisplayFor(s.extra.windowSnapDisplays, screen.windowSnapKey);
        QVariantList groups;
        const auto& all = windowSnapZoneGroups();
        for (int g = 0; g < all.size(); ++g) {
            const bool full = std::all_of(all[g].zones.begin(), all[g].zones.end(),
                                          [&](WindowSnapZone z) { return config.zones.contains(z); });
            const QString button = tr(full ? QStringLiteral("Clear") : QStringLiteral("Select group"));
            QVariantList zones;
            for (WindowSnapZone z : all[g].zones)
                zones.append(QVariantMap{{QStringLiteral("zone"), rawValue(z)},
                                         {QStringLiteral("title"), tr(title(z))},
                                         {QStringLiteral("on"), config.zones.contains(z)}});
            groups.append(QVariantMap{
                {QStringLiteral("index"), g},
                {QStringLiteral("title"), tr(all[g].title)},
                {QStringLiteral("symbol"), QString::fromLatin1(kGroupSymbols[std::min(g, 2)])},
                {QStringLiteral("button"), button},
                {QStringLiteral("buttonName"), button + QStringLiteral(": ") + tr(all[g].title)},
                {QStringLiteral("zones"), zones},
            });
        }
        QVariantList options;
        for (qint64 n : WindowSnapDisplay::rowCounts())
            options.append(QVariantMap{{QStringLiteral("title"), n == 0 ? tr(QStringLiteral("One row")) : QString::number(n)},
                                       {QStringLiteral("value"), int(n)}});
        displays.append(QVariantMap{
            {QStringLiteral("key"), screen.windowSnapKey},
            {QStringLiteral("name"), tr(screen.localizedName.isEmpty() ? screen.name : screen.localizedName)},
            {QStringLiteral("summary"), joined(config.zones, translate)},
            {QStringLiteral("groups"), groups},
            {QStringLiteral("tilesPerRow"), int(config.tilesPerRow)},
            {QStringLiteral("tileOptions"), options},
            {QStringLiteral("restoreTitle"), tr(QStringLiteral("Restore default row"))},
            {QStringLiteral("restoreDetail"), joined(WindowSnapDisplay::defaultZones(), translate)},
        });
    }
    out[QStringLiteral("displays")] = displays;
    return out;
}

QVariantMap WindowSnapSettingsModel::spaces() const
{
    const TarvioSettings& s = m_island.settings();
    const auto translate = [this](const QString& t) { return tr(t); };
    const auto display = m_spaces ? m_spaces->selected() : std::nullopt;
    const auto current = display ? display->current() : std::nullopt;
    QVariantMap out;
    out[QStringLiteral("currentTitle")] =
        current ? spaceTitle(*current, s, translate) : tr(QStringLiteral("Unavailable"));
    out[QStringLiteral("count")] = display ? QString::number(display->spaces.size()) : QStringLiteral("\u2014");
    QVariantList navigation;
    for (GlobalShortcutAction a : allGlobalShortcutActions()) {
        if (!isSpaceStep(a))
            continue;
        const QString name = tr(title(a));
        navigation.append(QVariantMap{
            {QStringLiteral("action"), rawValue(a)},
            {QStringLiteral("title"), name},
            {QStringLiteral("symbol"), a == GlobalShortcutAction::previousSpace ? QStringLiteral("arrow.left.square.fill")
                                                                                : QStringLiteral("arrow.right.square.fill")},
            {QStringLiteral("detail"), tr(QStringLiteral("Click to set your shortcut. No shortcut is assigned by default."))},
            {QStringLiteral("restoreName"), tr(QStringLiteral("Restore default")) + QStringLiteral(": ") + name},
            {QStringLiteral("clearName"), tr(QStringLiteral("Clear shortcut")) + QStringLiteral(": ") + name},
        });
    }
    out[QStringLiteral("navigation")] = navigation;
    return out;
}

void WindowSnapSettingsModel::setSpacesShown(bool shown)
{
    if (!m_spaces || !m_clock)
        return;
    if (!shown)
        return m_spacesTick.cancel();
    m_spaces->refresh(true, [](auto) {});
    m_spacesTick.repeat(*m_clock, 1.0, [this] { m_spaces->refresh(false, [](auto) {}); });
}

void WindowSnapSettingsModel::setSnap(bool on)
{
    m_island.updateSettings([on](TarvioSettings& s) { s.extra.windowSnap = on; });
}

void WindowSnapSettingsModel::setKeyboard(bool on)
{
    m_island.updateSettings([on](TarvioSettings& s) { s.extra.windowSnapKeyboard = on; });
}

void WindowSnapSettingsModel::setRepeat(bool on)
{
    m_island.updateSettings([on](TarvioSettings& s) { s.extra.windowSnapRepeatDisplays = on; });
}

void WindowSnapSettingsModel::restoreShortcut(const QString& action)
{
    const auto a = pageAction(action);
    if (!a)
        return;
    m_island.updateSettings([a](TarvioSettings& s) { s.globalShortcuts[rawValue(*a)] = defaultBinding(*a); });
}

void WindowSnapSettingsModel::clearShortcut(const QString& action)
{
    const auto a = pageAction(action);
    if (!a)
        return;
    m_island.updateSettings([a](TarvioSettings& s) {
        GlobalShortcutBinding b = bindingFor(s.globalShortcuts, *a);
        b.enabled = false; // the combination stays, switched off
        s.globalShortcuts[rawValue(*a)] = b;
    });
}

void WindowSnapSettingsModel::setZone(const QString& displayKey, const QString& zone, bool on)
{
    const auto z = windowSnapZoneFromRawValue(zone);
    if (!z)
        return;
    m_island.updateSettings([&](TarvioSettings& s) {
        WindowSnapDisplay d = windowSnapDisplayFor(s.extra.windowSnapDisplays, displayKey);
        d.zones.removeAll(*z);
        if (on)
            d.zones.append(*z);
        s.extra.windowSnapDisplays[displayKey] = d;
    });
}

void WindowSnapSettingsModel::toggleGroup(const QString& displayKey, int group)
{
    if (group < 0 || group >= windowSnapZoneGroups().size())
        return;
    m_island.updateSettings([&](TarvioSettings& s) {
        WindowSnapDisplay d = windowSnapDisplayFor(s.extra.windowSnapDisplays, displayKey);
        d.toggleGroup(windowSnapZoneGroups()[group].zones);
        s.extra.windowSnapDisplays[displayKey] = d;
    });
}

void WindowSnapSettingsModel::setTilesPerRow(const QString& displayKey, int tiles)
{
    if (!WindowSnapDisplay::rowCounts().contains(tiles))
        return;
    m_island.updateSettings([&](TarvioSettings& s) {
        WindowSnapDisplay d = windowSnapDisplayFor(s.extra.windowSnapDisplays, displayKey);
        d.tilesPerRow = tiles;
        s.extra.windowSnapDisplays[displayKey] = d;
    });
}

void WindowSnapSettingsModel::restoreRow(const QString& displayKey)
{
    m_island.updateSettings([&](TarvioSettings& s) { s.extra.windowSnapDisplays[displayKey] = WindowSnapDisplay{}; });
}

void WindowSnapSettingsModel::openPermissions()
{
    if (m_showPage)
        m_showPage(QStringLiteral("Permissions"));
}

} // namespace tarvio
