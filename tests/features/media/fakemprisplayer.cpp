// A small MPRIS player for the adapter's tests: plays nothing, takes
// "play", "pause", "track TITLE", "jump MICROS" (a seek with Seeked) on
// standard input and prints every call it receives on standard output.
// Its position runs while it plays, as a real player's does; "stall" holds
// it still while playing (a player stuck on a buffer, say).
// Arguments: the bus name's suffix and the desktop entry.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>
#include <unistd.h>

namespace {

const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class Root : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
public:
    Root(QObject* parent, QString entry) : QDBusAbstractAdaptor(parent), m_entry(std::move(entry)) {}
    QString identity() const { return QStringLiteral("Fake Player"); }
    QString desktopEntry() const { return m_entry; }

private:
    QString m_entry;
};

class Player : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double Rate READ rate)
public:
    explicit Player(QObject* parent) : QDBusAbstractAdaptor(parent) { m_since.start(); }

    QString playbackStatus() const { return m_playing ? QStringLiteral("Playing") : QStringLiteral("Paused"); }
    QVariantMap metadata() const
    {
        return {{QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(QStringLiteral("/track/%1").arg(m_track)))},
                {QStringLiteral("xesam:title"), m_title},
                {QStringLiteral("xesam:artist"), QStringList{QStringLiteral("Ann"), QStringLiteral("Bo")}},
                {QStringLiteral("mpris:length"), qlonglong(200'000'000)},
                {QStringLiteral("mpris:artUrl"), m_artUrl}};
    }
    qlonglong position() const
    {
        return m_playing && !m_stalled ? m_position + m_since.nsecsElapsed() / 1000 : m_position;
    }
    double rate() const { return 1.0; }

    void command(const QString& line)
    {
        if (line == QLatin1String("play") || line == QLatin1String("pause")) {
            m_position = position();
            m_since.start();
            m_playing = line == QLatin1String("play");
            changed({{QStringLiteral("PlaybackStatus"), playbackStatus()}});
        } else if (line.startsWith(QLatin1String("track "))) {
            m_title = line.mid(6);
            ++m_track;
            m_position = 0;
            m_since.start();
            changed({{QStringLiteral("Metadata"), metadata()}});
        } else if (line.startsWith(QLatin1String("art "))) {
            m_artUrl = line.mid(4);
            changed({{QStringLiteral("Metadata"), metadata()}});
        } else if (line.startsWith(QLatin1String("jump "))) {
            jump(line.mid(5).toLongLong());
        } else if (line == QLatin1String("stall")) {
            m_position = position();
            m_stalled = true;
        } else if (line == QLatin1String("quit")) {
            QCoreApplication::quit();
        }
    }

public Q_SLOTS:
    void PlayPause() { say(QStringLiteral("PlayPause")); command(m_playing ? QStringLiteral("pause") : QStringLiteral("play")); }
    void Next() { say(QStringLiteral("Next")); }
    void Previous() { say(QStringLiteral("Previous")); }
    void SetPosition(const QDBusObjectPath& track, qlonglong micros)
    {
        say(QStringLiteral("SetPosition %1 %2").arg(track.path()).arg(micros));
        jump(micros);
    }

Q_SIGNALS:
    void Seeked(qlonglong position);

private:
    void jump(qlonglong micros)
    {
        m_position = micros;
        m_since.start();
        Q_EMIT Seeked(micros);
    }
    void changed(const QVariantMap& properties)
    {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("PropertiesChanged"));
        signal << QStringLiteral("org.mpris.MediaPlayer2.Player") << properties << QStringList();
        QDBusConnection::sessionBus().send(signal);
    }

    bool m_playing = false;
    QString m_title = QStringLiteral("First Song");
    QString m_artUrl;
    int m_track = 1;
    qlonglong m_position = 0; // at m_since, while playing
    QElapsedTimer m_since;
    bool m_stalled = false;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString suffix = args.value(1, QStringLiteral("fake"));
    QObject object;
    new Root(&object, args.value(2));
    auto* player = new Player(&object);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(kPath, &object) || !bus.registerService(QStringLiteral("org.mpris.MediaPlayer2.") + suffix))
        return 1;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [player, &input] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        for (const QByteArray& line : QByteArray(buffer, n).split('\n'))
            if (!line.isEmpty())
                player->command(QString::fromUtf8(line));
    });
    say(QStringLiteral("ready"));
    return app.exec();
}

#include "fakemprisplayer.moc"
