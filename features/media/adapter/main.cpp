// tarvio-media-adapter: follows the desktop's MPRIS players on the session
// bus and writes what plays as JSON lines ("stream"), or sends one command
// to the player that plays ("send 2|4|5", "seek <microseconds>").
#include "features/media/adapter/busvalues.h"
#include "features/media/adapter/mprisreport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QHash>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <dbus/dbus.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

using namespace tarvio;

namespace {

const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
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
    mpris::PlayerReport r;
    r.busName = service;
    r.desktopEntry = desktopEntry;
    mpris::applyPlayerProperties(r, getAll(bus, service, kPlayer));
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

// The stream's own connection, served on the main thread: libdbus on the
// event loop's socket notifier, so a signal or a reply wakes one thread
// once (Qt's bus thread would take every message through a second one).
class StreamBus : public QObject {
public:
    // Called with the answer, or with nullptr when none came in time.
    using Answer = std::function<void(DBusMessage*)>;
    static constexpr qint64 answerLimitMs = 2000;

    bool open()
    {
        DBusError error;
        dbus_error_init(&error);
        m_connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
        dbus_error_free(&error);
        if (!m_connection)
            return false;
        // A lost bus is seen as the local Disconnected message, not an _exit().
        dbus_connection_set_exit_on_disconnect(m_connection, FALSE);
        int fd = -1;
        if (!dbus_connection_get_unix_fd(m_connection, &fd))
            return false;
        m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, &StreamBus::readable);
        return true;
    }

    ~StreamBus() override
    {
        m_notifier.reset();
        if (m_connection) {
            dbus_connection_close(m_connection);
            dbus_connection_unref(m_connection);
        }
    }

    bool connected() const { return m_connection && dbus_connection_get_is_connected(m_connection); }

    // Match rules are sent without waiting for the bus to confirm them.
    void addMatch(const char* rule) { dbus_bus_add_match(m_connection, rule, nullptr); }

    static DBusMessage* methodCall(const QString& service, const char* path, const char* interface, const char* method,
                                   const QList<QByteArray>& textArguments = {})
    {
        const QByteArray to = service.toUtf8();
        DBusMessage* m = dbus_message_new_method_call(to.constData(), path, interface, method);
        for (const QByteArray& a : textArguments) {
            const char* p = a.constData();
            dbus_message_append_args(m, DBUS_TYPE_STRING, &p, DBUS_TYPE_INVALID);
        }
        return m;
    }

    // Waits for the answer (start-up and new players); its arguments, or none.
    std::optional<QVariantList> callAndWait(DBusMessage* call)
    {
        DBusError error;
        dbus_error_init(&error);
        DBusMessage* reply = dbus_connection_send_with_reply_and_block(m_connection, call, int(answerLimitMs), &error);
        dbus_message_unref(call);
        dbus_error_free(&error);
        // Messages that came meanwhile wait in the queue, not on the socket.
        QMetaObject::invokeMethod(this, [this] { drain(); }, Qt::QueuedConnection);
        if (!reply)
            return std::nullopt;
        QVariantList out = mpris::messageArguments(reply);
        dbus_message_unref(reply);
        return out;
    }

    void call(DBusMessage* call, Answer answer)
    {
        dbus_uint32_t serial = 0;
        const bool sent = dbus_connection_send(m_connection, call, &serial);
        dbus_message_unref(call);
        if (!sent)
            return answer(nullptr);
        dbus_connection_flush(m_connection);
        m_waiting[serial] = {QDeadlineTimer(answerLimitMs), std::move(answer)};
    }

    // Answers overdue are given up; checked by the owner's tick.
    void expire()
    {
        for (auto it = m_waiting.begin(); it != m_waiting.end();) {
            if (!it->second.deadline.hasExpired()) {
                ++it;
                continue;
            }
            Answer answer = std::move(it->second.answer);
            it = m_waiting.erase(it);
            answer(nullptr);
        }
    }

    std::function<void(DBusMessage*)> onSignal;
    std::function<void()> onDisconnected;

private:
    struct Waiting {
        QDeadlineTimer deadline;
        Answer answer;
    };

    void readable()
    {
        if (!dbus_connection_read_write(m_connection, 0))
            m_notifier->setEnabled(false);
        drain();
    }

    void drain()
    {
        while (DBusMessage* m = dbus_connection_pop_message(m_connection)) {
            handle(m);
            dbus_message_unref(m);
        }
    }

    void handle(DBusMessage* m)
    {
        switch (dbus_message_get_type(m)) {
        case DBUS_MESSAGE_TYPE_SIGNAL:
            if (dbus_message_is_signal(m, DBUS_INTERFACE_LOCAL, "Disconnected"))
                onDisconnected();
            else
                onSignal(m);
            break;
        case DBUS_MESSAGE_TYPE_METHOD_RETURN:
        case DBUS_MESSAGE_TYPE_ERROR: {
            const auto it = m_waiting.find(dbus_message_get_reply_serial(m));
            if (it == m_waiting.end())
                break;
            Answer answer = std::move(it->second.answer);
            m_waiting.erase(it);
            answer(m);
            break;
        }
        case DBUS_MESSAGE_TYPE_METHOD_CALL:
            // Nothing is served here; a caller hears so at once.
            if (!dbus_message_get_no_reply(m))
                if (DBusMessage* error = dbus_message_new_error(m, DBUS_ERROR_UNKNOWN_METHOD, "nothing is served here")) {
                    dbus_connection_send(m_connection, error, nullptr);
                    dbus_message_unref(error);
                    dbus_connection_flush(m_connection);
                }
            break;
        default: break;
        }
    }

    DBusConnection* m_connection = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::map<dbus_uint32_t, Waiting> m_waiting;
};

QString textOf(const char* s) { return QString::fromUtf8(s ? s : ""); }

// Follows the players from their signals: a change is folded in from what
// the signal carries, and the bus is asked only for the position, once per
// line that needs it and every 2 s while playing.
class Follower : public QObject {
    Q_OBJECT
    // A reading this recent still stands for the position now.
    static constexpr qint64 freshMicros = 250'000;

public:
    Follower(StreamBus& bus, int debounceMs, qint64 parentPid) : m_bus(bus), m_parentPid(parentPid)
    {
        m_report.setSingleShot(true);
        m_report.setInterval(debounceMs);
        connect(&m_report, &QTimer::timeout, this, &Follower::report);
        // One wake-up for both the liveness checks and the position reading,
        // 2 s after the last reading: a signal's or a line's own reading
        // counts, so none is taken twice.
        m_tick.setSingleShot(true);
        m_tick.setInterval(2000);
        connect(&m_tick, &QTimer::timeout, this, &Follower::tick);
        m_tick.start();
        m_bus.onSignal = [this](DBusMessage* m) { signalReceived(m); };
        m_bus.onDisconnected = [] { QCoreApplication::exit(3); };

        // Only the players' names (not every client's comings and goings),
        // and every player's signals, matched by path; the sender tells which.
        m_bus.addMatch("type='signal',sender='org.freedesktop.DBus',path='/org/freedesktop/DBus',"
                       "interface='org.freedesktop.DBus',member='NameOwnerChanged',arg0namespace='org.mpris.MediaPlayer2'");
        m_bus.addMatch("type='signal',path='/org/mpris/MediaPlayer2',interface='org.freedesktop.DBus.Properties',"
                       "member='PropertiesChanged',arg0='org.mpris.MediaPlayer2.Player'");
        m_bus.addMatch("type='signal',path='/org/mpris/MediaPlayer2',interface='org.mpris.MediaPlayer2.Player',member='Seeked'");
        const auto names = m_bus.callAndWait(StreamBus::methodCall(QStringLiteral(DBUS_SERVICE_DBUS), DBUS_PATH_DBUS,
                                                                   DBUS_INTERFACE_DBUS, "ListNames"));
        for (const QString& name : names.value_or(QVariantList()).value(0).toStringList())
            if (isPlayerName(name))
                add(name);
        report();
    }

private:
    struct Player {
        QString owner;
        QString desktopEntry;
        mpris::PlayerReport last;
        mpris::PlayerOrder order;
        qint64 positionAt = 0;      // when last.position was read
        bool positionStale = false; // something else changed since
        bool noPosition = false;    // the player has none to read
    };

    void signalReceived(DBusMessage* m)
    {
        const char* member = dbus_message_get_member(m);
        const char* interface = dbus_message_get_interface(m);
        if (!member || !interface)
            return;
        const QVariantList args = mpris::messageArguments(m);
        if (qstrcmp(interface, DBUS_INTERFACE_DBUS) == 0 && qstrcmp(member, "NameOwnerChanged") == 0) {
            if (qstrcmp(dbus_message_get_sender(m), DBUS_SERVICE_DBUS) == 0 && args.size() == 3)
                nameOwnerChanged(args[0].toString(), args[1].toString(), args[2].toString());
            return;
        }
        if (qstrcmp(dbus_message_get_path(m), "/org/mpris/MediaPlayer2") != 0)
            return;
        const QString name = nameOf(textOf(dbus_message_get_sender(m)));
        if (name.isEmpty())
            return;
        if (qstrcmp(interface, DBUS_INTERFACE_PROPERTIES) == 0 && qstrcmp(member, "PropertiesChanged") == 0)
            propertiesChanged(m_players[name], args);
        else if (qstrcmp(interface, "org.mpris.MediaPlayer2.Player") == 0 && qstrcmp(member, "Seeked") == 0)
            seeked(name, args);
    }

    void nameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner)
    {
        if (!isPlayerName(name))
            return;
        if (!oldOwner.isEmpty())
            remove(name);
        if (!newOwner.isEmpty())
            add(name, newOwner);
        m_report.start();
    }

    void propertiesChanged(Player& p, const QVariantList& args)
    {
        if (args.size() < 2 || args[0].toString() != kPlayer)
            return;
        if (!args.value(2).toStringList().isEmpty()) {
            // Values left out of the signal: read them all again.
            readAll(p);
        } else {
            const mpris::PropertyChange change = mpris::applyPlayerProperties(p.last, args[1].toMap());
            if (change.position) {
                positionRead(p);
            } else if (change.shown) {
                p.positionStale = true;
            }
        }
        noteActive(p);
    }

    void seeked(const QString& name, const QVariantList& args)
    {
        Player& p = m_players[name];
        bool ok = false;
        const qint64 position = args.value(0).toLongLong(&ok);
        if (ok) {
            p.last.position = position;
            positionRead(p);
        } else {
            p.positionStale = true;
        }
        noteActive(p);
        // A seek is a change even where the position lands near its extrapolation.
        if (chosenName() == name)
            m_positionMoved = true;
    }

    QString nameOf(const QString& sender) const
    {
        for (auto it = m_players.begin(); it != m_players.end(); ++it)
            if (it->second.owner == sender || it->first == sender)
                return it->first;
        return {};
    }

    QVariantMap getAll(const QString& service, const char* interface)
    {
        const auto reply = m_bus.callAndWait(StreamBus::methodCall(service, "/org/mpris/MediaPlayer2",
                                                                   DBUS_INTERFACE_PROPERTIES, "GetAll", {interface}));
        return reply ? reply->value(0).toMap() : QVariantMap();
    }

    void readAll(Player& p)
    {
        const QVariantMap props = getAll(p.order.busName, "org.mpris.MediaPlayer2.Player");
        mpris::PlayerReport r;
        r.busName = p.order.busName;
        r.desktopEntry = p.desktopEntry;
        mpris::applyPlayerProperties(r, props);
        p.last = std::move(r);
        positionRead(p);
        // A player without a Position is not asked for it; no answer says nothing.
        p.noPosition = !props.isEmpty() && !props.contains(QStringLiteral("Position"));
    }

    void add(const QString& name, QString owner = {})
    {
        Player p;
        if (owner.isEmpty())
            if (const auto reply = m_bus.callAndWait(StreamBus::methodCall(QStringLiteral(DBUS_SERVICE_DBUS), DBUS_PATH_DBUS,
                                                                           DBUS_INTERFACE_DBUS, "GetNameOwner",
                                                                           {name.toUtf8()})))
                owner = reply->value(0).toString();
        p.owner = owner;
        p.desktopEntry = getAll(name, "org.mpris.MediaPlayer2").value(QStringLiteral("DesktopEntry")).toString();
        p.order.busName = name;
        readAll(p);
        m_players[name] = std::move(p);
        noteActive(m_players[name]);
    }

    void remove(const QString& name) { m_players.erase(name); }

    void positionRead(Player& p)
    {
        p.positionAt = nowMicros();
        p.positionStale = false;
        if (p.order.busName == chosenName())
            m_tick.start();
    }

    void noteActive(Player& p)
    {
        const bool playing = p.last.playbackStatus == QLatin1String("Playing");
        if (playing && !p.order.playing)
            p.order.startedPlaying = ++m_sequence;
        p.order.playing = playing;
        p.order.lastActive = ++m_sequence;
        m_report.start();
    }

    QString chosenName() const
    {
        std::vector<mpris::PlayerOrder> order;
        for (const auto& [name, p] : m_players)
            order.push_back(p.order);
        return mpris::choosePlayer(order);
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
        // Made on first use: most players' artwork is a file.
        if (!m_network)
            m_network = std::make_unique<QNetworkAccessManager>();
        QNetworkReply* reply = m_network->get(request);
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
        const QString name = chosenName();
        const auto it = m_players.find(name);
        const Player* p = it == m_players.end() ? nullptr : &it->second;
        if (p) {
            // Another player's line: its position may be old.
            if (name != m_reportedName) {
                m_reportedName = name;
                if (nowMicros() - p->positionAt > freshMicros)
                    it->second.positionStale = true;
            }
            // The position, read for this line; the reading's answer reports.
            if (p->positionStale && !p->noPosition) {
                m_reportWanted = true;
                if (!m_reading)
                    readPosition(name, false);
                return;
            }
        }
        m_reportWanted = false;
        const bool playing = p && p->last.playbackStatus == QLatin1String("Playing");
        QJsonObject payload;
        if (p)
            payload = mpris::snapshotPayload(p->last, p->positionAt, artworkFor(p->last.metadata));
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
        // What the reader extrapolates from, until the next line.
        m_positionAt = p ? p->positionAt : 0;
        m_position = p ? p->last.position.value_or(0) : 0;
        m_rate = playing ? p->last.rate.value_or(1.0) : 0.0;
        write(mpris::dataLine(payload));
    }

    // One Position reading in flight at a time; its answer reports when a
    // line waits for it, or when it strays from what the last line lets
    // the reader extrapolate (players that seek without a Seeked signal).
    void readPosition(const QString& name, bool checkDrift)
    {
        m_reading = true;
        DBusMessage* call = StreamBus::methodCall(name, "/org/mpris/MediaPlayer2", DBUS_INTERFACE_PROPERTIES, "Get",
                                                  {QByteArrayLiteral("org.mpris.MediaPlayer2.Player"),
                                                   QByteArrayLiteral("Position")});
        m_bus.call(call, [this, name, checkDrift](DBusMessage* reply) {
            m_reading = false;
            const auto it = m_players.find(name);
            if (it != m_players.end()) {
                Player& p = it->second;
                p.positionStale = false;
                bool ok = false;
                const bool answered = reply && dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN;
                const QVariant value = answered ? mpris::messageArguments(reply).value(0) : QVariant();
                const qint64 position =
                    value.metaType().id() == QMetaType::LongLong || value.metaType().id() == QMetaType::Int
                            || value.metaType().id() == QMetaType::ULongLong || value.metaType().id() == QMetaType::UInt
                        ? value.toLongLong(&ok)
                        : 0;
                // A player that refuses the reading is not asked again.
                if (reply && !answered && !dbus_message_is_error(reply, DBUS_ERROR_NO_REPLY)
                    && !dbus_message_is_error(reply, DBUS_ERROR_TIMEOUT))
                    p.noPosition = true;
                if (ok) {
                    p.last.position = position;
                    positionRead(p);
                    const double expected = double(m_position) + m_rate * double(p.positionAt - m_positionAt);
                    if (checkDrift && name == chosenName() && std::abs(double(position) - expected) > 1'000'000) {
                        m_positionMoved = true;
                        m_reportWanted = true;
                    }
                }
            }
            if (m_reportWanted)
                report();
        });
    }

    void tick()
    {
        m_bus.expire();
        if (!m_bus.connected())
            QCoreApplication::exit(3);
        if (m_parentPid > 0 && ::getppid() != m_parentPid)
            QCoreApplication::exit(0);
        pollfd out{STDOUT_FILENO, 0, 0};
        if (::poll(&out, 1, 0) > 0 && (out.revents & (POLLERR | POLLHUP | POLLNVAL)))
            QCoreApplication::exit(0);
        const QString name = chosenName();
        const auto it = m_players.find(name);
        if (it != m_players.end() && it->second.last.playbackStatus == QLatin1String("Playing")
            && !it->second.noPosition && !m_reading && m_hasReported)
            readPosition(name, true);
        m_tick.start();
    }

    void write(const QByteArray& line)
    {
        if (std::fwrite(line.constData(), 1, size_t(line.size()), stdout) != size_t(line.size()) || std::fflush(stdout) != 0)
            QCoreApplication::exit(0);
    }

    StreamBus& m_bus;
    qint64 m_parentPid;
    std::map<QString, Player> m_players;
    qint64 m_sequence = 0;
    QTimer m_report, m_tick;
    QString m_artUrl;
    std::optional<mpris::Artwork> m_artwork;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QPointer<QNetworkReply> m_download;
    bool m_hasReported = false;
    bool m_positionMoved = false;
    bool m_reading = false;
    bool m_reportWanted = false;
    QString m_reportedName;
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
    const auto noBus = [] {
        std::fputs("tarvio-media-adapter: no session bus\n", stderr);
        return 3;
    };
    if (args[0] == QLatin1String("stream")) {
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
        StreamBus streamBus;
        if (!streamBus.open())
            return noBus();
        Follower follower(streamBus, debounce, parent);
        return app.exec();
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return noBus();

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
    return usage();
}

#include "main.moc"
