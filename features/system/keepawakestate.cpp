#include "features/system/keepawakestate.h"

#include "model/localizer.h"
#include "platform/clock.h"
#include "platform/keepawake.h"

namespace tarvio {

QString formattedTime(const TarvioSettings& settings, const QDateTime& date, const QLocale& locale)
{
    const QTime time = date.toLocalTime().time();
    if (settings.timeFormat == QLatin1String("12-Hour"))
        return locale.toString(time, QStringLiteral("h:mm AP"));
    if (settings.timeFormat == QLatin1String("24-Hour"))
        return locale.toString(time, QStringLiteral("HH:mm"));
    return locale.toString(time, QLocale::ShortFormat);
}

KeepAwakeState::KeepAwakeState(Clock& clock, IslandContext& island, Host host) : m_clock(clock), m_island(island), m_host(std::move(host)) {}

KeepAwakeState::~KeepAwakeState()
{
    // Quitting lets go of the hold.
    if (m_isAwake)
        if (KeepAwake* service = m_host.service())
            service->release();
}

void KeepAwakeState::changed()
{
    if (m_host.changed)
        m_host.changed();
}

void KeepAwakeState::layout()
{
    m_island.layoutChanged();
}

void KeepAwakeState::restartCount()
{
    if (!m_isAwake)
        return;
    m_awakeStarted = m_clock.now();
    changed();
}

void KeepAwakeState::startAwake(const std::optional<QDateTime>& until, bool notify)
{
    if (until && *until <= m_clock.now())
        return;
    if (m_isAwake)
        return apply(until, notify);
    if (m_pending) {
        // One request at a time; its answer takes the latest wish.
        m_pending->until = until;
        m_pending->notify = m_pending->notify || notify;
        return;
    }
    KeepAwake* service = m_host.service();
    if (!service)
        return apply(until, notify);
    const std::uint64_t generation = ++m_generation;
    m_pending = Request{until, notify, generation};
    std::weak_ptr<int> alive = m_life;
    service->inhibit(QString::fromLatin1(reason), [this, alive, generation](bool ok) {
        if (alive.expired())
            return;
        if (!m_pending || m_pending->generation != generation) {
            // Stopped while asking: give the late hold back.
            if (ok && !m_isAwake)
                if (KeepAwake* service = m_host.service())
                    service->release();
            return;
        }
        const Request request = *m_pending;
        m_pending.reset();
        if (ok) {
            m_isAwake = true;
            m_awakeStarted = m_clock.now();
        }
        // A timed end that passed while asking ends it at the next tick.
        apply(request.until, request.notify);
    });
}

void KeepAwakeState::apply(const std::optional<QDateTime>& until, bool notify)
{
    m_awakeUntil = m_isAwake ? until : std::nullopt;
    changed();
    const TarvioSettings& s = m_island.settings();
    if (notify && m_isAwake && s.caffeineAlerts) {
        m_island.playAlertSound(AlertSoundCategory::everythingElse);
        IslandBanner banner;
        banner.title = QStringLiteral("Keep awake");
        banner.detail = until ? Localizer::translate(QStringLiteral("Until"), s.language) + QLatin1Char(' ')
                                    + formattedTime(s, *until)
                              : Localizer::translate(QStringLiteral("Until stopped"), s.language);
        banner.symbol = QStringLiteral("cup.and.saucer.fill");
        m_island.showBanner(std::move(banner));
    }
    layout();
}

void KeepAwakeState::stopAwake()
{
    if (m_host.closeAwakePreview)
        m_host.closeAwakePreview();
    m_pending.reset();
    if (m_isAwake)
        if (KeepAwake* service = m_host.service())
            service->release();
    const bool was = m_isAwake || m_awakeUntil || m_awakeStarted;
    m_isAwake = false;
    m_awakeUntil.reset();
    m_awakeStarted.reset();
    if (was)
        changed();
    layout();
}

void KeepAwakeState::expire()
{
    if (m_awakeUntil && *m_awakeUntil <= m_clock.now())
        stopAwake();
}

} // namespace tarvio
