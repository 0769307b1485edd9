#include "settings/pages/settingspagetable.h"

#include "ui/symbols.h"

#include <QHash>

namespace tarvio {

namespace {

SettingsPageEntry row(const char* id, QString symbol, const char* color, const char* section, const char* detail)
{
    return {QString::fromUtf8(id), std::move(symbol), QString::fromLatin1(color), QString::fromUtf8(section),
            QString::fromUtf8(detail), std::nullopt};
}

QList<SettingsPageEntry> makeTable()
{
    return {
        row("Features", TARVIO_SYMBOL("rectangle.stack.fill"), "mint", "",
            "Enable your tools and open the settings for each feature."),
        row("General", TARVIO_SYMBOL("gearshape.fill"), "gray", "", "Startup, language, menu bar and recovery controls."),
        row("Appearance", TARVIO_SYMBOL("paintbrush.fill"), "purple", "NOTCH",
            "The notch's shape, size, material, color and motion."),
        row("Behavior", TARVIO_SYMBOL("cursorarrow.click.2"), "blue", "NOTCH", "When the island opens, closes and hides."),
        row("Home", TARVIO_SYMBOL("square.grid.2x2.fill"), "mint", "NOTCH",
            "Configure the Home tab in the notch: choose cards, order and columns."),
        row("Tabs", TARVIO_SYMBOL("switch.2"), "blue", "NOTCH", "Enable or disable modules in the Tarvio Control Center."),
        row("Lock Screen & Privacy", TARVIO_SYMBOL("lock.display"), "indigo", "NOTCH",
            "Lock your Mac and see when an app is using the camera."),
        row("Knock", TARVIO_SYMBOL("hand.tap.fill"), "orange", "NOTCH", "Modifier taps for quick actions."),
        row("Notifications", TARVIO_SYMBOL("bell.badge.fill"), "red", "ALERTS",
            "Choose which system events appear in the island."),
        row("Calls & messages", TARVIO_SYMBOL("phone.fill"), "green", "ALERTS",
            "Incoming call controls and meeting duration."),
        row("Now playing", TARVIO_SYMBOL("music.note"), "red", "MEDIA & INFORMATION",
            "Music and video from macOS Now Playing, right in your island."),
        row("Stocks", TARVIO_SYMBOL("chart.line.uptrend.xyaxis"), "green", "MEDIA & INFORMATION",
            "Watchlists, market charts and price crossing alerts."),
        row("Weather", TARVIO_SYMBOL("cloud.sun.fill"), "cyan", "MEDIA & INFORMATION",
            "Choose your city and temperature unit."),
        row("Calendar", TARVIO_SYMBOL("calendar"), "red", "MEDIA & INFORMATION", "Upcoming events and Calendar access."),
        row("Activity", TARVIO_SYMBOL("chart.xyaxis.line"), "pink", "PRODUCTIVITY",
            "Daily movement, typing, focus and screen time."),
        row("AI usage", TARVIO_SYMBOL("sparkles"), "purple", "PRODUCTIVITY",
            "Usage reported by your connected AI provider."),
        row("Terminal", TARVIO_SYMBOL("terminal.fill"), "green", "PRODUCTIVITY", "Your login shell inside the island."),
        row("Clipboard", TARVIO_SYMBOL("doc.on.doc.fill"), "cyan", "PRODUCTIVITY",
            "Search, pin and reuse the text you copy."),
        row("Quick Search", TARVIO_SYMBOL("magnifyingglass"), "blue", "PRODUCTIVITY",
            "Search engines and custom URL templates."),
        row("Timer", TARVIO_SYMBOL("timer"), "orange", "PRODUCTIVITY", "Make time for one thing at a time."),
        row("Capture & files", TARVIO_SYMBOL("camera.viewfinder"), "purple", "PRODUCTIVITY",
            "Open macOS capture tools and keep files close."),
        row("Parlo", TARVIO_SYMBOL("captions.bubble.fill"), "purple", "PRODUCTIVITY",
            "A floating teleprompter for your script."),
        row("Pointer", TARVIO_SYMBOL("cursorarrow.rays"), "pink", "DESKTOP", "Click ripples, halo, trails and spotlight."),
        row("Desktop pet", TARVIO_SYMBOL("pawprint.fill"), "orange", "DESKTOP",
            "A walking companion at the bottom of your desktop."),
        row("Windows & spaces", TARVIO_SYMBOL("rectangle.split.2x1"), "blue", "DESKTOP",
            "Arrange windows by dragging them to the notch or using keyboard shortcuts. See compact alerts when "
            "switching desktops."),
        row("Displays", TARVIO_SYMBOL("display"), "blue", "SYSTEM", "Display placement, brightness and screen alerts."),
        row("Connections", TARVIO_SYMBOL("airpods"), "blue", "SYSTEM",
            "Connected audio outputs and accessory battery alerts."),
        row("Battery", TARVIO_SYMBOL("battery.75percent"), "green", "SYSTEM",
            "Battery level, charging and low-power alerts."),
        row("Caffeine", TARVIO_SYMBOL("cup.and.saucer.fill"), "brown", "SYSTEM", "Keep your display awake while you work."),
        row("Permissions", TARVIO_SYMBOL("hand.raised.fill"), "blue", "SYSTEM",
            "Allow access only for the features you use."),
        row("About", TARVIO_SYMBOL("info.circle.fill"), "gray", "SYSTEM",
            "A little more possibility at the top of your Mac."),
        row("Files & notes", TARVIO_SYMBOL("shippingbox.fill"), "cyan", "TARVIO", "A small home for files and ideas."),
        row("Quick tools", TARVIO_SYMBOL("plus.forwardslash.minus"), "green", "TARVIO",
            "Everyday utilities without another window."),
        row("AI connection", TARVIO_SYMBOL("sparkles"), "purple", "TARVIO",
            "Choose a provider, paste your key, and you are ready."),
        row("Keyboard shortcuts", TARVIO_SYMBOL("keyboard"), "cyan", "SYSTEM",
            "Find every shortcut Tarvio currently supports."),
        row("Language", TARVIO_SYMBOL("globe"), "cyan", "SYSTEM", "Tarvio speaks your language."),
        row("Privacy", TARVIO_SYMBOL("hand.raised.fill"), "blue", "TARVIO", "Your data and connections, explained."),
    };
}

} // namespace

const QList<SettingsPageEntry>& settingsPageTable()
{
    static const QList<SettingsPageEntry> table = makeTable();
    return table;
}

const SettingsPageEntry& settingsPageEntry(SettingsPage page)
{
    return settingsPageTable().at(static_cast<qsizetype>(page));
}

const SettingsPageEntry* findSettingsPage(const QString& id)
{
    for (const SettingsPageEntry& entry : settingsPageTable())
        if (entry.id == id)
            return &entry;
    return nullptr;
}

QString settingsPageId(SettingsPage page)
{
    return settingsPageEntry(page).id;
}

std::optional<SettingsPage> settingsPageFromId(const QString& id)
{
    static const QHash<QString, SettingsPage> byId = [] {
        QHash<QString, SettingsPage> map;
        const auto& table = settingsPageTable();
        for (qsizetype i = 0; i < table.size(); ++i)
            map.insert(table[i].id, static_cast<SettingsPage>(i));
        return map;
    }();
    const auto it = byId.constFind(id);
    if (it == byId.constEnd())
        return std::nullopt;
    return *it;
}

QString settingsPageTitle(const QString& id)
{
    if (id == QLatin1String("Lock Screen & Privacy"))
        return QStringLiteral("Lock Screen");
    return id;
}

QString systemColorHex(const QString& name)
{
    static const QHash<QString, QString> colors = {
        {"red", "#FF453A"},    {"orange", "#FF9F0A"}, {"yellow", "#FFD60A"}, {"green", "#32D74B"},
        {"mint", "#63E6E2"},   {"teal", "#40C8E0"},   {"cyan", "#64D2FF"},   {"blue", "#0A84FF"},
        {"indigo", "#5E5CE6"}, {"purple", "#BF5AF2"}, {"pink", "#FF375F"},   {"brown", "#AC8E68"},
        {"gray", "#98989D"},
    };
    return colors.value(name, QStringLiteral("#98989D"));
}

QString guessAiProvider(const std::optional<QString>& storedBaseUrl)
{
    const QString address = storedBaseUrl.value_or(QString::fromLatin1(kDefaultAiBaseUrl));
    if (address.contains(QLatin1String("openrouter.ai")))
        return QStringLiteral("OpenRouter");
    if (address.contains(QLatin1String("localhost")) || address.contains(QLatin1String("127.0.0.1")))
        return QStringLiteral("Ollama");
    if (address.contains(QLatin1String("api.openai.com")))
        return QStringLiteral("OpenAI");
    return QStringLiteral("Custom");
}

} // namespace tarvio
