#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace tarvio {

class Desktops;
struct TarvioSettings;

struct ManagedSpace {
    enum class Kind { desktop, system, fullscreen, unknown };
    std::uint64_t id = 0;
    QString uuid;
    Kind kind = Kind::desktop;
    int position = 0;
    std::optional<int> desktopNumber;
    QString identity; // key of the user's name in the settings
    bool operator==(const ManagedSpace&) const = default;
};

struct ManagedSpacesDisplay {
    QString id;
    std::uint64_t currentID = 0;
    QList<ManagedSpace> spaces;
    std::optional<ManagedSpace> current() const;
    // The Space `offset` places from the current one in display order.
    std::optional<ManagedSpace> neighbor(int offset) const;
    bool operator==(const ManagedSpacesDisplay&) const = default;
};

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

// The window manager's desktops as Spaces of one display: desktop n (from 1)
// has the number, position and identity "desktop-n".
class DesktopSpaces final : public SpacesService {
public:
    explicit DesktopSpaces(Desktops& desktops) : m_desktops(desktops) {}
    void refresh(bool force, std::function<void(std::optional<ManagedSpacesDisplay>)> done) override;
    void move(std::uint64_t spaceID, const QString& displayID) override;

private:
    Desktops& m_desktops;
};

} // namespace tarvio
