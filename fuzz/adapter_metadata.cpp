// What the media adapter makes of a player's MPRIS metadata (a{sv}), its
// artwork address and the player properties a signal carries. The bytes
// are read as a list of entries: a key byte, a type byte, a length byte
// and that many value bytes.
#include "features/media/adapter/mprisreport.h"
#include "fuzz/fuzzsupport.h"

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    static const char* keys[] = {"xesam:title", "xesam:artist", "xesam:album", "mpris:length",
                                 "mpris:artUrl", "mpris:trackid", "xesam:url", "other"};
    static const char* properties[] = {"PlaybackStatus", "Rate", "Position", "Metadata"};
    mpris::PlayerReport report;
    report.busName = QStringLiteral("org.mpris.MediaPlayer2.fuzz");
    QVariantMap changed; // the same values as a PropertiesChanged signal's
    std::size_t i = 0;
    while (i + 3 <= size) {
        const std::uint8_t keyByte = data[i];
        const QString key = QString::fromLatin1(keys[keyByte % 8]);
        const int type = data[i + 1] % 7;
        const std::size_t n = std::min<std::size_t>(data[i + 2], size - i - 3);
        const QByteArray value(reinterpret_cast<const char*>(data + i + 3), qsizetype(n));
        i += 3 + n;
        QVariant v;
        switch (type) {
        case 0: v = QString::fromUtf8(value); break;
        case 1: v = QString::fromUtf8(value).split(QLatin1Char(',')); break;
        case 2: v = value.toLongLong(); break;
        case 3: v = value.toDouble(); break;
        case 4: v = QVariant::fromValue(QDBusVariant(QString::fromUtf8(value))); break;
        case 5: v = QVariant::fromValue(QDBusObjectPath(QString::fromUtf8(value))); break;
        default: v = value.size() > 0 && value[0] & 1; break;
        }
        report.metadata.insert(key, v);
        changed.insert(QString::fromLatin1(properties[keyByte % 4]), v);
    }
    report.playbackStatus = size % 2 ? QStringLiteral("Playing") : QStringLiteral("Paused");
    report.position = qint64(size) * 1000 - 5000;
    report.rate = size % 3 ? 1.0 : std::nan("");

    const QString url = mpris::artUrl(report.metadata);
    if (const auto path = mpris::localArtworkPath(url); path && !path->startsWith(QLatin1Char('/')))
        std::abort();
    if (const auto remote = mpris::remoteArtworkUrl(url); remote && !remote->startsWith(QLatin1String("https://")))
        std::abort();
    const QByteArray line = mpris::dataLine(mpris::snapshotPayload(report, 1'700'000'000'000'000, std::nullopt));
    if (!line.endsWith('\n') || line.count('\n') != 1 || QJsonDocument::fromJson(line).isNull())
        std::abort();

    mpris::PlayerReport merged = report;
    if (size % 5 == 0)
        changed.insert(QStringLiteral("Metadata"), report.metadata);
    mpris::applyPlayerProperties(merged, changed);
    const QByteArray again = mpris::dataLine(mpris::snapshotPayload(merged, 1'700'000'000'000'000, std::nullopt));
    if (!again.endsWith('\n') || again.count('\n') != 1 || QJsonDocument::fromJson(again).isNull())
        std::abort();
    return 0;
}
