#include "features/calls/communicationapps.h"

#include "platform/audioclients.h"

#include <algorithm>

namespace tarvio {

namespace CommunicationApps {

const std::map<QString, QString>& names()
{
    static const std::map<QString, QString> table{
        {QStringLiteral("us.zoom.xos"), QStringLiteral("Zoom")},
        {QStringLiteral("com.microsoft.teams"), QStringLiteral("Microsoft Teams")},
        {QStringLiteral("com.microsoft.teams2"), QStringLiteral("Microsoft Teams")},
        {QStringLiteral("com.tinyspeck.slackmacgap"), QStringLiteral("Slack")},
        {QStringLiteral("com.hnc.Discord"), QStringLiteral("Discord")},
        {QStringLiteral("net.whatsapp.WhatsApp"), QStringLiteral("WhatsApp")},
        {QStringLiteral("com.apple.FaceTime"), QStringLiteral("FaceTime")},
    };
    return table;
}

namespace {

// Longest first, so "com.microsoft.teams2.x" is not taken by "com.microsoft.teams".
const std::vector<QString>& keysLongestFirst()
{
    static const std::vector<QString> keys = [] {
        std::vector<QString> k;
        for (const auto& [key, name] : names())
            k.push_back(key);
        std::stable_sort(k.begin(), k.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return k;
    }();
    return keys;
}

// What the Linux clients call themselves: executables, flatpak ids and
// desktop-entry ids. Compared exactly: "Discord" and "discord" are both
// written out.
const std::map<QString, QString>& aliases()
{
    static const std::map<QString, QString> table{
        {QStringLiteral("zoom"), QStringLiteral("us.zoom.xos")},
        {QStringLiteral("us.zoom.Zoom"), QStringLiteral("us.zoom.xos")},
        {QStringLiteral("slack"), QStringLiteral("com.tinyspeck.slackmacgap")},
        {QStringLiteral("com.slack.Slack"), QStringLiteral("com.tinyspeck.slackmacgap")},
        {QStringLiteral("Discord"), QStringLiteral("com.hnc.Discord")},
        {QStringLiteral("discord"), QStringLiteral("com.hnc.Discord")},
        {QStringLiteral("com.discordapp.Discord"), QStringLiteral("com.hnc.Discord")},
        {QStringLiteral("teams"), QStringLiteral("com.microsoft.teams")},
        {QStringLiteral("teams-for-linux"), QStringLiteral("com.microsoft.teams2")},
    };
    return table;
}

} // namespace

std::optional<QString> owner(const QString& identifier)
{
    // Asked of every new process: compared in place, nothing allocated.
    for (const QString& key : keysLongestFirst()) {
        if (identifier.size() < key.size() || !identifier.startsWith(key, Qt::CaseInsensitive))
            continue;
        if (identifier.size() == key.size() || identifier.at(key.size()) == QLatin1Char('.'))
            return key;
    }
    return std::nullopt;
}

std::optional<QString> owner(const std::optional<QString>& identifier)
{
    return identifier ? owner(*identifier) : std::nullopt;
}

std::optional<QString> ownerOfLocal(const QString& identity)
{
    QString id = identity;
    // A desktop-entry id may come with its file suffix.
    if (id.endsWith(QLatin1String(".desktop")))
        id.chop(8);
    if (const auto it = aliases().find(id); it != aliases().end())
        return it->second;
    return owner(id);
}

QStringList localNames(const QString& key)
{
    QStringList out;
    for (const auto& [alias, owner] : aliases())
        if (owner == key)
            out << alias;
    out << key;
    return out;
}

QString displayName(const QString& key)
{
    const auto it = names().find(key);
    return it == names().end() ? key : it->second;
}

} // namespace CommunicationApps

QSet<QString> CommunicationAudio::activeInputApps(const std::vector<RecordingClient>& clients)
{
    QSet<QString> out;
    for (const RecordingClient& c : clients)
        if (const auto key = CommunicationApps::ownerOfLocal(c.identity))
            out.insert(*key);
    return out;
}

} // namespace tarvio
