#include "platform/linux/backlightbrightness.h"

#include "platform/base/saturating.h"
#include "platform/linux/asyncreply.h"
#include "platform/linux/systemreadings.h"

#include <QDir>

namespace tarvio {

BacklightBrightness::BacklightBrightness(Clock& clock, QDBusConnection systemBus, QString backlightFolder)
    : m_clock(clock), m_folder(std::move(backlightFolder)), m_logind(clock, std::move(systemBus), &m_owner)
{
}

void BacklightBrightness::read(std::function<void(std::optional<double>)> done)
{
    // Most desktops have no backlight; the folder is looked at again only
    // now and then, so a read at rest starts no work elsewhere.
    const double now = m_clock.monotonicSeconds();
    if (now < m_noBacklightUntil)
        return done(std::nullopt);
    if (QDir(m_folder).isEmpty(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        m_noBacklightUntil = now + kNoBacklightRecheck;
        return done(std::nullopt);
    }
    m_noBacklightUntil = 0;
    const QString folder = m_folder;
    runOffMain<double>(
        &m_owner, m_clock, kBackendDeadline,
        [folder]() -> std::optional<double> {
            if (auto b = readBacklight(folder))
                return b->level();
            return std::nullopt;
        },
        std::move(done));
}

void BacklightBrightness::write(double level, std::function<void(bool ok)> done)
{
    auto reply = OnceReply<bool>::start(&m_owner, m_clock, kBackendDeadline,
                                        [done = std::move(done)](std::optional<bool> ok) { done(ok.value_or(false)); });
    const double l = clampFinite(level, 0, 1, 0);
    const QString folder = m_folder;
    runOffMain<Backlight>(
        &m_owner, m_clock, kBackendDeadline / 2, [folder] { return readBacklight(folder); },
        [this, reply, l](std::optional<Backlight> b) {
            if (!b)
                return reply->finish(false);
            m_logind.path([this, reply, l, b](std::optional<QString> path) {
                if (!path)
                    return reply->finish(false);
                auto m = QDBusMessage::createMethodCall(kLogindService, *path, kLogindSession, "SetBrightness");
                m << QStringLiteral("backlight") << b->name
                  << quint32(saturatingRound<std::uint32_t>(l * double(b->maxBrightness)));
                dbusCall(&m_owner, m_clock, m_logind.bus(), m,
                         [reply](std::optional<QDBusMessage> r) { reply->finish(r.has_value()); });
            });
        });
}

} // namespace tarvio
