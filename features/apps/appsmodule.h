#pragma once

#include "features/apps/defaultcalendar.h"
#include "features/apps/desktopapplications.h"
#include "platform/clock.h"

#include <QStringList>

namespace tarvio {

// The apps area: the catalogue of installed desktop applications and the
// launcher of the desktop's default calendar. Other areas take the
// catalogue from here; nothing of it reaches the island's views.
class AppsModule {
public:
    // `dataFolders` in lookup order, as DesktopApplications takes them.
    AppsModule(Clock& clock, QStringList dataFolders);

    ApplicationCatalog& catalog() { return m_catalog; }
    const ApplicationCatalog& catalog() const { return m_catalog; }
    // Starts the default calendar application, when one is set.
    void openCalendar() { m_calendar.open(); }

private:
    DesktopApplications m_catalog;
    DefaultCalendarLauncher m_calendar;
};

} // namespace tarvio
