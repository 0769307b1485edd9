#pragma once

#include "model/spaces.h"
#include "platform/clock.h"
#include "platform/desktops.h"

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace tarvio {

class IslandContext;
struct TarvioSettings;

// The Spaces of the display under the pointer. Answers once, on the main
// thread; nullopt when the window manager does not say.
class SpacesService {
public:
    virtual ~SpacesService() = default;
    virtual void refresh(bool force, std::function<void(std::optional<ManagedSpacesDisplay>)> done) = 0;
    // Shows the Space `spaceID` on the display `displayID`.
    virtual void move(std::uint64_t spaceID, const QString& displayID) = 0;
};

// Shows the Space `offset` places from the current one (the previous and
// next Space keys); nothing past the first or the last.
void moveToNeighbourSpace(SpacesService& spaces, int offset);

// The user's name for the Space, else its translated generic title.
QString spaceTitle(const ManagedSpace& space, const TarvioSettings& settings,
                   const std::function<QString(const QString&)>& translate);

// The window manager's desktops in the form the snapshot decoder reads:
// one display "Main" whose Space n (from 1) has the id n and the uuid
// "desktop-n", so names stored under "desktop-n" stay with their desktop.
nlohmann::json desktopSnapshot(const DesktopState& state);

// The Spaces service over the window manager's desktops: reads them (at
// most every 0.8 s unless forced), publishes what it read, and walks to a
// target desktop one verified step at a time. Main thread.
class DesktopSpaces final : public QObject, public SpacesService {
    Q_OBJECT

public:
    static constexpr double kCacheSeconds = 0.8;
    static constexpr double kPollSeconds = 0.1;
    static constexpr double kSettleSeconds = 0.22;
    static constexpr int kPolls = 24;
    static constexpr int kPasses = 128;

    DesktopSpaces(Clock& clock, IslandContext& island, Desktops& desktops, QObject* parent = nullptr);
    // Without an island: no banners, never locked, no names stored.
    DesktopSpaces(Clock& clock, Desktops& desktops, QObject* parent = nullptr);
    ~DesktopSpaces() override;

    void refresh(bool force, std::function<void(std::optional<ManagedSpacesDisplay>)> done) override;
    void move(std::uint64_t spaceID, const QString& displayID) override;
    // Ends a running navigation at once.
    void stop();
    // Stores (or with an empty name removes) the user's name of a Space;
    // false when the name or the Space cannot carry one.
    bool rename(const ManagedSpace& space, const QString& proposed);

    const QList<ManagedSpacesDisplay>& displays() const { return m_displays; }
    bool available() const { return m_available; }
    bool navigating() const { return m_navigating; }
    const QString& navigationError() const { return m_navigationError; }
    // The display the card and keys work on; separate Spaces per display do
    // not exist on X11, so every screen shares the "Main" entry.
    std::optional<ManagedSpacesDisplay> selected() const;

Q_SIGNALS:
    void changed();

private:
    void read(std::function<void()> then);
    void pass(std::uint64_t generation, QString displayID, std::uint64_t target, int number);
    void poll(std::uint64_t generation, QString displayID, std::uint64_t target, int number, std::uint64_t expected,
              std::uint64_t previous, int polls);
    void finish(std::uint64_t generation, const QString& failure = {});
    bool locked() const;

    Clock& m_clock;
    IslandContext* m_island;
    Desktops& m_desktops;
    QList<ManagedSpacesDisplay> m_displays;
    bool m_available = false;
    bool m_navigating = false;
    QString m_navigationError;
    double m_lastRead = -1e9;
    std::uint64_t m_generation = 0; // a new one for each navigation; stop() moves on
    ClockTask m_wait;
};

} // namespace tarvio
