#include "platform/linux/x11scrollmonitor.h"

#include "platform/linux/xinputselect.h"

#include <QCoreApplication>

#include <xcb/xinput.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace tarvio {

namespace {
double fp3232(const xcb_input_fp3232_t& v) { return double(v.integral) + double(v.frac) / 4294967296.0; }
// One wheel step moves this many points, as Qt counts an angle step.
constexpr double kPointsPerStep = 15;
} // namespace

X11ScrollMonitor::X11ScrollMonitor(xcb_connection_t* connection, xcb_window_t root) : m_c(connection), m_root(root)
{
    const xcb_query_extension_reply_t* xi = xcb_get_extension_data(m_c, &xcb_input_id);
    if (!xi || !xi->present)
        return;
    // Scroll classes need 2.1.
    xcb_input_xi_query_version_reply_t* v
        = xcb_input_xi_query_version_reply(m_c, xcb_input_xi_query_version(m_c, 2, 2), nullptr);
    if (v && (v->major_version > 2 || (v->major_version == 2 && v->minor_version >= 1)))
        m_xiOpcode = xi->major_opcode;
    free(v);
}

X11ScrollMonitor::~X11ScrollMonitor() { stop(); }

void X11ScrollMonitor::select(bool on)
{
    if (!m_xiOpcode)
        return;
    // Every device rather than the masters: the pointer monitor holds the
    // masters' selection on the root, and a second one would replace it.
    selectInputEvents(m_c, m_root, XCB_INPUT_DEVICE_ALL,
                      on ? (XCB_INPUT_XI_EVENT_MASK_RAW_MOTION | XCB_INPUT_XI_EVENT_MASK_PROPERTY
                            | XCB_INPUT_XI_EVENT_MASK_HIERARCHY)
                         : 0);
}

void X11ScrollMonitor::start()
{
    if (m_started || !m_xiOpcode)
        return;
    m_started = true;
    select(true);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

void X11ScrollMonitor::stop()
{
    if (!m_started)
        return;
    m_started = false;
    select(false);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

xcb_atom_t X11ScrollMonitor::atom(const char* name) const
{
    xcb_intern_atom_reply_t* r
        = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 1, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

std::optional<std::int32_t> X11ScrollMonitor::property(int id, xcb_atom_t name) const
{
    if (name == XCB_ATOM_NONE)
        return std::nullopt;
    xcb_input_xi_get_property_reply_t* r = xcb_input_xi_get_property_reply(
        m_c, xcb_input_xi_get_property(m_c, xcb_input_device_id_t(id), 0, name, XCB_ATOM_ANY, 0, 1), nullptr);
    std::optional<std::int32_t> value;
    if (r && r->type != XCB_ATOM_NONE && r->num_items > 0) {
        const void* items = xcb_input_xi_get_property_items(r);
        if (r->format == 8)
            value = *static_cast<const std::int8_t*>(items);
        else if (r->format == 16)
            value = *static_cast<const std::int16_t*>(items);
        else if (r->format == 32)
            value = *static_cast<const std::int32_t*>(items);
    }
    free(r);
    return value;
}

X11ScrollMonitor::Device X11ScrollMonitor::readDevice(int id) const
{
    Device d;
    xcb_input_xi_query_device_reply_t* r
        = xcb_input_xi_query_device_reply(m_c, xcb_input_xi_query_device(m_c, xcb_input_device_id_t(id)), nullptr);
    if (r) {
        for (auto info = xcb_input_xi_query_device_infos_iterator(r); info.rem; xcb_input_xi_device_info_next(&info)) {
            if (info.data->deviceid != id)
                continue;
            for (auto cls = xcb_input_xi_device_info_classes_iterator(info.data); cls.rem;
                 xcb_input_device_class_next(&cls)) {
                if (cls.data->type != XCB_INPUT_DEVICE_CLASS_TYPE_SCROLL)
                    continue;
                const auto* scroll = reinterpret_cast<const xcb_input_scroll_class_t*>(cls.data);
                Axis axis{int(scroll->number), fp3232(scroll->increment)};
                if (scroll->scroll_type == XCB_INPUT_SCROLL_TYPE_VERTICAL)
                    d.vertical = axis;
                else if (scroll->scroll_type == XCB_INPUT_SCROLL_TYPE_HORIZONTAL)
                    d.horizontal = axis;
            }
        }
        free(r);
    }
    if (d.vertical.number < 0 && d.horizontal.number < 0)
        return d;
    // libinput and synaptics mark their touchpads by these properties.
    d.touchpad = property(id, atom("libinput Tapping Enabled")).has_value()
                 || property(id, atom("Synaptics Off")).has_value();
    if (const auto natural = property(id, atom("libinput Natural Scrolling Enabled")))
        d.natural = *natural != 0;
    else if (const auto distance = property(id, atom("Synaptics Scrolling Distance")))
        d.natural = *distance < 0;
    return d;
}

const X11ScrollMonitor::Device& X11ScrollMonitor::device(int id) const
{
    auto it = m_devices.find(id);
    if (it == m_devices.end())
        it = m_devices.insert(id, readDevice(id));
    return *it;
}

bool X11ScrollMonitor::naturalScrolling(qint64 deviceId) const
{
    if (!m_xiOpcode || deviceId <= 1 || deviceId > 0xffff)
        return false;
    return device(int(deviceId)).natural;
}

bool X11ScrollMonitor::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t")
        return false;
    auto* ev = static_cast<xcb_generic_event_t*>(message);
    if ((ev->response_type & 0x7f) != XCB_GE_GENERIC)
        return false;
    auto* ge = reinterpret_cast<xcb_ge_generic_event_t*>(ev);
    if (ge->extension != m_xiOpcode)
        return false;
    // Never consumed: the pointer monitor reads the same raw events.
    switch (ge->event_type) {
    case XCB_INPUT_PROPERTY: {
        auto* p = reinterpret_cast<xcb_input_property_event_t*>(ev);
        m_devices.remove(p->deviceid);
        return false;
    }
    case XCB_INPUT_HIERARCHY:
        m_devices.clear();
        return false;
    case XCB_INPUT_RAW_MOTION:
        break;
    default:
        return false;
    }
    auto* raw = reinterpret_cast<xcb_input_raw_motion_event_t*>(ev);
    // The same motion comes once from the physical device and once through
    // its master; the physical one carries its own axes.
    if (raw->deviceid != raw->sourceid || !m_onScroll)
        return false;
    const Device& d = device(raw->deviceid);
    if (d.vertical.number < 0 && d.horizontal.number < 0)
        return false;
    const std::uint32_t* mask = xcb_input_raw_button_press_valuator_mask(
        reinterpret_cast<xcb_input_raw_button_press_event_t*>(raw));
    const xcb_input_fp3232_t* values
        = xcb_input_raw_button_press_axisvalues(reinterpret_cast<xcb_input_raw_button_press_event_t*>(raw));
    Scroll s;
    bool any = false;
    int index = 0;
    for (int bit = 0; bit < int(raw->valuators_len) * 32; ++bit) {
        if (!(mask[bit / 32] & (1u << (bit % 32))))
            continue;
        const double v = fp3232(values[index++]);
        const auto points = [v](const Axis& a) {
            return a.increment != 0 ? -v / std::abs(a.increment) * kPointsPerStep : -v;
        };
        if (bit == d.vertical.number) {
            s.dy = points(d.vertical);
            any = true;
        } else if (bit == d.horizontal.number) {
            s.dx = points(d.horizontal);
            any = true;
        }
    }
    if (!any || (s.dx == 0 && s.dy == 0))
        return false;
    s.touchpad = d.touchpad;
    s.naturalScrolling = d.natural;
    m_onScroll(s);
    return false;
}

} // namespace tarvio
