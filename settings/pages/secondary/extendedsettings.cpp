#include "settings/pages/secondary/extendedsettings.h"

#include "model/companions.h"
#include "model/islandcontext.h"
#include "model/tarviosettings.h"

namespace tarvio {

namespace {
const QString terminalTab = QStringLiteral("Terminal");
} // namespace

ExtendedSettingsModel::ExtendedSettingsModel(IslandContext& island, Host host, QObject* parent)
    : QObject(parent), m_island(island), m_host(std::move(host))
{
    m_watch = m_island.watchSettings([this](const TarvioSettings&) { Q_EMIT settingsChanged(); });
}

QString ExtendedSettingsModel::view(const QString& page)
{
    static const QStringList pages = {"Knock",  "Activity", "Pointer",     "Desktop pet",     "Terminal",
                                      "Stocks", "AI usage", "Connections", "Calls & messages"};
    return pages.contains(page, Qt::CaseSensitive) ? page : QString();
}

QString ExtendedSettingsModel::sliderText(double value, double step, const QString& suffix, const QLocale& locale)
{
    return locale.toString(value, 'f', step < 1 ? 2 : 0) + suffix;
}

QStringList ExtendedSettingsModel::knockActions()
{
    return {"Nothing", "Toggle island", "Play / pause", "Next track", "Previous track", "Mute microphone", "Timer"};
}
QStringList ExtendedSettingsModel::knockKeys() { return {"Control", "Option", "Shift", "Command"}; }
QStringList ExtendedSettingsModel::pointerTrails() { return {"Off", "Dots", "Glow"}; }
QStringList ExtendedSettingsModel::pointerColors() { return {"Accent", "Green", "Pink", "White"}; }
QStringList ExtendedSettingsModel::terminalFonts() { return {"Automatic", "Menlo"}; }
QStringList ExtendedSettingsModel::terminalThemes() { return {"System", "Dark", "Light"}; }
QStringList ExtendedSettingsModel::petCharacters() { return companionCharacterNames(); }

bool ExtendedSettingsModel::terminalShown() const { return !m_island.settings().hiddenTabs.contains(terminalTab); }
bool ExtendedSettingsModel::activityShown() const { return m_island.settings().extra.activityEnabled; }
bool ExtendedSettingsModel::reduceMotion() const { return m_island.settings().reduceMotion; }

void ExtendedSettingsModel::setTerminalShown(bool shown)
{
    m_island.updateSettings([shown](TarvioSettings& s) {
        if (shown)
            s.hiddenTabs.removeAll(terminalTab);
        else
            s.hiddenTabs.append(terminalTab);
    });
}

void ExtendedSettingsModel::openTerminal()
{
    setTerminalShown(true);
    if (m_host.openTerminal)
        m_host.openTerminal();
}

void ExtendedSettingsModel::clearActivity()
{
    if (m_host.clearActivity)
        m_host.clearActivity();
}

} // namespace tarvio
