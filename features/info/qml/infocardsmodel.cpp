#include "features/info/qml/infocardsmodel.h"

#include "features/info/calendar.h"
#include "features/info/infocards.h"
#include "features/info/weather.h"
#include "model/homewidget.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"

#include <QLocale>

namespace tarvio {

namespace {

QString l1(const char* s) { return QString::fromLatin1(s); }

} // namespace

InfoCardsModel::InfoCardsModel(IslandContext& island, Services services, QObject* parent)
    : QObject(parent)
    , m_island(island)
    , m_services(std::move(services))
    , m_watch(island.watchSettings([this](const TarvioSettings&) {
        m_shownCalendar = calendar();
        Q_EMIT changed();
    }))
    , m_shownCalendar(calendar())
{
    if (m_services.weather)
        connect(m_services.weather, &HomeWeather::changed, this, &InfoCardsModel::changed);
}

QString InfoCardsModel::translate(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

QVariantMap InfoCardsModel::calendar() const
{
    const HomeCalendar* service = m_services.calendar;
    const std::optional<HomeEventSnapshot> next = service ? service->nextEvent() : std::nullopt;
    // No calendar store means no access to the desktop's calendars.
    const auto card = infocards::calendarCard(next ? std::optional(next->title) : std::nullopt,
                                              next && next->startDate.isValid(),
                                              service == nullptr || service->needsPermission());
    return {{l1("heading"), translate(QStringLiteral("Next")).toUpper()},
            {l1("hasEvent"), card.hasEvent},
            {l1("title"), card.title},
            {l1("time"), card.hasTime ? QLocale::system().toString(next->startDate.toLocalTime().time(), QLocale::ShortFormat)
                                      : QString()},
            {l1("symbol"), card.symbol},
            {l1("caption"), translate(card.caption)}};
}

QVariantMap InfoCardsModel::weather() const
{
    // Without a forecast the card names itself and shows a dash for the
    // temperature.
    const QString name = translate(QStringLiteral("Weather"));
    const HomeWeather* service = m_services.weather;
    if (!service)
        return {{l1("symbol"), symbolName(HomeWidget::weather)},
                {l1("temperature"), QStringLiteral("—")},
                {l1("summary"), name},
                {l1("accessibleName"), name}};
    const QString summary = translate(service->summary());
    // A city's reading names the place; the summary says the rest.
    const QString line = service->resolvedCity() && service->temperature()
                             ? *service->resolvedCity() + QStringLiteral(" · ") + summary
                             : summary;
    return {{l1("symbol"), service->symbol()},
            {l1("temperature"), service->temperatureText()},
            {l1("summary"), line},
            {l1("accessibleName"), infocards::weatherAccessibleName(name, line)}};
}

void InfoCardsModel::homeAppeared()
{
    refreshWeather(false);
    refreshCalendar();
}

void InfoCardsModel::calendarClicked()
{
    // Without access the store is asked again; with it, the calendar
    // application opens.
    if (m_services.calendar && m_services.calendar->needsPermission()) {
        m_services.calendar->requestAccess();
        return;
    }
    if (m_services.openCalendar)
        m_services.openCalendar();
}

void InfoCardsModel::weatherCardClicked() { refreshWeather(true); }

void InfoCardsModel::refreshCalendar()
{
    if (m_services.calendar)
        m_services.calendar->refresh();
}

void InfoCardsModel::refreshWeather(bool requestPermission)
{
    if (m_services.weather)
        m_services.weather->refresh(requestPermission);
}

void InfoCardsModel::followCalendar()
{
    QVariantMap now = calendar();
    if (now == m_shownCalendar)
        return;
    m_shownCalendar = std::move(now);
    Q_EMIT changed();
}

} // namespace tarvio
