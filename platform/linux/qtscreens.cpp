#include "platform/linux/qtscreens.h"

#include <QGuiApplication>
#include <QScreen>

#include <xcb/randr.h>

#include <cstdlib>
#include <map>

namespace tarvio {

namespace {

// Output name -> the name of an output it shares a CRTC with.
std::map<QString, QString> mirroredOutputs(xcb_connection_t* c, xcb_window_t root)
{
    std::map<QString, QString> out;
    if (!c)
        return out;
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (!randr || !randr->present)
        return out;
    auto* resources = xcb_randr_get_screen_resources_current_reply(
        c, xcb_randr_get_screen_resources_current(c, root), nullptr);
    if (!resources)
        return out;
    const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources);
    const int n = xcb_randr_get_screen_resources_current_outputs_length(resources);
    std::vector<xcb_randr_get_output_info_cookie_t> cookies;
    for (int i = 0; i < n; ++i)
        cookies.push_back(xcb_randr_get_output_info(c, outputs[i], resources->config_timestamp));
    std::multimap<xcb_randr_crtc_t, QString> byCrtc;
    for (auto cookie : cookies) {
        auto* info = xcb_randr_get_output_info_reply(c, cookie, nullptr);
        if (!info)
            continue;
        if (info->crtc != XCB_NONE) {
            const auto* name = reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info));
            byCrtc.emplace(info->crtc,
                           QString::fromUtf8(name, xcb_randr_get_output_info_name_length(info)));
        }
        free(info);
    }
    free(resources);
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

} // namespace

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
    const auto mirrors = mirroredOutputs(m_c, m_root);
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
    m_cache = out;
    return out;
}

} // namespace tarvio
