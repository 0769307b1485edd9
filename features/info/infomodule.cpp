#include "features/info/infomodule.h"

#include "features/info/qml/infocardsmodel.h"
#include "ui/qmlinstance.h"

namespace tarvio {

InfoModule::InfoModule(Clock& clock, IslandContext& island, Platform platform)
    : m_clock(clock)
    , m_platform(std::move(platform))
    , m_cards(std::make_unique<InfoCardsModel>(island, InfoCardsModel::Services{
                                                           .calendar = m_platform.calendar,
                                                           .weather = m_platform.weather,
                                                           .openCalendar = m_platform.openCalendar,
                                                       }))
{
}

InfoModule::~InfoModule()
{
    if (QmlInstance<InfoCardsModel>::get() == m_cards.get())
        QmlInstance<InfoCardsModel>::set(nullptr);
}

void InfoModule::start()
{
    // The calendar answers a refresh later and tells no one: the card looks.
    if (m_platform.calendar && !m_cardTask.isActive())
        m_cardTask.repeat(m_clock, cardPeriod, [this] { m_cards->followCalendar(); });
}

void InfoModule::publish() { QmlInstance<InfoCardsModel>::set(m_cards.get()); }

void InfoModule::refreshCalendar() { m_cards->refreshCalendar(); }

} // namespace tarvio
