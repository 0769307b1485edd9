#include "platform/linux/gnomefocusstatus.h"
#include "platform/childprocess.h"

#include "platform/linux/asyncreply.h"

#include <QDBusVariant>
#include <QProcess>

namespace tarvio {

GnomeFocusStatus::GnomeFocusStatus(Clock& clock, QDBusConnection sessionBus, QString gsettingsProgram)
    : m_clock(clock), m_bus(std::move(sessionBus)), m_program(std::move(gsettingsProgram))
{
}

void GnomeFocusStatus::read(std::function<void(bool)> done)
{
    // nullopt from the child: no answer, go on to the notification server.
    auto reply = OnceReply<bool>::start(&m_owner, m_clock, kBackendDeadline / 2,
                                        [this, done = std::move(done)](std::optional<bool> banners) mutable {
                                            if (banners)
                                                return done(!*banners);
                                            readInhibited(std::move(done));
                                        });
    auto* p = new QProcess(&m_owner);
    keepOnlyStandardStreams(*p);
    p->setStandardErrorFile(QProcess::nullDevice());
    auto finish = [p, reply](std::optional<bool> v) {
        reply->finish(v);
        if (p->state() != QProcess::NotRunning) {
            p->kill(); // past the deadline: do not leave it running
            QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
        } else {
            p->deleteLater();
        }
    };
    QObject::connect(p, &QProcess::errorOccurred, p, [finish](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            finish(std::nullopt);
    });
    QObject::connect(p, &QProcess::finished, p, [p, finish](int code, QProcess::ExitStatus status) {
        const QByteArray out = p->readAllStandardOutput().trimmed();
        if (status != QProcess::NormalExit || code != 0)
            return finish(std::nullopt);
        if (out == "true")
            return finish(true);
        if (out == "false")
            return finish(false);
        finish(std::nullopt);
    });
    // A child that outlives the deadline is killed when the reply gives up.
    m_clock.after(kBackendDeadline / 2, [guard = QPointer<QProcess>(p)] {
        if (guard && guard->state() != QProcess::NotRunning)
            guard->kill();
    });
    p->start(m_program, {"get", "org.gnome.desktop.notifications", "show-banners"}, QIODevice::ReadOnly);
}

void GnomeFocusStatus::readInhibited(std::function<void(bool)> done)
{
    auto m = QDBusMessage::createMethodCall("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                            "org.freedesktop.DBus.Properties", "Get");
    m << QStringLiteral("org.freedesktop.Notifications") << QStringLiteral("Inhibited");
    dbusCall(
        &m_owner, m_clock, m_bus, m,
        [done = std::move(done)](std::optional<QDBusMessage> r) {
            if (!r || r->arguments().isEmpty())
                return done(false);
            done(qvariant_cast<QDBusVariant>(r->arguments().first()).variant().toBool());
        },
        kBackendDeadline / 2);
}

} // namespace tarvio
