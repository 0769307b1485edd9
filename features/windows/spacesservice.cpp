#include "features/windows/spacesservice.h"

#include "model/islandcontext.h"
#include "model/tarviosettings.h"

#include <QPointer>
#include <nlohmann/json.hpp>

namespace tarvio {

namespace {
constexpr const char* kGone = "The requested Space is no longer available.";
constexpr const char* kRefused = "macOS did not accept the Space switch.";
constexpr const char* kDisplayChanged = "The selected display changed during navigation.";
constexpr const char* kNoSwitch = "macOS did not switch Spaces. Try again after closing Mission Control.";
constexpr const char* kOther = "macOS selected a different Space.";
} // namespace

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

nlohmann::json desktopSnapshot(const DesktopState& state)
{
    nlohmann::json spaces = nlohmann::json::array();
    for (int n = 1; n <= state.count; ++n)
        spaces.push_back({{"ManagedSpaceID", std::uint64_t(n)}, {"type", 0}, {"uuid", "desktop-" + std::to_string(n)}});
    return nlohmann::json::array({{{"Display Identifier", "Main"},
                                   {"Spaces", spaces},
                                   {"Current Space", {{"ManagedSpaceID", std::uint64_t(state.current + 1)}}}}});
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

DesktopSpaces::DesktopSpaces(Clock& clock, IslandContext& island, Desktops& desktops, QObject* parent)
    : QObject(parent), m_clock(clock), m_island(&island), m_desktops(desktops)
{
}

DesktopSpaces::DesktopSpaces(Clock& clock, Desktops& desktops, QObject* parent)
    : QObject(parent), m_clock(clock), m_island(nullptr), m_desktops(desktops)
{
}

bool DesktopSpaces::locked() const { return m_island && m_island->screenIsLocked(); }

DesktopSpaces::~DesktopSpaces() = default;

std::optional<ManagedSpacesDisplay> DesktopSpaces::selected() const
{
    return SpacesSnapshot::display(m_displays, QStringLiteral("Main"), true);
}

void DesktopSpaces::read(std::function<void()> then)
{
    m_lastRead = m_clock.monotonicSeconds(); // a failed read counts too
    QPointer<DesktopSpaces> self(this);
    m_desktops.read([self, then = std::move(then)](std::optional<DesktopState> state) {
        if (!self)
            return;
        std::optional<QList<ManagedSpacesDisplay>> decoded;
        if (state)
            decoded = SpacesSnapshot::decode(desktopSnapshot(*state));
        const bool available = decoded.has_value();
        const QList<ManagedSpacesDisplay> displays = decoded.value_or(QList<ManagedSpacesDisplay>{});
        if (available != self->m_available || displays != self->m_displays) {
            self->m_available = available;
            self->m_displays = displays;
            Q_EMIT self->changed();
        }
        then();
    });
}

void DesktopSpaces::refresh(bool force, std::function<void(std::optional<ManagedSpacesDisplay>)> done)
{
    if (!force && m_clock.monotonicSeconds() - m_lastRead < kCacheSeconds)
        return done(selected());
    QPointer<DesktopSpaces> self(this);
    read([self, done = std::move(done)] {
        if (self)
            done(self->selected());
    });
}

void DesktopSpaces::move(std::uint64_t spaceID, const QString& displayID)
{
    if (m_navigating || locked())
        return;
    QPointer<DesktopSpaces> self(this);
    refresh(true, [self, spaceID, displayID](std::optional<ManagedSpacesDisplay> display) {
        if (!self || self->m_navigating || !display || display->id != displayID || display->currentID == spaceID ||
            !SpaceNavigationPlan::nextOffset(*display, spaceID))
            return;
        // Desktops switch by a message to the window manager: no grant or
        // system version stands in the way.
        self->m_navigationError.clear();
        self->m_navigating = true;
        const std::uint64_t generation = ++self->m_generation;
        Q_EMIT self->changed();
        self->pass(generation, displayID, spaceID, 1);
    });
}

void DesktopSpaces::pass(std::uint64_t generation, QString displayID, std::uint64_t target, int number)
{
    if (generation != m_generation || !m_navigating)
        return;
    if (locked())
        return finish(generation);
    QPointer<DesktopSpaces> self(this);
    refresh(true, [=](std::optional<ManagedSpacesDisplay> display) {
        if (!self || generation != self->m_generation)
            return;
        const auto offset = display && display->id == displayID ? SpaceNavigationPlan::nextOffset(*display, target)
                                                                : std::nullopt;
        if (!offset)
            return self->finish(generation, QString::fromLatin1(kGone));
        if (*offset == 0)
            return self->finish(generation);
        const auto expected = display->neighbor(*offset);
        int index = -1;
        for (int i = 0; i < display->spaces.size(); ++i)
            if (expected && display->spaces[i].id == expected->id)
                index = i;
        if (!expected || index < 0)
            return self->finish(generation, QString::fromLatin1(kRefused));
        // Space n is desktop n - 1: one step to the neighbour.
        self->m_desktops.requestDesktop(int(expected->id) - 1);
        self->poll(generation, displayID, target, number, expected->id, display->currentID, 0);
    });
}

void DesktopSpaces::poll(std::uint64_t generation, QString displayID, std::uint64_t target, int number,
                         std::uint64_t expected, std::uint64_t previous, int polls)
{
    QPointer<DesktopSpaces> self(this);
    m_wait.start(m_clock, kPollSeconds, [=] {
        if (!self || generation != self->m_generation)
            return;
        if (self->locked())
            return self->finish(generation);
        self->read([=] {
            if (!self || generation != self->m_generation)
                return;
            const auto display = self->selected();
            if (!display || display->id != displayID)
                return self->finish(generation, QString::fromLatin1(kDisplayChanged));
            if (display->currentID == expected) {
                self->m_wait.start(self->m_clock, kSettleSeconds, [=] {
                    if (!self || generation != self->m_generation)
                        return;
                    if (number >= kPasses)
                        return self->finish(generation, QString::fromLatin1(kGone));
                    self->pass(generation, displayID, target, number + 1);
                });
                return;
            }
            if (display->currentID == previous) {
                if (polls + 1 < kPolls)
                    return self->poll(generation, displayID, target, number, expected, previous, polls + 1);
                return self->finish(generation, QString::fromLatin1(kNoSwitch));
            }
            self->finish(generation, QString::fromLatin1(kOther));
        });
    });
}

void DesktopSpaces::finish(std::uint64_t generation, const QString& failure)
{
    if (generation != m_generation || !m_navigating)
        return;
    m_wait.cancel();
    m_navigating = false;
    if (!failure.isEmpty()) {
        m_navigationError = failure;
        IslandBanner banner;
        banner.title = QStringLiteral("Spaces");
        banner.detail = failure;
        banner.symbol = QStringLiteral("rectangle.3.group");
        banner.isWarning = true;
        if (m_island)
            m_island->showBanner(banner, false);
    }
    Q_EMIT changed();
}

void DesktopSpaces::stop()
{
    ++m_generation;
    m_wait.cancel();
    const bool wasBusy = m_navigating || !m_navigationError.isEmpty();
    m_navigating = false;
    m_navigationError.clear();
    if (wasBusy)
        Q_EMIT changed();
}

bool DesktopSpaces::rename(const ManagedSpace& space, const QString& proposed)
{
    if (!m_island || space.identity.startsWith(QLatin1String("session:")))
        return false;
    const auto name = SpaceNamePolicy::clean(proposed);
    if (!name)
        return false;
    m_island->updateSettings([&](TarvioSettings& s) {
        if (name->isEmpty())
            s.extra.spaceNames.erase(space.identity);
        else
            s.extra.spaceNames[space.identity] = *name;
    });
    return true;
}

} // namespace tarvio
