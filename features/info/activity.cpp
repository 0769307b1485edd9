#include "features/info/activity.h"

#include "model/tarviosettings.h"
#include "model/unreadablevalue.h"
#include "platform/base/jsontext.h"
#include "platform/defaults.h"

#include <QPointer>
#include <cmath>

namespace tarvio {

std::optional<ActivityDay> ActivityDay::rollover(const QDateTime& at)
{
    const QString key = activityday::dateKey(at);
    if (key == date)
        return std::nullopt;
    ActivityDay finished = std::move(*this);
    *this = ActivityDay{key};
    if (finished.date.isEmpty())
        return std::nullopt;
    return finished;
}

namespace activity {

namespace {

using json = nlohmann::json;

std::optional<ActivityDay> decodeDay(const json& j)
{
    if (!j.is_object())
        return std::nullopt;
    const auto date = j.find("date");
    const auto keys = j.find("keys");
    const auto distance = j.find("distance");
    const auto focus = j.find("focusSeconds");
    const auto apps = j.find("applications");
    if (date == j.end() || keys == j.end() || distance == j.end() || focus == j.end() || apps == j.end())
        return std::nullopt;
    if (!date->is_string() || !keys->is_number_integer() || !distance->is_number() || !focus->is_number() ||
        !apps->is_object())
        return std::nullopt;
    if (keys->is_number_unsigned() && keys->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    ActivityDay day;
    day.date = QString::fromStdString(date->get<std::string>());
    day.keys = keys->get<qint64>();
    day.distance = distance->get<double>();
    day.focusSeconds = focus->get<double>();
    for (const auto& [name, seconds] : apps->items()) {
        if (!seconds.is_number())
            return std::nullopt;
        day.applications[QString::fromStdString(name)] = seconds.get<double>();
    }
    if (!std::isfinite(day.distance) || !std::isfinite(day.focusSeconds))
        return std::nullopt;
    return day;
}

// Ordered members: the keys stay in the table's order.
using ordered = nlohmann::ordered_json;

} // namespace

std::optional<QList<ActivityDay>> decodeDays(const QByteArray& bytes)
{
    const auto doc = jsontext::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!doc || !doc->is_array())
        return std::nullopt;
    QList<ActivityDay> days;
    for (const json& j : *doc) {
        auto day = decodeDay(j);
        if (!day)
            return std::nullopt;
        days.append(std::move(*day));
    }
    return days;
}

QByteArray encodeDays(const QList<ActivityDay>& days)
{
    ordered out = ordered::array();
    for (const ActivityDay& d : days) {
        ordered apps = ordered::object();
        for (const auto& [name, seconds] : d.applications)
            apps[name.toStdString()] = std::isfinite(seconds) ? seconds : 0.0;
        ordered day = ordered::object();
        day["date"] = d.date.toStdString();
        day["keys"] = d.keys;
        day["distance"] = std::isfinite(d.distance) ? d.distance : 0.0;
        day["focusSeconds"] = std::isfinite(d.focusSeconds) ? d.focusSeconds : 0.0;
        day["applications"] = std::move(apps);
        out.push_back(std::move(day));
    }
    return QByteArray::fromStdString(out.dump(-1, ' ', false, ordered::error_handler_t::replace));
}

double sampleStep(double elapsed)
{
    if (std::isnan(elapsed) || elapsed >= maximumStep)
        return maximumStep;
    return elapsed < 0 ? 0 : elapsed;
}

} // namespace activity

ActivityService::ActivityService(Clock& clock, Defaults& defaults, IslandContext& island, InputMonitor* input,
                                 ActiveApplication* applications, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_defaults(defaults)
    , m_island(island)
    , m_input(input)
    , m_applications(applications)
    , m_lastSample(clock.now())
{
    if (const auto stored = m_defaults.value(QString::fromLatin1(storageKey))) {
        const auto bytes = stored->toData();
        const auto days = bytes ? activity::decodeDays(*bytes) : std::nullopt;
        if (!days) {
            m_storedUnreadable = true;
        } else if (!days->isEmpty()) {
            m_today = days->back();
            const qsizetype finished = days->size() - 1;
            m_history = days->mid(std::max<qsizetype>(0, finished - activity::historyDays),
                                  std::min<qsizetype>(finished, activity::historyDays));
        }
    }
    rollover();
}

ActivityService::~ActivityService()
{
    m_listener.reset();
    m_frontWatch.reset();
}

void ActivityService::rollover()
{
    auto finished = m_today.rollover(m_clock.now());
    if (!finished)
        return;
    m_history.append(std::move(*finished));
    if (m_history.size() > activity::historyDays)
        m_history.remove(0, m_history.size() - activity::historyDays);
    m_point.reset();
}

void ActivityService::sync()
{
    if (!m_island.settings().extra.activityEnabled) {
        stop();
        return;
    }
    if (m_timer.isActive())
        return;
    if (m_input) {
        QPointer<ActivityService> self(this);
        InputMonitor::PointerListener l;
        l.moved = [self] { if (self) self->record(Input::motion); };
        l.pressed = [self](InputMonitor::Button b) {
            if (self && b != InputMonitor::Button::other)
                self->record(Input::click);
        };
        l.keyPressed = [self] { if (self) self->record(Input::key); };
        m_listener = m_input->addPointerListener(std::move(l));
    }
    if (m_applications) {
        QPointer<ActivityService> self(this);
        const auto take = [self](std::optional<ApplicationInfo> app) {
            if (self)
                self->m_front = app && !app->name.isEmpty() ? std::optional<QString>(app->name) : std::nullopt;
        };
        m_frontWatch = m_applications->watchChanges(take);
        m_applications->current(take);
    }
    m_lastSample = m_clock.now();
    m_timer.repeat(m_clock, activity::samplePeriod, [this] { sample(); });
}

void ActivityService::stop()
{
    m_listener.reset();
    m_frontWatch.reset();
    m_timer.cancel();
    m_point.reset();
    save();
}

void ActivityService::clear()
{
    m_today = ActivityDay{activityday::dateKey(m_clock.now())};
    m_history.clear();
    save();
    Q_EMIT changed();
}

void ActivityService::record(Input input)
{
    if (m_island.screenIsLocked())
        return;
    rollover();
    m_lastInput = m_clock.now();
    switch (input) {
    case Input::key:
        // Saturating: a count, never a key.
        if (m_today.keys < std::numeric_limits<qint64>::max())
            ++m_today.keys;
        break;
    case Input::motion: {
        const QPointF now = m_input ? m_input->pointer() : QPointF();
        if (m_point) {
            const double d = std::hypot(now.x() - m_point->x(), now.y() - m_point->y());
            if (d < activity::jumpLimit)
                m_today.distance += d;
        }
        m_point = now;
        break;
    }
    case Input::click:
        break;
    }
    Q_EMIT changed();
}

void ActivityService::sample()
{
    const QDateTime now = m_clock.now();
    const double step = activity::sampleStep(double(m_lastSample.msecsTo(now)) / 1000.0);
    m_lastSample = now;
    rollover();
    if (m_island.screenIsLocked()) {
        Q_EMIT changed();
        return;
    }
    const LiveActivityInputs& inputs = m_island.liveActivityInputs();
    if (m_countdownRunning && m_countdownRunning() && inputs.pomodoro && !inputs.timerIsBreak)
        m_today.focusSeconds += step;
    const bool active = m_lastInput && double(m_lastInput->msecsTo(now)) / 1000.0 < activity::idleSeconds;
    if (m_island.settings().extra.screenTime && active && m_front)
        m_today.applications[*m_front] += step;
    save();
    Q_EMIT changed();
}

void ActivityService::save()
{
    QList<ActivityDay> days = m_history;
    days.append(m_today);
    const QByteArray bytes = activity::encodeDays(days);
    if (m_storedUnreadable) {
        // What we could not read is kept before it is replaced.
        if (const auto old = m_defaults.value(QString::fromLatin1(storageKey)))
            setAside(m_defaults, QString::fromLatin1(unreadableKey), *old);
        m_storedUnreadable = false;
    }
    m_defaults.setData(QString::fromLatin1(storageKey), bytes);
}

} // namespace tarvio
