#include "settings/pages/featureswitches.h"

#include "ui/symbols.h"

namespace tarvio {

namespace {

using Kind = FeatureSwitch::Kind;

SettingsFlag flagOf(bool TarvioSettings::*field) { return {field, nullptr}; }
SettingsFlag flagOf(bool ExtraPreferences::*field) { return {nullptr, field}; }

FeatureSwitch noSwitch() { return {}; }
template <typename F>
FeatureSwitch flag(F field)
{
    return {Kind::flag, flagOf(field), IslandTab::home, HomeWidget::media};
}
FeatureSwitch tab(IslandTab t) { return {Kind::tab, std::nullopt, t, HomeWidget::media}; }
FeatureSwitch card(HomeWidget w) { return {Kind::card, std::nullopt, IslandTab::home, w}; }
template <typename F>
FeatureSwitch tabAndFlag(IslandTab t, F field)
{
    return {Kind::tabAndFlag, flagOf(field), t, HomeWidget::media};
}
FeatureSwitch cardTabAndFlag(HomeWidget w, IslandTab t) { return {Kind::cardTabAndFlag, std::nullopt, t, w}; }
template <typename F>
FeatureSwitch cardTabAndFlag(HomeWidget w, IslandTab t, F field)
{
    return {Kind::cardTabAndFlag, flagOf(field), t, w};
}
FeatureSwitch pointerEffects() { return {Kind::pointerEffects, std::nullopt, IslandTab::home, HomeWidget::media}; }

struct Row {
    const char* id;
    QString symbol;
    const char* configurationPage;
    const char* detail;
    FeatureSwitch toggle;
};

QList<FeatureCard> makeCatalog()
{
    const Row rows[] = {
        {"Knock", TARVIO_SYMBOL("hand.tap"), "Knock", "Trigger actions with single, double or triple modifier taps.", flag(&ExtraPreferences::knockEnabled)},
        {"Activity", TARVIO_SYMBOL("chart.pie"), "Activity", "Follow typing, movement, focus and foreground app time.", tabAndFlag(IslandTab::activity, &ExtraPreferences::activityEnabled)},
        {"Pointer", TARVIO_SYMBOL("cursorarrow.rays"), "Pointer", "Highlight the pointer with a halo, trail or spotlight.", pointerEffects()},
        {"Desktop pet", TARVIO_SYMBOL("pawprint.fill"), "Desktop pet", "A walking companion at the bottom of your desktop.", flag(&ExtraPreferences::desktopPet)},
        {"Terminal", TARVIO_SYMBOL("terminal"), "Terminal", "Run a real shell inside the island.", tab(IslandTab::terminal)},
        {"AI usage", TARVIO_SYMBOL("chart.bar"), "AI usage", "See reported tokens and Codex account limits.", tab(IslandTab::usage)},
        {"Connections", TARVIO_SYMBOL("headphones"), "Connections", "Catch audio device connections and accessory charge alerts.", flag(&ExtraPreferences::connectionAlerts)},
        {"Stocks", TARVIO_SYMBOL("chart.xyaxis.line"), "Stocks", "Follow market quotes and price crossing alerts.", tab(IslandTab::stocks)},
        {"AI assistant", TARVIO_SYMBOL("sparkles"), "AI connection", "Use the configured AI provider in the island.", cardTabAndFlag(HomeWidget::assistant, IslandTab::assistant)},
        {"Calendar", TARVIO_SYMBOL("calendar"), "Calendar", "See upcoming events on the home panel.", card(HomeWidget::calendar)},
        {"Caffeine", TARVIO_SYMBOL("cup.and.saucer.fill"), "Caffeine", "Keep your Mac awake while you work.", noSwitch()},
        {"Trackpad ticks", TARVIO_SYMBOL("hand.tap.fill"), "Timer", "Feel timer increments with supported trackpad haptics.", noSwitch()},
        {"File shelf", TARVIO_SYMBOL("tray.full.fill"), "Capture & files", "Keep files close and move them between apps.", cardTabAndFlag(HomeWidget::shelf, IslandTab::shelf)},
        {"Quick notes", TARVIO_SYMBOL("note.text"), "Files & notes", "Write and reopen notes from the island.", cardTabAndFlag(HomeWidget::notes, IslandTab::notes)},
        {"Calculator and tools", TARVIO_SYMBOL("plus.forwardslash.minus"), "Quick tools", "Open the calculator, stopwatch and quick tools.", cardTabAndFlag(HomeWidget::tools, IslandTab::tools)},
        {"Timer and Pomodoro", TARVIO_SYMBOL("timer"), "Timer", "Run a timer, stopwatch and Pomodoro sessions.", cardTabAndFlag(HomeWidget::focus, IslandTab::focus)},
        {"Camera mirror", TARVIO_SYMBOL("video.fill"), "Home", "Open a live camera preview from the home panel.", card(HomeWidget::camera)},
        {"Screen capture", TARVIO_SYMBOL("camera.viewfinder"), "Capture & files", "Use the macOS capture toolbar and keep files on the shelf.", noSwitch()},
        {"Song recognition", TARVIO_SYMBOL("waveform"), "Now playing", "Identify ambient music through your microphone with Shazam.", noSwitch()},
        {"Keyboard cleaning", TARVIO_SYMBOL("keyboard"), "Permissions", "Temporarily block typing while you clean the keyboard.", noSwitch()},
        {"Lock screen", TARVIO_SYMBOL("lock.fill"), "Lock Screen & Privacy", "Lock macOS with the supported system shortcut.", noSwitch()},
        {"Color picker", TARVIO_SYMBOL("eyedropper"), "Quick tools", "Sample a color and copy its value from the island.", noSwitch()},
        {"Battery status", TARVIO_SYMBOL("battery.75percent"), "Battery", "Keep battery level and charging status nearby.", card(HomeWidget::battery)},
        {"Low battery alerts", TARVIO_SYMBOL("battery.25percent"), "Battery", "Choose when Tarvio warns that your battery is low.", flag(&TarvioSettings::batteryAlerts)},
        {"Power connection alerts", TARVIO_SYMBOL("bolt.fill"), "Battery", "Show when power is connected or disconnected.", flag(&TarvioSettings::chargingAlerts)},
        {"Screen glow", TARVIO_SYMBOL("rectangle.inset.filled"), "Battery", "Pulse the screen edges when power connects, or with battery alerts.", flag(&TarvioSettings::batteryScreenGlow)},
        {"Full charge alerts", TARVIO_SYMBOL("battery.100percent"), "Battery", "Get an alert when your Mac reaches the selected charge level.", flag(&TarvioSettings::fullChargeAlerts)},
        {"Download alerts", TARVIO_SYMBOL("arrow.down.circle.fill"), "Notifications", "Show a notification when a download finishes.", flag(&TarvioSettings::downloadAlerts)},
        {"Disk image installer", TARVIO_SYMBOL("externaldrive.fill.badge.plus"), "Capture & files", "Offer to install supported apps from mounted disk images.", flag(&TarvioSettings::diskInstallAlerts)},
        {"Keep Awake alerts", TARVIO_SYMBOL("cup.and.saucer.fill"), "Notifications", "Choose whether Keep Awake shows an island alert.", flag(&TarvioSettings::caffeineAlerts)},
        {"Media detection", TARVIO_SYMBOL("music.note.list"), "Now playing", "Read the active Now Playing session provided by macOS.", flag(&TarvioSettings::mediaDetection)},
        {"Show artwork", TARVIO_SYMBOL("square.stack.fill"), "Now playing", "Show artwork supplied by the playing app.", flag(&TarvioSettings::showArtwork)},
        {"Ambient artwork", TARVIO_SYMBOL("photo.on.rectangle.angled"), "Now playing", "Use album artwork as a soft player background.", flag(&TarvioSettings::ambientArtwork)},
        {"Synced lyrics", TARVIO_SYMBOL("quote.bubble.fill"), "Now playing", "Show synchronized lyrics when a source is available.", flag(&TarvioSettings::syncedLyrics)},
        {"Long-form media controls", TARVIO_SYMBOL("rectangle.expand.vertical"), "Now playing", "Keep expanded transport controls available for long media.", flag(&TarvioSettings::longMediaControls)},
        {"Media preview on hover", TARVIO_SYMBOL("rectangle.on.rectangle"), "Now playing", "Preview the current track when you hover over the island.", flag(&TarvioSettings::mediaPreviewOnHover)},
        {"Hide paused media", TARVIO_SYMBOL("pause.fill"), "Now playing", "Hide the player after playback has been paused.", flag(&TarvioSettings::hidePausedMedia)},
        {"Live media activity", TARVIO_SYMBOL("waveform.path"), "Now playing", "Keep active media and timer previews available when collapsed.", flag(&TarvioSettings::mediaActivity)},
        {"Open on hover", TARVIO_SYMBOL("cursorarrow"), "Behavior", "Expand the island when the pointer rests on it.", flag(&TarvioSettings::openOnHover)},
        {"Reveal on hover in full screen", TARVIO_SYMBOL("arrow.up.left.and.arrow.down.right"), "Behavior", "Let the island appear over full-screen apps when requested.", flag(&TarvioSettings::revealInFullscreen)},
        {"Weather", TARVIO_SYMBOL("cloud.sun.fill"), "Weather", "Show local conditions on the home panel.", card(HomeWidget::weather)},
        {"Now playing", TARVIO_SYMBOL("music.note"), "Now playing", "Control audio and video from the system media player.", cardTabAndFlag(HomeWidget::media, IslandTab::music, &TarvioSettings::mediaDetection)},
        {"Clipboard history", TARVIO_SYMBOL("doc.on.clipboard.fill"), "Clipboard", "Search and pin copied text on this Mac.", cardTabAndFlag(HomeWidget::clipboard, IslandTab::clipboard, &TarvioSettings::clipboardEnabled)},
        {"Quick settings", TARVIO_SYMBOL("slider.horizontal.3"), "Notifications", "Adjust supported system controls from the island.", tab(IslandTab::quickSettings)},
        {"Quick Search", TARVIO_SYMBOL("magnifyingglass"), "Quick Search", "Search the web with built-in or custom engines.", tab(IslandTab::quickSearch)},
        {"To-do", TARVIO_SYMBOL("checkmark.circle"), "Tabs", "Add and complete tasks that stay on this Mac.", tab(IslandTab::todos)},
        {"Emoji", TARVIO_SYMBOL("face.smiling"), "Tabs", "Search emoji and insert them into your app.", tab(IslandTab::emoji)},
        {"Translate", TARVIO_SYMBOL("character.bubble.fill"), "Tabs", "Paste text and translate it into your language.", tab(IslandTab::translate)},
        {"Launcher", TARVIO_SYMBOL("square.grid.2x2.fill"), "Tabs", "Pin your apps and open them with one tap.", tab(IslandTab::launcher)},
        {"Apple Shortcuts", TARVIO_SYMBOL("square.stack.3d.up.fill"), "Tabs", "Run your Apple Shortcuts from the island.", tab(IslandTab::appleShortcuts)},
        {"Parlo", TARVIO_SYMBOL("text.alignleft"), "Parlo", "Read your script in a floating teleprompter.", tab(IslandTab::parlo)},
        {"System monitor", TARVIO_SYMBOL("waveform.path.ecg"), "Home", "See system usage and device status on Home.", card(HomeWidget::system)},
        {"Stopwatch", TARVIO_SYMBOL("stopwatch.fill"), "Timer", "Keep a stopwatch available on the home panel.", card(HomeWidget::stopwatch)},
        {"Volume HUD", TARVIO_SYMBOL("speaker.wave.2.fill"), "Notifications", "Show a compact island control when system volume changes.", flag(&TarvioSettings::showVolumeHUD)},
        {"Brightness HUD", TARVIO_SYMBOL("sun.max.fill"), "Notifications", "Show a compact island control when screen brightness changes.", flag(&TarvioSettings::showBrightnessHUD)},
        {"Camera-use alerts", TARVIO_SYMBOL("video.badge.ellipsis"), "Lock Screen & Privacy", "See when macOS reports that an app has started using a camera.", flag(&TarvioSettings::cameraAlerts)},
        {"Desktop change alerts", TARVIO_SYMBOL("rectangle.3.group.fill"), "Windows & spaces", "Show a compact island when you switch Spaces or full-screen apps.", flag(&TarvioSettings::spaceChangeAlerts)},
        {"Packages", TARVIO_SYMBOL("shippingbox.fill"), "Capture & files", "Browse and install supported macOS packages.", tab(IslandTab::packages)},
    };
    QList<FeatureCard> cards;
    for (const Row& r : rows)
        cards.append({{QString::fromUtf8(r.id), r.symbol, QStringLiteral("gray"), QString(), QString::fromUtf8(r.detail),
                       QString::fromUtf8(r.configurationPage)},
                      r.toggle});
    return cards;
}

bool hidden(const TarvioSettings& s, IslandTab t) { return s.hiddenTabs.contains(rawValue(t)); }

} // namespace

bool tabShown(const TarvioSettings& settings, IslandTab tab)
{
    if (!hidden(settings, tab))
        return true;
    if (tab != IslandTab::home)
        return false;
    for (IslandTab other : allIslandTabs())
        if (other != IslandTab::home && other != IslandTab::settings && !hidden(settings, other))
            return false;
    return true;
}

bool homeWidgetOn(const TarvioSettings& settings, HomeWidget widget)
{
    return settings.homeWidgetOrder.contains(rawValue(widget));
}

bool pointerEffectsOn(const TarvioSettings& settings)
{
    const ExtraPreferences& e = settings.extra;
    return e.pointerHalo || e.pointerRipple || e.pointerSpotlight || e.pointerTrail != QLatin1String("Off");
}

void setPointerEffects(TarvioSettings& settings, bool on)
{
    ExtraPreferences& e = settings.extra;
    if (on) {
        e.pointerHalo = true;
        return;
    }
    e.pointerRipple = false;
    e.pointerHalo = false;
    e.pointerSpotlight = false;
    e.pointerTrail = QStringLiteral("Off");
}

bool FeatureSwitch::read(const TarvioSettings& s) const
{
    switch (kind) {
    case Kind::none:
        return false;
    case Kind::flag:
        return flag->read(s);
    case Kind::tab:
        return tabShown(s, tab);
    case Kind::card:
        return homeWidgetOn(s, card);
    case Kind::tabAndFlag:
        return flag->read(s) && !hidden(s, tab);
    case Kind::cardTabAndFlag:
        if (hidden(s, tab) || !homeWidgetOn(s, card))
            return false;
        return flag ? flag->read(s) : true;
    case Kind::pointerEffects:
        return pointerEffectsOn(s);
    }
    return false;
}

void FeatureSwitch::write(bool on, FeatureSwitchBindings& bindings) const
{
    switch (kind) {
    case Kind::none:
        return;
    case Kind::flag:
        bindings.setFlag(*flag, on);
        return;
    case Kind::tab:
        bindings.setTab(tab, on);
        return;
    case Kind::card:
        bindings.setHomeWidget(card, on);
        return;
    case Kind::tabAndFlag:
        bindings.setCombinedTab(tab, *flag, on);
        return;
    case Kind::cardTabAndFlag:
        bindings.setCombinedFeature(card, tab, flag, on);
        return;
    case Kind::pointerEffects:
        bindings.updateSettings([on](TarvioSettings& s) { setPointerEffects(s, on); });
        return;
    }
}

const QList<FeatureCard>& featureCatalog()
{
    static const QList<FeatureCard> catalog = makeCatalog();
    return catalog;
}

const FeatureCard* findFeatureCard(const QString& id)
{
    for (const FeatureCard& c : featureCatalog())
        if (c.page.id == id)
            return &c;
    return nullptr;
}

FeatureSwitch featureToggleBinding(const QString& cardId)
{
    const FeatureCard* c = findFeatureCard(cardId);
    return c ? c->toggle : FeatureSwitch();
}

int disabledFeatureCount(const TarvioSettings& settings)
{
    int off = 0;
    for (const FeatureCard& c : featureCatalog())
        if (c.toggle.exists() && !c.toggle.read(settings))
            ++off;
    return off;
}

} // namespace tarvio
