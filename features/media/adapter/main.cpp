// tarvio-media-adapter: follows the desktop's MPRIS players on the session
// bus and writes what plays as JSON lines ("stream"), or sends one command
// to the player that plays ("send 2|4|5", "seek <microseconds>").
#include "features/media/adapter/mprisreport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDateTime>
#include <QHash>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <map>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

using namespace tarvio;

namespace {

const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

bool isPlayerName(const QString& name) { return name.startsWith(QLatin1String(mpris::namePrefix)); }

qint64 nowMicros() { return QDateTime::currentMSecsSinceEpoch() * 1000; }

QVariantMap getAll(QDBusConnection& bus, const QString& service, const QString& interface)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, kPath, kProperties, QStringLiteral("GetAll"));
    call << interface;
    const QDBusReply<QVariantMap> reply = bus.call(call, QDBus::Block, 2000);
    return reply.isValid() ? reply.value() : QVariantMap();
}

mpris::PlayerReport readPlayer(QDBusConnection& bus, const QString& service, const QString& desktopEntry)
{
    const QVariantMap props = getAll(bus, service, kPlayer);
    mpris::PlayerReport r;
    r.busName = service;
    r.desktopEntry = desktopEntry;
    const QVariant metadata = props.value(QStringLiteral("Metadata"));
    if (metadata.metaType() == QMetaType::fromType<QDBusArgument>())
        r.metadata = qdbus_cast<QVariantMap>(metadata.value<QDBusArgument>());
    else
        r.metadata = metadata.toMap();
    r.playbackStatus = props.value(QStringLiteral("PlaybackStatus")).toString();
    if (props.contains(QStringLiteral("Position")))
        r.position = props.value(QStringLiteral("Position")).toLongLong();
    if (props.contains(QStringLiteral("Rate")))
        r.rate = props.value(QStringLiteral("Rate")).toDouble();
    return r;
}

// Every player on the bus, with the ones playing first.
QStringList playerNames(QDBusConnection& bus)
{
    QStringList names;
    const QStringList all = bus.interface()->registeredServiceNames().value();
    for (const QString& n : all)
        if (isPlayerName(n))
            names.append(n);
    return names;
}

class Follower : public QObject {
    Q_OBJECT
public:
    Follower(QDBusConnection bus, int debounceMs, qint64 parentPid) : m_bus(bus), m_parentPid(parentPid)
    {
        m_report.setSingleShot(true);
        m_report.setInterval(debounceMs);
        connect(&m_report, &QTimer::timeout, this, &Follower::report);
        m_poll.setInterval(2000);
        connect(&m_poll, &QTimer::timeout, this, &Follower::checkPosition);
        m_watch.setInterval(1000);
        connect(&m_watch, &QTimer::timeout, this, &Follower::checkAlive);
        m_watch.start();

        m_bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), this,
                      SLOT(nameOwnerChanged(QString, QString, QString)));
        // Every player's signals, matched by path; the sender tells which.
        m_bus.connect(QString(), kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                      SLOT(propertiesChanged(QDBusMessage)));
        m_bus.connect(QString(), kPath, kPlayer, QStringLiteral("Seeked"), this, SLOT(seeked(QDBusMessage)));
        for (const QString& name : playerNames(m_bus))
            add(name);
        report();
    }

private Q_SLOTS:
    void nameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner)
    {
        if (!isPlayerName(name))
            return;
        if (!oldOwner.isEmpty())
            remove(name);
        if (!newOwner.isEmpty())
            add(name);
        m_report.start();
    }

    void propertiesChanged(const QDBusMessage& message)
    {
        const QString name = nameOf(message.service());
        if (name.isEmpty() || message.arguments().value(0).toString() != kPlayer)
            return;
        refresh(name);
    }

    void seeked(const QDBusMessage& message)
    {
        const QString name = nameOf(message.service());
        if (!name.isEmpty())
            refresh(name);
    }

private:
    struct Player {
        QString owner;
        QString desktopEntry;
        mpris::PlayerReport last;
        mpris::PlayerOrder order;
    };

    QString nameOf(const QString& sender) const
    {
        for (auto it = m_players.begin(); it != m_players.end(); ++it)
            if (it->second.owner == sender || it->first == sender)
                return it->first;
        return {};
    }

    void add(const QString& name)
    {
        Player p;
        p.owner = m_bus.interface()->serviceOwner(name).value();
        p.desktopEntry = getAll(m_bus, name, kRoot).value(QStringLiteral("DesktopEntry")).toString();
        p.order.busName = name;
        m_players[name] = std::move(p);
        refresh(name);
    }

    void remove(const QString& name) { m_players.erase(name); }

    void refresh(const QString& name)
    {
        auto it = m_players.find(name);
        if (it == m_players.end())
            return;
        Player& p = it->second;
        p.last = readPlayer(m_bus, name, p.desktopEntry);
        const bool playing = p.last.playbackStatus == QLatin1String("Playing");
        if (playing && !p.order.playing)
            p.order.startedPlaying = ++m_sequence;
        p.order.playing = playing;
        p.order.lastActive = ++m_sequence;
        m_report.start();
    }

    const Player* chosen() const
    {
        std::vector<mpris::PlayerOrder> order;
        for (const auto& [name, p] : m_players)
            order.push_back(p.order);
        const auto it = m_players.find(mpris::choosePlayer(order));
        return it == m_players.end() ? nullptr : &it->second;
    }

    std::optional<mpris::Artwork> artworkFor(const QVariantMap& metadata)
    {
        const QString url = mpris::artUrl(metadata);
        if (url != m_artUrl) {
            m_artUrl = url;
            m_artwork.reset();
            if (m_download)
                m_download->abort();
            if (const auto path = mpris::localArtworkPath(url))
                m_artwork = mpris::readArtworkFile(*path);
            else if (const auto remote = mpris::remoteArtworkUrl(url))
                download(*remote);
        }
        return m_artwork;
    }

    // Artwork over HTTPS: at most the artwork cap, no redirect off HTTPS;
    // the next report carries it.
    void download(const QString& address)
    {
        QNetworkRequest request{QUrl(address)};
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(3);
        request.setTransferTimeout(10000);
        request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("tarvio-media-adapter"));
        QNetworkReply* reply = m_network.get(request);
        m_download = reply;
        const QString wanted = m_artUrl;
        connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
            if (received > mpris::maximumArtworkBytes || total > mpris::maximumArtworkBytes)
                reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, wanted] {
            reply->deleteLater();
            if (reply->error() != QNetworkReply::NoError || wanted != m_artUrl
                || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
                return;
            QByteArray bytes = reply->read(mpris::maximumArtworkBytes + 1);
            if (bytes.isEmpty() || bytes.size() > mpris::maximumArtworkBytes || reply->url().scheme() != QLatin1String("https"))
                return;
            const QString mime = QMimeDatabase().mimeTypeForData(bytes).name();
            m_artwork = mpris::Artwork{std::move(bytes), mime};
            // The same track again, now with its artwork.
            m_hasReported = false;
            m_report.start();
        });
    }

    void report()
    {
        const Player* p = chosen();
        QJsonObject payload;
        if (p) {
            payload = mpris::snapshotPayload(p->last, nowMicros(), artworkFor(p->last.metadata));
            m_positionAt = nowMicros();
            m_position = p->last.position.value_or(0);
            m_rate = p->last.playbackStatus == QLatin1String("Playing") ? p->last.rate.value_or(1.0) : 0.0;
        }
        if (p && p->last.playbackStatus == QLatin1String("Playing"))
            m_poll.start();
        else
            m_poll.stop();
        // One line per change: the reading's stamp alone is no change.
        QJsonObject compared = payload;
        compared.remove(QStringLiteral("timestampEpochMicros"));
        compared.remove(QStringLiteral("elapsedTimeMicros"));
        const bool sameTrack = m_hasReported && compared == m_lastCompared;
        if (sameTrack && !m_positionMoved)
            return;
        m_positionMoved = false;
        m_hasReported = true;
        m_lastCompared = compared;
        write(mpris::dataLine(payload));
    }

    // Players that seek without a Seeked signal: a reading that strays
    // from the extrapolated position is a change.
    void checkPosition()
    {
        const Player* p = chosen();
        if (!p)
            return;
        QDBusMessage call = QDBusMessage::createMethodCall(p->order.busName, kPath, kProperties, QStringLiteral("Get"));
        call << kPlayer << QStringLiteral("Position");
        const QDBusReply<QDBusVariant> reply = m_bus.call(call, QDBus::Block, 2000);
        if (!reply.isValid())
            return;
        const qint64 position = reply.value().variant().toLongLong();
        const double expected = double(m_position) + m_rate * double(nowMicros() - m_positionAt);
        if (std::abs(double(position) - expected) > 1'000'000) {
            m_players[p->order.busName].last.position = position;
            m_positionMoved = true;
            report();
        }
    }

    void checkAlive()
    {
        if (!m_bus.isConnected())
            QCoreApplication::exit(3);
        if (m_parentPid > 0 && ::getppid() != m_parentPid)
            QCoreApplication::exit(0);
        pollfd out{STDOUT_FILENO, 0, 0};
        if (::poll(&out, 1, 0) > 0 && (out.revents & (POLLERR | POLLHUP | POLLNVAL)))
            QCoreApplication::exit(0);
    }

    void write(const QByteArray& line)
    {
        if (std::fwrite(line.constData(), 1, size_t(line.size()), stdout) != size_t(line.size()) || std::fflush(stdout) != 0)
            QCoreApplication::exit(0);
    }

    QDBusConnection m_bus;
    qint64 m_parentPid;
    std::map<QString, Player> m_players;
    qint64 m_sequence = 0;
    QTimer m_report, m_poll, m_watch;
    QString m_artUrl;
    std::optional<mpris::Artwork> m_artwork;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_download;
    bool m_hasReported = false;
    bool m_positionMoved = false;
    QJsonObject m_lastCompared;
    qint64 m_positionAt = 0, m_position = 0;
    double m_rate = 0;
};

// The player a command goes to: one that plays, else the first one.
QString commandTarget(QDBusConnection& bus)
{
    const QStringList names = playerNames(bus);
    for (const QString& n : names)
        if (readPlayer(bus, n, {}).playbackStatus == QLatin1String("Playing"))
            return n;
    return names.value(0);
}

int send(QDBusConnection& bus, const QString& method, const QVariantList& arguments = {})
{
    const QString target = commandTarget(bus);
    if (target.isEmpty())
        return 1;
    QDBusMessage call = QDBusMessage::createMethodCall(target, kPath, kPlayer, method);
    call.setArguments(arguments);
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ErrorMessage ? 1 : 0;
}

int usage()
{
    std::fputs("usage: tarvio-media-adapter stream [--debounce=MS] | send 2|4|5 | seek MICROSECONDS\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fputs("tarvio-media-adapter: no session bus\n", stderr);
        return 3;
    }

    if (args[0] == QLatin1String("send") && args.size() == 2) {
        static const QHash<QString, QString> methods{{QStringLiteral("2"), QStringLiteral("PlayPause")},
                                                     {QStringLiteral("4"), QStringLiteral("Next")},
                                                     {QStringLiteral("5"), QStringLiteral("Previous")}};
        const auto it = methods.find(args[1]);
        return it == methods.end() ? usage() : send(bus, *it);
    }
    if (args[0] == QLatin1String("seek") && args.size() == 2) {
        bool ok = false;
        const qint64 micros = args[1].toLongLong(&ok);
        if (!ok || micros < 0)
            return usage();
        const QString target = commandTarget(bus);
        if (target.isEmpty())
            return 1;
        const auto report = readPlayer(bus, target, {});
        const QVariant id = report.metadata.value(QStringLiteral("mpris:trackid"));
        QDBusObjectPath track = id.value<QDBusObjectPath>();
        if (track.path().isEmpty())
            track = QDBusObjectPath(id.toString());
        QDBusMessage call = QDBusMessage::createMethodCall(target, kPath, kPlayer, QStringLiteral("SetPosition"));
        call << QVariant::fromValue(track) << micros;
        return bus.call(call, QDBus::Block, 5000).type() == QDBusMessage::ErrorMessage ? 1 : 0;
    }
    if (args[0] != QLatin1String("stream"))
        return usage();

    int debounce = 100;
    for (const QString& a : args.mid(1))
        if (a.startsWith(QLatin1String("--debounce=")))
            debounce = std::clamp(a.mid(11).toInt(), 0, 5000);
    // Ends with the program that started it, also when it dies unannounced.
    const qint64 parent = qEnvironmentVariableIntValue("TARVIO_MEDIA_PARENT_PID");
    if (parent > 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            return 0;
    }
    std::signal(SIGPIPE, SIG_IGN);
    Follower follower(bus, debounce, parent);
    return app.exec();
}

#include "main.moc"
