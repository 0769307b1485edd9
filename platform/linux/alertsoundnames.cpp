#include "platform/linux/alertsoundnames.h"

#include <array>
#include <utility>

namespace tarvio {

namespace {
// Chosen by character: short cues for short sounds, warnings for the
// low ones. Every event exists in sound-theme-freedesktop.
constexpr std::array<std::pair<const char*, const char*>, 14> kTable{{
    {"Basso", "dialog-error"},
    {"Blow", "dialog-warning"},
    {"Bottle", "message-new-instant"},
    {"Frog", "window-question"},
    {"Funk", "suspend-error"},
    {"Glass", "complete"},
    {"Hero", "service-login"},
    {"Morse", "message"},
    {"Ping", "dialog-information"},
    {"Pop", "device-added"},
    {"Purr", "power-plug"},
    {"Sosumi", "bell"},
    {"Submarine", "network-connectivity-established"},
    {"Tink", "audio-volume-change"},
}};
} // namespace

QStringList alertSoundNames()
{
    QStringList out;
    for (const auto& [name, event] : kTable)
        out << QString::fromLatin1(name);
    return out;
}

std::optional<QString> soundThemeEventId(const QString& name)
{
    for (const auto& [n, event] : kTable)
        if (name == QLatin1String(n))
            return QString::fromLatin1(event);
    return std::nullopt;
}

} // namespace tarvio
