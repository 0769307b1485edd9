#include "ui/symbols.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace tarvio {

namespace {
struct Entry {
    const char* name;
    const char* icon;
};

// One row per system symbol name; the build copies each icon named here into
// the resources, so a row is all a new symbol needs.
constexpr Entry kTable[] = {
    {"accessibility", "accessibility_new"},
    {"airpods", "earbuds"},
    {"airpods.chargingcase", "earbuds_battery"},
    {"airpodsmax", "headphones"},
    {"airpodspro", "earbuds_2"},
    {"antenna.radiowaves.left.and.right", "cell_tower"},
    {"app.badge", "notifications_unread"},
    {"arrow.clockwise", "refresh"},
    {"arrow.counterclockwise", "undo"},
    {"arrow.down", "arrow_downward"},
    {"arrow.down.and.line.horizontal.and.arrow.up", "vertical_align_center"},
    {"arrow.down.circle", "arrow_circle_down"},
    {"arrow.down.circle.fill", "arrow_circle_down-fill"},
    {"arrow.down.doc", "download"},
    {"arrow.down.right.and.arrow.up.left", "close_fullscreen"},
    {"arrow.down.to.line", "vertical_align_bottom"},
    {"arrow.left.and.right", "arrow_range"},
    {"arrow.left.arrow.right", "swap_horiz"},
    {"arrow.left.square.fill", "arrow_back-fill"},
    {"arrow.right", "arrow_forward"},
    {"arrow.right.square.fill", "arrow_forward-fill"},
    {"arrow.triangle.2.circlepath", "sync"},
    {"arrow.up", "arrow_upward"},
    {"arrow.up.and.down", "height"},
    {"arrow.up.left", "north_west"},
    {"arrow.up.left.and.arrow.down.right", "open_in_full"},
    {"arrow.up.right", "north_east"},
    {"arrow.uturn.backward", "undo"},
    {"arrow.uturn.forward", "redo"},
    {"backward.end.fill", "skip_previous-fill"},
    {"battery.0percent", "battery_0_bar"},
    {"battery.100percent", "battery_full"},
    {"battery.100percent.bolt", "battery_charging_full"},
    {"battery.25percent", "battery_2_bar"},
    {"battery.50percent", "battery_4_bar"},
    {"battery.75percent", "battery_5_bar"},
    {"batteries", "battery_horiz_075"},
    {"bell", "notifications"},
    {"bell.badge", "notifications_unread"},
    {"bell.badge.fill", "notifications_unread-fill"},
    {"bell.fill", "notifications-fill"},
    {"bell.slash.fill", "notifications_off-fill"},
    {"bold", "format_bold"},
    {"bolt", "bolt"},
    {"bolt.fill", "bolt-fill"},
    {"book.fill", "menu_book-fill"},
    {"bookmark.fill", "bookmark-fill"},
    {"bookmark.square.fill", "bookmarks-fill"},
    {"brain.head.profile", "psychology"},
    {"building.2.fill", "apartment-fill"},
    {"calendar", "calendar_today"},
    {"calendar.badge.checkmark", "event_available"},
    {"calendar.badge.clock", "schedule"},
    {"calendar.badge.exclamationmark", "event_busy"},
    {"camera", "photo_camera"},
    {"camera.fill", "photo_camera-fill"},
    {"camera.filters", "filter_vintage"},
    {"camera.shutter.button", "camera"},
    {"camera.viewfinder", "center_focus_strong"},
    {"capslock", "keyboard_capslock"},
    {"capslock.fill", "keyboard_capslock"},
    {"captions.bubble.fill", "closed_caption-fill"},
    {"car", "directions_car"},
    {"character.bubble.fill", "translate"},
    {"chart.bar", "bar_chart"},
    {"chart.bar.fill", "bar_chart"},
    {"chart.line.uptrend.xyaxis", "trending_up"},
    {"chart.pie", "pie_chart"},
    {"chart.xyaxis.line", "show_chart"},
    {"checklist", "checklist"},
    {"checkmark", "check"},
    {"checkmark.circle", "check_circle"},
    {"checkmark.circle.fill", "check_circle-fill"},
    {"checkmark.shield.fill", "verified_user-fill"},
    {"chevron.down", "keyboard_arrow_down"},
    {"chevron.left", "chevron_left"},
    {"chevron.left.forwardslash.chevron.right", "code"},
    {"chevron.right", "chevron_right"},
    {"chevron.up", "keyboard_arrow_up"},
    {"chevron.up.chevron.down", "unfold_more"},
    {"circle", "radio_button_unchecked"},
    {"circle.lefthalf.filled", "contrast"},
    {"clock", "schedule"},
    {"clock.arrow.circlepath", "history"},
    {"clock.badge.checkmark", "schedule"},
    {"clock.fill", "schedule-fill"},
    {"cloud.bolt.rain.fill", "thunderstorm-fill"},
    {"cloud.fill", "cloud-fill"},
    {"cloud.fog.fill", "foggy-fill"},
    {"cloud.rain.fill", "rainy-fill"},
    {"cloud.snow.fill", "weather_snowy-fill"},
    {"cloud.sun.fill", "partly_cloudy_day-fill"},
    {"command", "keyboard_command_key"},
    {"cpu", "memory"},
    {"cup.and.saucer", "coffee"},
    {"cup.and.saucer.fill", "coffee-fill"},
    {"cursorarrow", "arrow_selector_tool"},
    {"cursorarrow.click.2", "ads_click"},
    {"cursorarrow.motionlines", "arrow_selector_tool"},
    {"cursorarrow.rays", "touch_app"},
    {"desktopcomputer", "desktop_windows"},
    {"display", "desktop_windows"},
    {"display.2", "monitor"},
    {"doc.on.clipboard", "content_paste"},
    {"doc.on.clipboard.fill", "content_paste-fill"},
    {"doc.on.doc", "content_copy"},
    {"doc.on.doc.fill", "content_copy-fill"},
    {"dock.rectangle", "dock_to_bottom"},
    {"drop", "water_drop"},
    {"drop.fill", "water_drop-fill"},
    {"ellipsis", "more_horiz"},
    {"equal.square", "equal"},
    {"exclamationmark.circle", "error"},
    {"exclamationmark.circle.fill", "error-fill"},
    {"exclamationmark.triangle.fill", "warning-fill"},
    {"externaldrive.fill", "hard_drive-fill"},
    {"externaldrive.fill.badge.plus", "hard_drive-fill"},
    {"eye", "visibility"},
    {"eye.fill", "visibility-fill"},
    {"eye.slash", "visibility_off"},
    {"eye.slash.fill", "visibility_off-fill"},
    {"eyedropper", "colorize"},
    {"eyedropper.halffull", "colorize"},
    {"face.smiling", "mood"},
    {"face.smiling.fill", "mood-fill"},
    {"faceid", "face"},
    {"fan", "mode_fan"},
    {"figure.stand", "accessibility"},
    {"figure.walk", "directions_walk"},
    {"flag", "flag"},
    {"flame.fill", "local_fire_department-fill"},
    {"folder", "folder"},
    {"fork.knife", "restaurant"},
    {"forward.end.fill", "skip_next-fill"},
    {"function", "function"},
    {"gauge.with.dots.needle.33percent", "speed"},
    {"gauge.with.dots.needle.67percent", "speed"},
    {"gearshape", "settings"},
    {"gearshape.fill", "settings-fill"},
    {"globe", "language"},
    {"gobackward.15", "replay_10"},
    {"goforward.15", "forward_10"},
    {"hand.draw", "gesture"},
    {"hand.draw.fill", "draw-fill"},
    {"hand.point.up.left.fill", "pan_tool_alt-fill"},
    {"hand.raised", "front_hand"},
    {"hand.raised.fill", "front_hand-fill"},
    {"hand.tap", "touch_app"},
    {"hand.tap.fill", "touch_app-fill"},
    {"hand.wave.fill", "waving_hand-fill"},
    {"hare.fill", "cruelty_free-fill"},
    {"headphones", "headphones"},
    {"heart", "favorite"},
    {"house", "home"},
    {"house.fill", "home-fill"},
    {"infinity", "all_inclusive"},
    {"info.circle", "info"},
    {"info.circle.fill", "info-fill"},
    {"internaldrive", "hard_drive"},
    {"ipad", "tablet_mac"},
    {"iphone.gen3", "mobile"},
    {"italic", "format_italic"},
    {"key.fill", "key-fill"},
    {"keyboard", "keyboard"},
    {"ladybug.fill", "bug_report-fill"},
    {"leaf", "eco"},
    {"leaf.fill", "eco-fill"},
    {"lightbulb", "lightbulb"},
    {"link", "link"},
    {"list.bullet", "format_list_bulleted"},
    {"list.bullet.rectangle", "list_alt"},
    {"list.clipboard", "assignment"},
    {"list.clipboard.fill", "assignment-fill"},
    {"location.fill", "near_me-fill"},
    {"lock.display", "lock_person"},
    {"lock.fill", "lock-fill"},
    {"lock.open.fill", "lock_open-fill"},
    {"lock.slash", "no_encryption"},
    {"macwindow", "web_asset"},
    {"magnifyingglass", "search"},
    {"map.fill", "map-fill"},
    {"mappin.and.ellipse", "location_on"},
    {"memorychip", "memory"},
    {"menubar.dock.rectangle.badge.record", "screen_record"},
    {"menubar.rectangle", "web_asset"},
    {"message.fill", "chat_bubble-fill"},
    {"mic.badge.xmark", "mic_off"},
    {"mic.fill", "mic-fill"},
    {"mic.slash.fill", "mic_off-fill"},
    {"minus", "remove"},
    {"minus.circle", "do_not_disturb_on"},
    {"minus.circle.fill", "do_not_disturb_on-fill"},
    {"moon.zzz.fill", "bedtime-fill"},
    {"music.note", "music_note"},
    {"music.note.list", "queue_music"},
    {"network", "lan"},
    {"note.text", "sticky_note_2"},
    {"paintbrush.fill", "brush-fill"},
    {"paintpalette.fill", "palette-fill"},
    {"pause.circle", "pause_circle"},
    {"pause.fill", "pause-fill"},
    {"pawprint.fill", "pets-fill"},
    {"pencil", "edit"},
    {"percent", "percent"},
    {"phone.down.fill", "call_end-fill"},
    {"phone.fill", "call-fill"},
    {"photo", "image"},
    {"photo.fill", "image-fill"},
    {"photo.on.rectangle", "photo_library"},
    {"photo.on.rectangle.angled", "photo_library"},
    {"pin", "keep"},
    {"pin.fill", "keep-fill"},
    {"pin.slash.fill", "keep_off-fill"},
    {"play.fill", "play_arrow-fill"},
    {"play.rectangle", "smart_display"},
    {"play.rectangle.fill", "smart_display-fill"},
    {"plus", "add"},
    {"plus.circle", "add_circle"},
    {"plus.circle.fill", "add_circle-fill"},
    {"plus.forwardslash.minus", "calculate"},
    {"power", "power_settings_new"},
    {"powerplug", "power"},
    {"questionmark.circle.fill", "help-fill"},
    {"quote.bubble.fill", "format_quote-fill"},
    {"record.circle", "radio_button_checked"},
    {"record.circle.fill", "radio_button_checked-fill"},
    {"rectangle.3.group", "view_week"},
    {"rectangle.3.group.fill", "view_week-fill"},
    {"rectangle.compress.vertical", "compress"},
    {"rectangle.dashed", "select"},
    {"rectangle.expand.vertical", "expand"},
    {"rectangle.fill", "rectangle-fill"},
    {"rectangle.inset.filled", "fullscreen"},
    {"rectangle.lefthalf.filled", "side_navigation"},
    {"rectangle.lefthalf.inset.filled", "left_panel_open"},
    {"rectangle.on.rectangle", "filter_none"},
    {"rectangle.on.rectangle.slash.fill", "cancel_presentation-fill"},
    {"rectangle.righthalf.filled", "right_panel_close"},
    {"rectangle.righthalf.inset.filled", "right_panel_open"},
    {"rectangle.split.2x1", "splitscreen_right"},
    {"rectangle.split.2x1.fill", "splitscreen_right-fill"},
    {"rectangle.split.2x2.fill", "grid_view-fill"},
    {"rectangle.split.3x1", "view_column"},
    {"rectangle.split.3x1.fill", "view_column-fill"},
    {"rectangle.stack.fill", "stacks-fill"},
    {"rectangle.topthird.inset.filled", "top_panel_open"},
    {"repeat", "repeat"},
    {"shazam.logo.fill", "music_cast"},
    {"shippingbox", "package_2"},
    {"shippingbox.circle.fill", "deployed_code-fill"},
    {"shippingbox.fill", "package_2-fill"},
    {"slider.horizontal.3", "tune"},
    {"soccerball", "sports_soccer"},
    {"sparkle", "star_shine"},
    {"sparkles", "stars_2"},
    {"sparkles.rectangle.stack.fill", "auto_awesome_motion-fill"},
    {"speaker.slash.fill", "volume_off-fill"},
    {"speaker.wave.2", "volume_up"},
    {"speaker.wave.2.fill", "volume_up-fill"},
    {"speaker.wave.3.fill", "volume_up-fill"},
    {"speedometer", "speed"},
    {"square.and.arrow.down", "download"},
    {"square.and.arrow.up", "ios_share"},
    {"square.and.pencil", "edit_square"},
    {"square.dashed", "select"},
    {"square.grid.2x2", "grid_view"},
    {"square.grid.2x2.fill", "grid_view-fill"},
    {"square.on.square", "library_add"},
    {"square.on.square.dashed", "select_all"},
    {"square.split.2x1", "splitscreen_left"},
    {"square.stack.3d.up.fill", "stacks-fill"},
    {"square.stack.fill", "layers-fill"},
    {"stethoscope", "stethoscope"},
    {"stop.circle.fill", "stop_circle-fill"},
    {"stop.fill", "stop-fill"},
    {"stopwatch", "timer"},
    {"stopwatch.fill", "timer-fill"},
    {"sun.max", "light_mode"},
    {"sun.max.fill", "light_mode-fill"},
    {"switch.2", "toggle_on"},
    {"terminal", "terminal"},
    {"terminal.fill", "terminal"},
    {"text.alignleft", "format_align_left"},
    {"text.bubble", "chat"},
    {"text.quote", "format_quote"},
    {"text.viewfinder", "document_scanner"},
    {"textformat", "text_fields"},
    {"textformat.abc", "abc"},
    {"textformat.size", "format_size"},
    {"textformat.size.larger", "text_increase"},
    {"textformat.size.smaller", "text_decrease"},
    {"thermometer.medium", "thermostat"},
    {"timer", "timer"},
    {"touchid", "fingerprint"},
    {"trash", "delete"},
    {"tray.and.arrow.down", "move_to_inbox"},
    {"tray.and.arrow.down.fill", "move_to_inbox-fill"},
    {"tray.full.fill", "inbox-fill"},
    {"underline", "format_underlined"},
    {"video", "videocam"},
    {"video.badge.ellipsis", "video_settings"},
    {"video.fill", "videocam-fill"},
    {"video.slash.fill", "videocam_off-fill"},
    {"viewfinder", "crop_free"},
    {"wand.and.stars", "wand_stars"},
    {"waveform", "graphic_eq"},
    {"waveform.path", "graphic_eq"},
    {"waveform.path.ecg", "monitor_heart"},
    {"web.camera.fill", "videocam-fill"},
    {"xmark", "close"},
    {"xmark.circle.fill", "cancel-fill"},
};

const QHash<QString, QString>& table()
{
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> m;
        for (const Entry& e : kTable)
            m.insert(QString::fromLatin1(e.name), QString::fromLatin1(e.icon));
        return m;
    }();
    return map;
}
} // namespace

namespace symbols {
QString iconFor(const QString& name) { return table().value(name); }

QStringList names()
{
    QStringList out = table().keys();
    out.sort();
    return out;
}

QString resourcePath(const QString& icon) { return QStringLiteral(":/tarvio/symbols/") + icon + QStringLiteral(".svg"); }
} // namespace symbols

SymbolImageProvider::SymbolImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage SymbolImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QUrl url(QStringLiteral("x:/") + id);
    const QString name = url.path().mid(1);
    const QColor color(QUrlQuery(url).queryItemValue(QStringLiteral("color"), QUrl::FullyDecoded));
    const QSize target = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(24, 24);
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size)
        *size = target;
    const QString icon = symbols::iconFor(name);
    if (icon.isEmpty())
        return image;
    QSvgRenderer renderer(symbols::resourcePath(icon));
    if (!renderer.isValid())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(target)));
    // The icons are one-colour shapes: keep their coverage, take our colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color.isValid() ? color : QColor(Qt::white));
    return image;
}

QString SymbolTable::source(const QString& name, const QColor& color) const
{
    return QStringLiteral("image://tarviosymbol/") + name + QStringLiteral("?color=") +
           QString::fromLatin1(QUrl::toPercentEncoding(color.name(QColor::HexArgb)));
}

} // namespace tarvio
