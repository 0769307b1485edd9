#include "settings/pages/system/displayspage.h"

#include "model/localizer.h"
#include "platform/brightness.h"
#include "platform/screens.h"

#include <QVariantMap>
#include <algorithm>

namespace tarvio {

DisplaysPage::DisplaysPage(Host host, QObject* parent) : QObject(parent), m_host(std::move(host)) { readBrightness(); }

DisplaysPage::~DisplaysPage() { *m_alive = false; }

QVariantList DisplaysPage::displayOptions() const
{
    const QString language = m_host.language ? m_host.language() : QStringLiteral("system");
    QVariantList options{QVariantMap{{QStringLiteral("title"), Localizer::translate(QStringLiteral("Automatic"), language)},
                                     {QStringLiteral("value"), 0.0}}};
    if (m_host.screens)
        for (const ScreenInfo& screen : m_host.screens())
            options << QVariantMap{{QStringLiteral("title"), screen.localizedName.isEmpty() ? screen.name : screen.localizedName},
                                   {QStringLiteral("value"), double(screen.displayID)}};
    return options;
}

void DisplaysPage::setBrightness(double level)
{
    level = std::clamp(level, 0.0, 1.0);
    if (level != m_brightness) {
        m_brightness = level;
        Q_EMIT brightnessChanged();
    }
    if (m_host.brightness)
        m_host.brightness->write(level, [](bool) {});
}

void DisplaysPage::shown()
{
    Q_EMIT screensChanged();
    readBrightness();
}

void DisplaysPage::readBrightness()
{
    if (!m_host.brightness)
        return;
    std::weak_ptr<bool> alive = m_alive;
    m_host.brightness->read([this, alive](std::optional<double> level) {
        if (alive.expired())
            return;
        // A failed read leaves the slider where it was and hides the row.
        m_hasReading = level.has_value();
        if (level)
            m_brightness = std::clamp(*level, 0.0, 1.0);
        Q_EMIT brightnessChanged();
    });
}

} // namespace tarvio
