#include "settings/pages/notch/behaviorpage.h"

#include "island/state/appmodel.h"
#include "model/localizer.h"

#include <QVariantMap>
#include <cmath>

namespace tarvio {

namespace {

QVariantMap option(const QString& title, const QVariant& value)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("value"), value}};
}

} // namespace

QString collapseDelayText(double seconds)
{
    if (seconds == 0)
        return QStringLiteral("Instant");
    if (seconds < 1)
        return QString::asprintf("%.1f s", seconds);
    return QString::asprintf("%g s", seconds);
}

QString idleTimeoutText(double seconds)
{
    if (seconds == 0)
        return QStringLiteral("Never");
    return QString::number(static_cast<long long>(std::trunc(seconds))) + QStringLiteral(" s");
}

QVariantList defaultTabOptions(const QList<IslandTab>& visibleTabs)
{
    QVariantList out{option(QStringLiteral("Previous tab"), QStringLiteral("Previous tab"))};
    for (IslandTab tab : visibleTabs)
        if (tab != IslandTab::settings)
            out << option(titleKey(tab), rawValue(tab));
    return out;
}

QVariantList displayOptions(const std::vector<ScreenInfo>& screens)
{
    QVariantList out{option(QStringLiteral("Automatic"), 0u)};
    for (const ScreenInfo& screen : screens)
        out << option(screen.localizedName.isEmpty() ? screen.name : screen.localizedName, screen.displayID);
    return out;
}

BehaviorPageModel::BehaviorPageModel(AppModel& model, Screens* screens, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_screens(screens)
{
    connect(&m_model, &AppModel::settingsChanged, this, &BehaviorPageModel::optionsChanged);
}

QString BehaviorPageModel::translate(const QString& english) const
{
    return Localizer::translate(english, m_model.settings().language);
}

QVariantList BehaviorPageModel::defaultTabOptions() const
{
    QVariantList out = tarvio::defaultTabOptions(m_model.visibleTabs());
    for (QVariant& o : out) {
        QVariantMap map = o.toMap();
        map[QStringLiteral("title")] = translate(map.value(QStringLiteral("title")).toString());
        o = map;
    }
    return out;
}

QVariantList BehaviorPageModel::displayOptions() const
{
    QVariantList out = tarvio::displayOptions(m_screens ? m_screens->screens() : std::vector<ScreenInfo>{});
    QVariantMap first = out.front().toMap();
    first[QStringLiteral("title")] = translate(first.value(QStringLiteral("title")).toString());
    out.front() = first;
    return out;
}

QString BehaviorPageModel::collapseDelay(double seconds) const { return translate(collapseDelayText(seconds)); }
QString BehaviorPageModel::idleTimeout(double seconds) const { return translate(idleTimeoutText(seconds)); }

} // namespace tarvio
