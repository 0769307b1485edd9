#pragma once

#include "features/apps/applicationcatalog.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace tarvio {

// Starts the desktop's default calendar application: the desktop entry the
// MIME database names for text/calendar (`xdg-mime query default`), found
// in the catalogue and launched there. Argument lists only, no shell.
class DefaultCalendarLauncher {
public:
    DefaultCalendarLauncher(ApplicationCatalog& catalog, Clock& clock, QString query = QStringLiteral("xdg-mime"));
    ~DefaultCalendarLauncher();

    // Asks, then launches; `done` (optional) hears whether an application
    // was started.
    void open(std::function<void(bool)> done = {});

    // The entry's id from the query's answer: its first line, a plain
    // "<id>.desktop" name.
    static std::optional<QString> desktopIdFromQuery(const QByteArray& output);

    static constexpr double queryDeadline = 2.0;

private:
    ApplicationCatalog& m_catalog;
    Clock& m_clock;
    QString m_query;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
