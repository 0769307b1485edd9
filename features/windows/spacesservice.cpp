#include "features/windows/spacesservice.h"

#include "model/tarviosettings.h"
#include "platform/desktops.h"

namespace tarvio {

std::optional<ManagedSpace> ManagedSpacesDisplay::current() const
{
    for (const ManagedSpace& space : spaces)
        if (space.id == currentID)
            return space;
    return std::nullopt;
}

std::optional<ManagedSpace> ManagedSpacesDisplay::neighbor(int offset) const
{
    for (int i = 0; i < spaces.size(); ++i) {
        if (spaces[i].id != currentID)
            continue;
        const int j = i + offset;
        if (j < 0 || j >= spaces.size())
            return std::nullopt;
        return spaces[j];
    }
    return std::nullopt;
}

QString spaceTitle(const ManagedSpace& space, const TarvioSettings& settings,
                   const std::function<QString(const QString&)>& translate)
{
    const auto& names = settings.extra.spaceNames;
    if (const auto it = names.find(space.identity); it != names.end() && !it->second.isEmpty())
        return it->second;
    if (space.kind == ManagedSpace::Kind::fullscreen)
        return translate(QStringLiteral("Full-screen app"));
    if (space.kind != ManagedSpace::Kind::desktop || !space.desktopNumber)
        return translate(QStringLiteral("Space %d")).replace(QStringLiteral("%d"), QString::number(space.position));
    return translate(QStringLiteral("Desktop %d")).replace(QStringLiteral("%d"), QString::number(*space.desktopNumber));
}

void DesktopSpaces::refresh(bool, std::function<void(std::optional<ManagedSpacesDisplay>)> done)
{
    m_desktops.read([done = std::move(done)](std::optional<DesktopState> state) {
        if (!state || state->count <= 0)
            return done(std::nullopt);
        ManagedSpacesDisplay display;
        display.id = QStringLiteral("desktop");
        display.currentID = std::uint64_t(state->current + 1);
        for (int n = 1; n <= state->count; ++n) {
            ManagedSpace space;
            space.id = std::uint64_t(n);
            space.position = n;
            space.desktopNumber = n;
            space.identity = QStringLiteral("desktop-%1").arg(n);
            display.spaces.append(space);
        }
        done(display);
    });
}

void DesktopSpaces::move(std::uint64_t spaceID, const QString& displayID)
{
    // One display of desktops; Space n is desktop n - 1.
    if (displayID == QLatin1String("desktop") && spaceID >= 1 && spaceID <= 1024)
        m_desktops.requestDesktop(int(spaceID) - 1);
}

void moveToNeighbourSpace(SpacesService& spaces, int offset)
{
    spaces.refresh(true, [&spaces, offset](std::optional<ManagedSpacesDisplay> display) {
        if (!display)
            return;
        if (const auto neighbor = display->neighbor(offset))
            spaces.move(neighbor->id, display->id);
    });
}

} // namespace tarvio
