#include "features/media/adapter/mprisreport.h"

#include <QDBusArgument>
#include <QDBusVariant>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QUrl>

#include <cmath>

namespace tarvio::mpris {

namespace {

// D-Bus delivers integers of any width and players disagree on which.
std::optional<double> numberOf(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Double: {
        const double v = value.toDouble();
        return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    }
    default: return std::nullopt;
    }
}

QVariant plain(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return value.value<QDBusVariant>().variant();
    return value;
}

QString textOf(const QVariant& value)
{
    const QVariant v = plain(value);
    return v.metaType().id() == QMetaType::QString ? v.toString() : QString();
}

// xesam:artist is a list of texts; some players send one text.
QString artistsOf(const QVariant& value)
{
    const QVariant v = plain(value);
    if (v.metaType().id() == QMetaType::QString)
        return v.toString();
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    if (v.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const QDBusArgument arg = v.value<QDBusArgument>();
        if (arg.currentType() == QDBusArgument::ArrayType && arg.currentSignature() == QLatin1String("as"))
            return qdbus_cast<QStringList>(arg).join(QStringLiteral(", "));
    }
    return {};
}

} // namespace

PropertyChange applyPlayerProperties(PlayerReport& report, const QVariantMap& properties)
{
    PropertyChange change;
    if (const auto it = properties.find(QStringLiteral("Metadata")); it != properties.end()) {
        const QVariant metadata = plain(*it);
        if (metadata.metaType() == QMetaType::fromType<QDBusArgument>()) {
            const QDBusArgument arg = metadata.value<QDBusArgument>();
            report.metadata = arg.currentSignature() == QLatin1String("a{sv}") ? qdbus_cast<QVariantMap>(arg) : QVariantMap();
        } else {
            report.metadata = metadata.toMap();
        }
        change.shown = true;
    }
    if (const auto it = properties.find(QStringLiteral("PlaybackStatus")); it != properties.end()) {
        report.playbackStatus = textOf(*it);
        change.shown = true;
    }
    if (const auto it = properties.find(QStringLiteral("Rate")); it != properties.end()) {
        const auto rate = numberOf(plain(*it));
        report.rate = rate ? std::optional<double>(*rate) : std::nullopt;
        change.shown = true;
    }
    if (const auto it = properties.find(QStringLiteral("Position")); it != properties.end()) {
        const auto position = numberOf(plain(*it));
        // Microseconds; a double past what an integer holds is no position.
        report.position = position && std::abs(*position) < 9e18 ? std::optional<qint64>(qint64(*position)) : std::nullopt;
        change.position = true;
    }
    return change;
}

QString playerIdentifier(const PlayerReport& report)
{
    if (!report.desktopEntry.isEmpty())
        return report.desktopEntry;
    const QString prefix = QString::fromLatin1(namePrefix);
    return report.busName.startsWith(prefix) ? report.busName.mid(prefix.size()) : report.busName;
}

QString artUrl(const QVariantMap& metadata)
{
    return textOf(metadata.value(QStringLiteral("mpris:artUrl")));
}

std::optional<QString> localArtworkPath(const QString& artUrl)
{
    const QUrl url(artUrl, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("file") || !url.host().isEmpty())
        return std::nullopt;
    const QString path = url.toLocalFile();
    if (path.isEmpty() || !path.startsWith(QLatin1Char('/')))
        return std::nullopt;
    return path;
}

std::optional<QString> remoteArtworkUrl(const QString& artUrl)
{
    const QUrl url(artUrl, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;
    return url.toString(QUrl::FullyEncoded);
}

std::optional<Artwork> readArtworkFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= 0 || info.size() > maximumArtworkBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read one byte past the cap: the file may have grown since.
    QByteArray bytes = file.read(maximumArtworkBytes + 1);
    if (bytes.isEmpty() || bytes.size() > maximumArtworkBytes)
        return std::nullopt;
    const QString mime = QMimeDatabase().mimeTypeForFileNameAndData(path, bytes).name();
    return Artwork{std::move(bytes), mime};
}

QJsonObject snapshotPayload(const PlayerReport& report, qint64 nowMicros, const std::optional<Artwork>& artwork)
{
    QJsonObject p;
    p.insert(QStringLiteral("bundleIdentifier"), playerIdentifier(report));
    const QVariantMap& m = report.metadata;
    if (const QString title = textOf(m.value(QStringLiteral("xesam:title"))); !title.isEmpty())
        p.insert(QStringLiteral("title"), title);
    if (const QString artist = artistsOf(m.value(QStringLiteral("xesam:artist"))); !artist.isEmpty())
        p.insert(QStringLiteral("artist"), artist);
    if (const QString album = textOf(m.value(QStringLiteral("xesam:album"))); !album.isEmpty())
        p.insert(QStringLiteral("album"), album);
    p.insert(QStringLiteral("playing"), report.playbackStatus == QLatin1String("Playing"));
    if (const auto length = numberOf(plain(m.value(QStringLiteral("mpris:length")))); length && *length > 0)
        p.insert(QStringLiteral("durationMicros"), *length);
    if (report.position) {
        p.insert(QStringLiteral("elapsedTimeMicros"), double(std::max<qint64>(0, *report.position)));
        p.insert(QStringLiteral("timestampEpochMicros"), double(nowMicros));
    }
    if (report.rate && std::isfinite(*report.rate))
        p.insert(QStringLiteral("playbackRate"), *report.rate);
    if (artwork && !artwork->bytes.isEmpty()) {
        p.insert(QStringLiteral("artworkData"), QString::fromLatin1(artwork->bytes.toBase64()));
        if (!artwork->mimeType.isEmpty())
            p.insert(QStringLiteral("artworkMimeType"), artwork->mimeType);
    }
    return p;
}

QByteArray dataLine(const QJsonObject& payload)
{
    QJsonObject envelope;
    envelope.insert(QStringLiteral("type"), QStringLiteral("data"));
    envelope.insert(QStringLiteral("payload"), payload);
    return QJsonDocument(envelope).toJson(QJsonDocument::Compact) + '\n';
}

QString choosePlayer(const std::vector<PlayerOrder>& players)
{
    const PlayerOrder* best = nullptr;
    for (const auto& p : players) {
        if (!best) {
            best = &p;
            continue;
        }
        if (p.playing != best->playing) {
            if (p.playing)
                best = &p;
            continue;
        }
        const bool later = p.playing ? p.startedPlaying > best->startedPlaying : p.lastActive > best->lastActive;
        if (later)
            best = &p;
    }
    return best ? best->busName : QString();
}

} // namespace tarvio::mpris
