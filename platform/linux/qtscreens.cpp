#include "platform/linux/qtscreens.h"

#include <QGuiApplication>
#include <QCryptographicHash>
#include <QScreen>
#include <QUuid>

#include <xcb/randr.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace tarvio {

namespace {

// What RandR says of each output: its name, its CRTC (none while off) and
// its EDID block when it has a valid one.
struct OutputInfo {
    QString name;
    xcb_randr_crtc_t crtc = XCB_NONE;
    QByteArray edid;
};

std::vector<OutputInfo> readOutputs(xcb_connection_t* c, xcb_window_t root)
{
    std::vector<OutputInfo> out;
    if (!c)
        return out;
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (!randr || !randr->present)
        return out;
    auto* atomReply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, 4, "EDID"), nullptr);
    const xcb_atom_t edidAtom = atomReply ? atomReply->atom : XCB_ATOM_NONE;
    free(atomReply);
    auto* resources = xcb_randr_get_screen_resources_current_reply(
        c, xcb_randr_get_screen_resources_current(c, root), nullptr);
    if (!resources)
        return out;
    const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources);
    const int n = xcb_randr_get_screen_resources_current_outputs_length(resources);
    std::vector<std::pair<xcb_randr_get_output_info_cookie_t, xcb_randr_get_output_property_cookie_t>> cookies;
    for (int i = 0; i < n; ++i)
        cookies.emplace_back(xcb_randr_get_output_info(c, outputs[i], resources->config_timestamp),
                             xcb_randr_get_output_property(c, outputs[i], edidAtom, XCB_ATOM_ANY, 0, 256, 0, 0));
    for (auto [infoCookie, edidCookie] : cookies) {
        auto* info = xcb_randr_get_output_info_reply(c, infoCookie, nullptr);
        auto* prop = edidAtom == XCB_ATOM_NONE ? nullptr : xcb_randr_get_output_property_reply(c, edidCookie, nullptr);
        if (info) {
            OutputInfo o;
            o.name = QString::fromUtf8(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info)),
                                       xcb_randr_get_output_info_name_length(info));
            o.crtc = info->crtc;
            if (prop && prop->format == 8) {
                QByteArray bytes(reinterpret_cast<const char*>(xcb_randr_get_output_property_data(prop)),
                                 xcb_randr_get_output_property_data_length(prop));
                if (edid::valid(bytes))
                    o.edid = std::move(bytes);
            }
            out.push_back(std::move(o));
        }
        free(info);
        free(prop);
    }
    free(resources);
    return out;
}

// Output name -> the name of an output it shares a CRTC with.
std::map<QString, QString> mirroredOutputs(const std::vector<OutputInfo>& outputs)
{
    std::map<QString, QString> out;
    std::multimap<xcb_randr_crtc_t, QString> byCrtc;
    for (const OutputInfo& o : outputs)
        if (o.crtc != XCB_NONE)
            byCrtc.emplace(o.crtc, o.name);
    for (auto it = byCrtc.begin(); it != byCrtc.end();) {
        const auto range = byCrtc.equal_range(it->first);
        std::vector<QString> names;
        for (auto r = range.first; r != range.second; ++r)
            names.push_back(r->second);
        if (names.size() > 1) {
            for (std::size_t i = 1; i < names.size(); ++i)
                out[names[i]] = names[0];
            out[names[0]] = names[1];
        }
        it = range.second;
    }
    return out;
}

std::map<QString, QByteArray> outputEdids(const std::vector<OutputInfo>& outputs)
{
    std::map<QString, QByteArray> out;
    for (const OutputInfo& o : outputs)
        if (!o.edid.isEmpty())
            out[o.name] = o.edid;
    return out;
}

} // namespace

namespace edid {

bool valid(const QByteArray& bytes)
{
    static const char header[8] = {0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0};
    return bytes.size() >= 128 && std::equal(header, header + 8, bytes.constData());
}

QString monitorName(const QByteArray& bytes)
{
    if (!valid(bytes))
        return {};
    // Four 18-byte descriptors; a display descriptor starts 00 00 00 tag 00.
    for (int offset : {54, 72, 90, 108}) {
        const auto* d = reinterpret_cast<const unsigned char*>(bytes.constData() + offset);
        if (d[0] != 0 || d[1] != 0 || d[2] != 0 || d[3] != 0xFC)
            continue;
        QByteArray text;
        for (int i = 5; i < 18 && d[i] != 0x0A && d[i] != 0; ++i)
            text.append(d[i] >= 0x20 && d[i] < 0x7F ? char(d[i]) : '?');
        return QString::fromLatin1(text).trimmed();
    }
    return {};
}

QString uuidText(const QByteArray& bytes)
{
    const QByteArray md5 = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    return QUuid::fromRfc4122(md5).toString(QUuid::WithoutBraces).toUpper();
}

} // namespace edid

void nameDisplays(std::vector<ScreenInfo>& screens, const std::map<QString, QByteArray>& edids)
{
    std::map<QByteArray, int> shared;
    for (const ScreenInfo& s : screens)
        if (const auto it = edids.find(s.name); it != edids.end())
            ++shared[it->second];
    for (ScreenInfo& s : screens) {
        const auto it = edids.find(s.name);
        if (it == edids.end()) {
            s.windowSnapKey = QString::number(s.displayID);
            s.localizedName = s.name;
            continue;
        }
        s.windowSnapKey = edid::uuidText(it->second);
        if (shared[it->second] > 1)
            s.windowSnapKey += QLatin1Char('-') + s.name;
        const QString monitor = edid::monitorName(it->second);
        s.localizedName = monitor.isEmpty() ? s.name : monitor;
    }
}

QtScreens::QtScreens(xcb_connection_t* connection, xcb_window_t root)
    : m_c(connection)
    , m_root(root)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    for (QScreen* s : QGuiApplication::screens())
        watch(s);
    QObject::connect(app, &QGuiApplication::screenAdded, &m_context, [this](QScreen* s) {
        watch(s);
        changed();
    });
    QObject::connect(app, &QGuiApplication::screenRemoved, &m_context, [this] { changed(); });
    QObject::connect(app, &QGuiApplication::primaryScreenChanged, &m_context, [this] { changed(); });
}

void QtScreens::watch(QScreen* screen)
{
    QObject::connect(screen, &QScreen::geometryChanged, &m_context, [this] { changed(); });
    QObject::connect(screen, &QScreen::availableGeometryChanged, &m_context, [this] { changed(); });
}

void QtScreens::changed()
{
    m_cache.reset();
    if (m_onChange)
        m_onChange();
}

void QtScreens::setOnChange(std::function<void()> fn) { m_onChange = std::move(fn); }

ScreenSpace QtScreens::space() const
{
    QScreen* primary = QGuiApplication::primaryScreen();
    return {primary ? QRectF(primary->geometry()) : QRectF()};
}

std::vector<ScreenInfo> QtScreens::screens() const
{
    if (m_cache)
        return *m_cache;
    std::vector<ScreenInfo> out;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return out;
    const ScreenSpace space{QRectF(primary->geometry())};
    const std::vector<OutputInfo> outputs = readOutputs(m_c, m_root);
    const auto mirrors = mirroredOutputs(outputs);
    QList<QScreen*> list = QGuiApplication::screens();
    list.removeAll(primary);
    list.prepend(primary);
    for (QScreen* s : list) {
        ScreenInfo info;
        info.name = s->name();
        info.displayID = displayIdForOutputName(info.name);
        info.frame = space.fromQt(QRectF(s->geometry()));
        info.visibleFrame = space.fromQt(QRectF(s->availableGeometry()));
        info.serverBounds = space.serverFromQt(QRectF(s->geometry()));
        info.devicePixelRatio = s->devicePixelRatio();
        const auto m = mirrors.find(info.name);
        if (m != mirrors.end())
            info.mirrorsDisplay = displayIdForOutputName(m->second);
        out.push_back(info);
    }
    nameDisplays(out, outputEdids(outputs));
    m_cache = out;
    return out;
}

} // namespace tarvio
