#include "settings/pages/settingssearch.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <vector>

namespace tarvio {

namespace {

QList<SettingsSearchEntry> makeEntries()
{
    return {
        {"Window Snap", "Windows & spaces", {"arrange windows", "halves", "corners", "thirds", "quarters"}},
        {"Updates", "About", {"automatic", "version", "update server"}},
        {"Incoming calls", "Calls & messages", {"answer", "decline", "facetime"}},
        {"Meeting activity", "Calls & messages", {"zoom", "teams", "slack", "discord", "call"}},
        {"Settings guide", "Features", {"tour", "tutorial"}},
        {"Modifier taps", "Knock", {"double tap", "triple tap", "control"}},
        {"Daily activity", "Activity", {"typing", "movement", "focus", "screen time"}},
        {"Pointer effects", "Pointer", {"halo", "trail", "ripple", "spotlight"}},
        {"Desktop companion", "Desktop pet", {"character", "walking", "pet"}},
        {"Font size", "Terminal", {"shell", "theme", "console"}},
        {"Daily token budget", "AI usage", {"tokens", "cost", "usage"}},
        {"Device connections", "Connections", {"headphones", "audio", "full charge"}},
        {"Watchlist", "Stocks", {"ticker", "price alerts", "market"}},
        {"Launch at login", "General", {"startup", "open on boot"}},
        {"Time format", "General", {"12 hour", "24 hour", "clock"}},
        {"Show in Dock", "Behavior", {"dock icon", "visibility"}},
        {"Greeting at startup", "General", {"welcome"}},
        {"Menu bar items", "General", {"status items", "status icons", "status bar"}},
        {"Restart if unresponsive", "General", {"recovery", "watchdog", "hang"}},
        {"Emergency quit shortcut", "General", {"recovery", "hotkey", "escape"}},
        {"Open on hover", "Behavior", {"cursor", "mouse"}},
        {"Top-edge hover to open", "Behavior", {"edge", "notch"}},
        {"Hover delay", "Behavior", {"hover", "dwell"}},
        {"Close when cursor leaves", "Behavior", {"close on exit"}},
        {"Close delay", "Behavior", {"dismiss delay"}},
        {"Idle timeout", "Behavior", {"never", "pointer", "collapse"}},
        {"Quick actions", "General", {"command palette", "keyboard shortcut"}},
        {"Settings", "General", {"shortcut", "hotkey"}},
        {"Show on", "Displays", {"display", "monitor"}},
        {"Hide in full screen", "Behavior", {"fullscreen"}},
        {"Reveal on hover in full screen", "Behavior", {"fullscreen hover"}},
        {"Island shape", "Appearance", {"floating pill", "notch"}},
        {"Liquid Touch", "Appearance", {"glass", "transparency", "material"}},
        {"Clock on closed pill", "Appearance", {"time", "date"}},
        {"Custom fill", "Appearance", {"color", "gradient", "opacity"}},
        {"Require Double-Click", "Behavior", {"double click", "mouse"}},
        {"Reduce motion", "Appearance", {"animation"}},
        {"Font", "Appearance", {"typography"}},
        {"Text size", "Appearance", {"font size"}},
        {"Default tab", "Behavior", {"open tab"}},
        {"Panel width", "Appearance", {"window width"}},
        {"Panel height", "Appearance", {"window height"}},
        {"Panel sizing", "Appearance", {"dynamic", "static", "content height"}},
        {"Idle pill scale", "Appearance", {"notch", "compact", "size"}},
        {"Vertical offset", "Appearance", {"notch", "height", "position"}},
        {"Maximum height", "Appearance", {"dynamic height", "panel"}},
        {"Accent color", "Appearance", {"colour", "theme"}},
        {"Columns", "Home", {"grid"}},
        {"Card width", "Home", {"widget width"}},
        {"Card height", "Home", {"widget height"}},
        {"Home widgets", "Home", {"media", "weather", "calendar", "camera", "battery", "volume", "focus"}},
        {"Weather city", "Home", {"location", "forecast", "town", "weather"}},
        {"Temperature unit", "Home", {"celsius", "fahrenheit", "weather"}},
        {"Media", "Tabs", {"music", "now playing"}},
        {"Focus", "Tabs", {"timer", "pomodoro"}},
        {"Clipboard", "Tabs", {"history"}},
        {"Shelf", "Tabs", {"files"}},
        {"Notes", "Tabs", {"quick notes"}},
        {"AI", "Tabs", {"assistant"}},
        {"Calculator", "Tabs", {"tools"}},
        {"Quick settings", "Tabs", {"system controls"}},
        {"Quick Search", "Quick Search", {"web search", "search engine", "url template"}},
        {"Parlo", "Parlo", {"teleprompter", "script", "scroll speed"}},
        {"Calendar access", "Calendar", {"events", "source"}},
        {"Calendar alerts", "Calendar", {"meeting", "preview", "fullscreen"}},
        {"Brightness", "Displays", {"monitor", "display"}},
        {"Packages", "Tabs", {"installer"}},
        {"Alert duration", "Notifications", {"notification time", "banner duration"}},
        {"Alert sounds", "Notifications", {"timer sound", "notification sound", "alarm", "custom sound"}},
        {"Volume in island", "Notifications", {"volume hud", "sound overlay"}},
        {"Volume preview", "Notifications", {"sound test"}},
        {"Low battery alerts", "Notifications", {"battery warning"}},
        {"Power connection alerts", "Notifications", {"charger", "charging"}},
        {"Camera use alerts", "Notifications", {"camera guard", "webcam"}},
        {"Caps Lock HUD", "Notifications", {"keyboard", "uppercase"}},
        {"Space change alerts", "Windows & spaces", {"desktop switch", "spaces", "fullscreen app"}},
        {"Face Unlock", "Lock Screen & Privacy", {"face id", "webcam unlock", "unlock with face"}},
        {"Camera Guard", "Lock Screen & Privacy", {"camera in use", "privacy indicator", "someone watching"}},
        {"Touch ID", "Lock Screen & Privacy", {"biometric authentication", "fingerprint"}},
        {"Lock screen", "Lock Screen & Privacy", {"lock mac", "screen lock"}},
        {"Unlock island", "Lock Screen & Privacy", {"unlock alert", "lock screen notification"}},
        {"Lock sound", "Lock Screen & Privacy", {"lock alert", "sound"}},
        {"Unlock sound", "Lock Screen & Privacy", {"unlock alert", "sound"}},
        {"Keyboard shortcuts", "Keyboard shortcuts", {"hotkey", "key bindings", "command key"}},
        {"Screenshot", "Capture & files", {"screen capture", "mac screenshot"}},
        {"Screen recording", "Capture & files", {"video capture"}},
        {"File shelf", "Capture & files", {"shelf", "files"}},
        {"Download complete", "Capture & files", {"download notification"}},
        {"App install from disk image", "Capture & files", {"dmg", "installer"}},
        {"Automatic detection", "Now playing", {"media detection", "music", "video"}},
        {"Show artwork", "Now playing", {"album cover", "thumbnail"}},
        {"Ambient artwork", "Now playing", {"background"}},
        {"Synced lyrics", "Now playing", {"lyrics"}},
        {"Now playing on the island", "Now playing", {"mini player", "live activity"}},
        {"Preview on hover", "Now playing", {"player preview"}},
        {"Hide when paused", "Now playing", {"pause"}},
        {"Long-form controls", "Now playing", {"podcast", "skip 15 seconds"}},
        {"Music around you", "Now playing", {"shazam", "identify song", "recognition", "acrcloud"}},
        {"ACRCloud project host", "Now playing", {"recognition host", "music recognition"}},
        {"Access key", "Now playing", {"acrcloud key"}},
        {"Access secret", "Now playing", {"acrcloud secret"}},
        {"Focus timer", "Timer", {"pomodoro", "countdown"}},
        {"Play a sound when finished", "Timer", {"timer sound", "alarm"}},
        {"Duration", "Timer", {"default timer", "minutes"}},
        {"Quick start", "Timer", {"one minute", "five minutes", "start timer"}},
        {"Focus", "Timer", {"work interval", "pomodoro work"}},
        {"Break", "Timer", {"short break", "pomodoro break"}},
        {"Long break", "Timer", {"rest interval"}},
        {"Long break every", "Timer", {"session interval"}},
        {"Pomodoro statistics", "Timer", {"streak", "sessions", "focus history"}},
        {"Record clipboard history", "Clipboard", {"clipboard enabled"}},
        {"History limit", "Clipboard", {"clipboard size"}},
        {"Clear unpinned clips", "Clipboard", {"delete clipboard"}},
        {"Quick notes", "Files & notes", {"notes"}},
        {"Calculator", "Quick tools", {"arithmetic"}},
        {"AI connection", "AI connection", {"provider", "api key", "model", "endpoint", "base url"}},
        {"Caffeine", "Caffeine", {"keep awake", "prevent sleep", "display sleep"}},
        {"Low battery threshold", "Battery", {"battery percent"}},
        {"Full charge alert", "Battery", {"100 percent", "fully charged"}},
        {"Ready to unplug at", "Battery", {"charge limit", "unplug threshold"}},
        {"Screen glow", "Battery", {"charging", "charger", "green", "screen edges"}},
        {"Language", "Language", {"interface language", "locale", "translation"}},
        {"Permission guide", "Permissions", {"access"}},
        {"Check permissions", "Permissions", {"refresh", "retry", "status"}},
        {"Accessibility", "Permissions", {"keyboard cleaning"}},
        {"Microphone", "Permissions", {"song recognition permission"}},
        {"Camera permissions", "Permissions", {"system settings camera"}},
        {"Clipboard & notes", "Privacy", {"local storage", "privacy"}},
        {"API key", "Privacy", {"keychain", "credentials"}},
        {"About Tarvio", "About", {"version", "build", "developer"}},
    };
}

// Runs one ICU string function with a growing buffer.
template <typename Fn>
QString icuTransform(const QString& text, Fn&& fn)
{
    std::vector<UChar> out(static_cast<size_t>(text.size()) * 3 + 8);
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = fn(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()),
                                  out.data(), static_cast<int32_t>(out.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(static_cast<size_t>(length) + 1);
            continue;
        }
        if (U_FAILURE(status))
            return text;
        return QString(reinterpret_cast<const QChar*>(out.data()), length);
    }
    return text;
}

} // namespace

bool usesTurkicCaseFolding(const QLocale& locale)
{
    return locale.language() == QLocale::Turkish || locale.language() == QLocale::Azerbaijani;
}

QString foldForSearch(const QString& text, const QLocale& locale)
{
    // Fold before decomposing: a Turkic fold must see the dotted capital I
    // whole, and a default fold of it leaves a combining dot that the mark
    // removal below takes away.
    const uint32_t options = usesTurkicCaseFolding(locale) ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT;
    const QString folded = icuTransform(text, [options](const UChar* src, int32_t len, UChar* dest, int32_t cap,
                                                        UErrorCode* status) {
        return u_strFoldCase(dest, cap, src, len, options, status);
    });
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
    if (U_FAILURE(status))
        return folded;
    const QString decomposed = icuTransform(folded, [nfd](const UChar* src, int32_t len, UChar* dest, int32_t cap,
                                                          UErrorCode* st) {
        return unorm2_normalize(nfd, src, len, dest, cap, st);
    });
    QString result;
    result.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        char32_t c = decomposed.at(i).unicode();
        qsizetype width = 1;
        if (decomposed.at(i).isHighSurrogate() && i + 1 < decomposed.size() && decomposed.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(decomposed.at(i), decomposed.at(i + 1));
            width = 2;
        }
        if (u_charType(static_cast<UChar32>(c)) != U_NON_SPACING_MARK)
            result.append(decomposed.mid(i, width));
        i += width - 1;
    }
    return result;
}

const QList<SettingsSearchEntry>& SettingsSearchIndex::entries()
{
    static const QList<SettingsSearchEntry> table = makeEntries();
    return table;
}

QList<SettingsSearchEntry> SettingsSearchIndex::results(const QString& query, const Localize& localize,
                                                        const QLocale& locale)
{
    const QString needle = foldForSearch(query.trimmed(), locale);
    if (needle.isEmpty())
        return {};
    const auto normalise = [&locale](const QString& text) { return foldForSearch(text.trimmed(), locale); };
    const auto matches = [&](const QString& candidate) {
        const QString translated = localize ? localize(candidate) : candidate;
        return (normalise(candidate) + QLatin1Char(' ') + normalise(translated)).contains(needle);
    };
    QList<SettingsSearchEntry> found;
    for (const SettingsSearchEntry& entry : entries()) {
        bool hit = matches(entry.title) || matches(entry.page);
        for (qsizetype k = 0; !hit && k < entry.keywords.size(); ++k)
            hit = matches(entry.keywords[k]);
        if (hit)
            found.append(entry);
    }
    return found;
}

} // namespace tarvio
