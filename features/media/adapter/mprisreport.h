#pragma once

// What the adapter makes of one MPRIS player: the properties it read, turned
// into the payload of a "data" line. Qt Core only.
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace tarvio::mpris {

inline constexpr auto namePrefix = "org.mpris.MediaPlayer2.";
inline constexpr qint64 maximumArtworkBytes = 4 * 1024 * 1024;

struct PlayerReport {
    QString busName;
    QString desktopEntry;            // from the root interface; may be empty
    QVariantMap metadata;            // the a{sv} as read
    QString playbackStatus;          // "Playing", "Paused", "Stopped"
    std::optional<qint64> position;  // microseconds
    std::optional<double> rate;
};

struct Artwork {
    QByteArray bytes;
    QString mimeType;
};

// Folds the player interface's properties (a GetAll answer, or what a
// PropertiesChanged signal carries) into `report`; what is absent is kept.
// Returns which of them change what a line shows besides the position.
struct PropertyChange {
    bool shown = false;    // Metadata, PlaybackStatus or Rate
    bool position = false; // Position
};
PropertyChange applyPlayerProperties(PlayerReport& report, const QVariantMap& properties);

// The player's id: its desktop entry, else what follows the MPRIS prefix.
QString playerIdentifier(const PlayerReport& report);

// A file address of artwork on this machine, or nothing. Remote addresses
// come back through `remoteArtworkUrl`.
std::optional<QString> localArtworkPath(const QString& artUrl);
// An https address, or nothing.
std::optional<QString> remoteArtworkUrl(const QString& artUrl);
// The art URL in the metadata, when it is text.
QString artUrl(const QVariantMap& metadata);
// A file's artwork, when it is at most the cap.
std::optional<Artwork> readArtworkFile(const QString& path);

// The payload; `nowMicros` stamps the position reading.
QJsonObject snapshotPayload(const PlayerReport& report, qint64 nowMicros, const std::optional<Artwork>& artwork);
// One stream line, with its line feed.
QByteArray dataLine(const QJsonObject& payload);

struct PlayerOrder {
    QString busName;
    bool playing = false;
    qint64 startedPlaying = 0; // sequence numbers, higher is later
    qint64 lastActive = 0;
};
// The player that last started playing, else the last active; empty when none.
QString choosePlayer(const std::vector<PlayerOrder>& players);

} // namespace tarvio::mpris
