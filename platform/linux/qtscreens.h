#pragma once

#include "platform/screens.h"

#include <QObject>
#include <map>
#include <optional>

#include <xcb/xcb.h>

class QScreen;

namespace tarvio {

// The parts of a monitor's EDID block the display key and name use.
namespace edid {
// A base block: at least 128 bytes starting with the fixed header.
bool valid(const QByteArray& bytes);
// The monitor-name descriptor (tag 0xFC), trimmed; empty when absent or
// the block is not valid.
QString monitorName(const QByteArray& bytes);
// MD5 of the whole block as upper-case UUID text.
QString uuidText(const QByteArray& bytes);
} // namespace edid

// Fills windowSnapKey and localizedName from the outputs' EDIDs (output
// name -> bytes; outputs without one are absent).
void nameDisplays(std::vector<ScreenInfo>& screens, const std::map<QString, QByteArray>& edids);

// QScreen geometry plus RandR for mirroring. Display numbers come from the
// output names, so they survive restarts and re-plugging.
class QtScreens final : public Screens {
public:
    // `connection` may be null (no RandR: nothing counts as mirrored).
    QtScreens(xcb_connection_t* connection, xcb_window_t root);
    std::vector<ScreenInfo> screens() const override;
    ScreenSpace space() const override;
    void setOnChange(std::function<void()> fn) override;

private:
    void watch(QScreen* screen);
    void changed();
    xcb_connection_t* m_c;
    xcb_window_t m_root;
    QObject m_context;
    std::function<void()> m_onChange;
    // Read again only when Qt reports a change: the visibility check asks
    // four times a second and RandR answers cost round trips.
    mutable std::optional<std::vector<ScreenInfo>> m_cache;
};

} // namespace tarvio
