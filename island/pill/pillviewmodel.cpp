#include "island/pill/pillviewmodel.h"

#include "features/tools/stopwatch.h"

#include "features/calls/callsmodule.h"
#include "features/calls/meetingalerts.h"
#include "features/system/systemmodule.h"
#include "features/system/keepawakestate.h"
#include "features/timer/focustimer.h"
#include "island/pill/activitycard.h"
#include "island/pill/badgerules.h"
#include "island/pill/pillrules.h"
#include "island/state/appmodel.h"
#include "features/media/mediastate.h"
#include "model/geometry/islandmetrics.h"
#include "model/localizer.h"
#include "platform/pasteboard.h"

#include <QLocale>

namespace tarvio {

namespace {

QColor color(const SrgbColor& c) { return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(c.opacity)); }

QString slotKind(pill::Slot::Kind kind)
{
    switch (kind) {
    case pill::Slot::Kind::empty: return QStringLiteral("empty");
    case pill::Slot::Kind::symbol: return QStringLiteral("symbol");
    case pill::Slot::Kind::text: return QStringLiteral("text");
    case pill::Slot::Kind::albumRing: return QStringLiteral("albumRing");
    case pill::Slot::Kind::levelMeter: return QStringLiteral("levelMeter");
    case pill::Slot::Kind::companion: return QStringLiteral("companion");
    case pill::Slot::Kind::meetingIcon: return QStringLiteral("meetingIcon");
    }
    return {};
}

QVariantMap slotMap(const pill::Slot& s)
{
    return {{QStringLiteral("kind"), slotKind(s.kind)},
            {QStringLiteral("symbol"), s.symbol},
            {QStringLiteral("badgeSymbol"), s.badgeSymbol},
            {QStringLiteral("text"), s.text},
            {QStringLiteral("color"), color(s.color)},
            {QStringLiteral("monospaced"), s.monospaced},
            {QStringLiteral("scale"), s.scale}};
}

QString styleName(pill::CardControl::Style style)
{
    switch (style) {
    case pill::CardControl::Style::circle: return QStringLiteral("circle");
    case pill::CardControl::Style::action: return QStringLiteral("action");
    case pill::CardControl::Style::pill: return QStringLiteral("pill");
    case pill::CardControl::Style::native: return QStringLiteral("native");
    case pill::CardControl::Style::stop: return QStringLiteral("stop");
    }
    return {};
}

} // namespace

PillViewModel::PillViewModel(AppModel& model, SystemModule& system, CallsModule& calls, FocusTimer& timer,
                             Stopwatch& stopwatch, MediaState& media, Services services, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_system(system)
    , m_calls(calls)
    , m_timer(timer)
    , m_stopwatch(stopwatch)
    , m_media(media)
    , m_services(std::move(services))
{
    for (auto signal : {&AppModel::islandLayoutChanged, &AppModel::liveActivityInputsChanged,
                        &AppModel::settingsChanged, &AppModel::islandFlagsChanged, &AppModel::previewsChanged,
                        &AppModel::miniSelectionChanged, &AppModel::featuresChanged,
                        &AppModel::expandedChanged})
        connect(&m_model, signal, this, &PillViewModel::bump);
    connect(&m_media, &MediaState::mediaChanged, this, &PillViewModel::bump);
    connect(&system, &SystemModule::keepAwakeChanged, this, &PillViewModel::bump);
    connect(&timer, &FocusTimer::timerChanged, this, &PillViewModel::bump);
    m_badges = m_model.displayedMiniActivitiesRaw();
}

void PillViewModel::bump()
{
    ++m_revision;
    Q_EMIT changed();
    if (QStringList badges = m_model.displayedMiniActivitiesRaw(); badges != m_badges) {
        m_badges = std::move(badges);
        Q_EMIT badgesChanged();
    }
}

pill::ActivityState PillViewModel::state() const
{
    const QDateTime now = m_model.clock().now();
    const LiveActivityInputs& in = m_model.liveActivityInputs();
    pill::ActivityState s;
    s.pomodoro = in.pomodoro;
    s.timerIsBreak = in.timerIsBreak;
    const FocusTimer& timer = m_timer;
    s.timerRemaining = timer.remaining();
    s.timerDuration = timer.duration();
    s.timerEnd = timer.end();
    s.stopwatchStarted = in.stopwatchStarted;
    s.stopwatchElapsed = in.stopwatchElapsed;
    s.awakeUntil = m_system.keepAwakeState().awakeUntil();
    s.awakeStarted = m_system.keepAwakeState().awakeStarted();
    s.musicIsPlaying = m_media.musicIsPlaying();
    s.musicPosition = m_media.currentMusicPosition(now);
    s.musicDuration = m_media.musicDuration();
    const TintColor tint = m_media.musicTint();
    s.musicTint = {tint.red, tint.green, tint.blue, tint.opacity};
    s.recognitionListening = in.recognitionListening;
    if (m_services.recognition) {
        const Services::Recognition r = m_services.recognition();
        s.recognitionListening = s.recognitionListening || r.listening;
        s.recognitionTitle = r.title;
        s.recognitionArtist = r.artist;
        s.recognitionMessage = r.message;
        s.recognitionHasSongAddress = !r.songAddress.isEmpty();
    }
    s.meetingName = in.meetingName;
    s.meetingElapsed = m_calls.meetingAlerts().meetingElapsed(now);
    s.meetingHasApplication = in.meetingBundleID.has_value();
    return s;
}

double PillViewModel::pillWidth() const
{
    return pill::pillSize(m_model.notchGeometry(), m_model.isAttachedToEdge(), m_model.hasLiveActivity(),
                          m_model.notchApproach(), IslandSizing::from(m_model.settings()))
        .width;
}

double PillViewModel::pillHeight() const
{
    return pill::pillSize(m_model.notchGeometry(), m_model.isAttachedToEdge(), m_model.hasLiveActivity(),
                          m_model.notchApproach(), IslandSizing::from(m_model.settings()))
        .height;
}

double PillViewModel::closedHeight() const
{
    return pill::closedHeight(m_model.notchGeometry(), m_model.isAttachedToEdge());
}

bool PillViewModel::showsClock() const
{
    return pill::showsClock(m_model.settings().closedPillClock, m_model.notchGeometry().hasNotch,
                            m_model.hasLiveActivity());
}

double PillViewModel::refreshInterval() const
{
    return pill::refreshInterval(m_model.liveActivityInputs().stopwatchStarted.has_value(),
                                 m_model.activeMiniActivity(), m_model.pomodoro());
}

bool PillViewModel::opensOnDoubleClick() const
{
    return m_model.settings().requireDoubleClick && !m_model.hasLiveActivity();
}

bool PillViewModel::reduceMotion() const { return m_model.settings().reduceMotion; }

bool PillViewModel::levelMeterRunning() const { return m_media.musicIsPlaying() && !m_model.settings().reduceMotion; }

double PillViewModel::albumProgress() const
{
    return pill::albumProgress(m_media.musicPosition(), m_media.musicDuration());
}

QColor PillViewModel::musicTint() const
{
    const TintColor t = m_media.musicTint();
    return color({t.red, t.green, t.blue, t.opacity});
}

QString PillViewModel::meetingIcon() const { return m_services.meetingIcon ? m_services.meetingIcon() : QString(); }

QVariantMap PillViewModel::strip() const
{
    const pill::Strip s = pill::strip(m_model.extraMiniActivities().size(), m_model.displayedMiniActivities().size(),
                                      m_model.miniOverflowExpanded());
    return {{QStringLiteral("width"), s.width},
            {QStringLiteral("leadingPadding"), s.leadingPadding},
            {QStringLiteral("overflowShown"), s.overflowShown},
            {QStringLiteral("overflowText"), s.overflowText},
            {QStringLiteral("overflowSymbol"), s.overflowSymbol},
            {QStringLiteral("overflowLabel"), tr(s.overflowLabel)}};
}

double PillViewModel::cardWidth() const { return m_model.compactActivitySurfaceWidth(); }

double PillViewModel::cardStripHeight() const
{
    return m_model.isAttachedToEdge() ? m_model.notchGeometry().notchHeight : 12;
}

QVariantMap PillViewModel::leading() const
{
    return slotMap(pill::leadingSlot(m_model.activeMiniActivity(), state(), m_model.settings(), m_model.clock().now()));
}

QVariantMap PillViewModel::trailing() const
{
    return slotMap(pill::trailingSlot(m_model.activeMiniActivity(), state(), m_model.settings(), m_model.clock().now()));
}

QString PillViewModel::clockDay() const
{
    return QLocale().toString(m_model.clock().now().toLocalTime(), QStringLiteral("ddd d"));
}

QString PillViewModel::clockTime() const
{
    return formattedTime(m_model.settings(), m_model.clock().now().toLocalTime());
}

QVariantList PillViewModel::levelBars(double seconds) const
{
    QVariantList out;
    for (double h : pill::levelBarHeights(m_media.musicIsPlaying(), seconds))
        out.append(h);
    return out;
}

QString PillViewModel::tr(const QString& english) const
{
    return Localizer::translate(english, m_model.settings().language);
}

QString PillViewModel::label(const QString& activity) const
{
    const auto a = miniActivityFromRawValue(activity);
    return a ? tr(pill::miniActivityLabel(*a)) : QString();
}

QVariantMap PillViewModel::badge(const QString& activity) const
{
    const auto a = miniActivityFromRawValue(activity);
    if (!a)
        return {};
    const pill::ActivityState s = state();
    const QString status = pill::miniBadgeStatus(*a, s, m_model.settings(), m_model.clock().now());
    QString icon;
    switch (pill::badgeIcon(*a)) {
    case pill::BadgeIcon::symbol: icon = QStringLiteral("symbol"); break;
    case pill::BadgeIcon::artwork: icon = QStringLiteral("artwork"); break;
    case pill::BadgeIcon::meetingIcon: icon = QStringLiteral("meeting"); break;
    }
    return {{QStringLiteral("icon"), icon},
            {QStringLiteral("symbol"), pill::miniSymbol(*a, s.pomodoro, s.timerIsBreak)},
            {QStringLiteral("status"), status},
            {QStringLiteral("label"), label(activity) + QStringLiteral(", ") + status}};
}

QVariantMap PillViewModel::card(const QString& activity) const
{
    const auto a = miniActivityFromRawValue(activity);
    if (!a)
        return {};
    const pill::ActivityCard c = pill::activityCard(*a, state(), m_model.settings(), m_model.clock().now());
    QVariantList controls;
    for (const pill::CardControl& k : c.controls)
        controls.append(QVariantMap{{QStringLiteral("action"), pill::rawValue(k.action)},
                                    {QStringLiteral("style"), styleName(k.style)},
                                    {QStringLiteral("symbol"), k.symbol},
                                    {QStringLiteral("title"), k.title},
                                    {QStringLiteral("color"), color(k.color)}});
    QString status;
    if (c.status == pill::ActivityCard::Status::timerBar)
        status = QStringLiteral("timer");
    else if (c.status == pill::ActivityCard::Status::stopwatchClock)
        status = QStringLiteral("stopwatch");
    return {{QStringLiteral("tint"), color(c.tint)},
            {QStringLiteral("symbol"), c.symbol},
            {QStringLiteral("title"), c.title},
            {QStringLiteral("detail"), c.detail},
            {QStringLiteral("compact"), c.compact},
            {QStringLiteral("status"), status},
            {QStringLiteral("progress"), c.progress},
            {QStringLiteral("clock"), c.clock},
            {QStringLiteral("controls"), controls}};
}

void PillViewModel::openIsland() { m_model.toggleExpanded(std::nullopt); }

void PillViewModel::showControls()
{
    if (const auto a = m_model.activeMiniActivity())
        m_model.showMiniActivityControls(*a);
}

void PillViewModel::openActivity(const QString& activity)
{
    const auto a = miniActivityFromRawValue(activity);
    if (!a)
        return;
    const pill::OpenTarget target = pill::openTarget(*a);
    switch (target.kind) {
    case pill::OpenTarget::Kind::tab:
        m_model.toggleExpanded(target.tab);
        return;
    case pill::OpenTarget::Kind::keyboardUnlock:
        m_model.setKeyboardUnlockOpen(true);
        m_model.layoutChanged();
        return;
    case pill::OpenTarget::Kind::meetingPreview:
        m_model.setOtherActivityHover(MiniActivity::meeting);
        m_model.layoutChanged();
        return;
    }
}

void PillViewModel::badgeClicked(const QString& activity) { m_model.showMiniActivityControls(activity); }

void PillViewModel::badgeHovered(bool inside) { m_model.setHoveringMiniBadge(inside); }

void PillViewModel::toggleOverflow() { m_model.toggleMiniOverflow(); }

void PillViewModel::openCard(const QString& activity)
{
    if (const auto a = miniActivityFromRawValue(activity))
        m_model.toggleExpanded(pill::cardTab(*a));
}

void PillViewModel::closePreview()
{
    m_model.setOtherActivityHover(std::nullopt);
    m_model.layoutChanged();
}

void PillViewModel::cardControl(const QString& activity, const QString& actionRaw)
{
    const auto action = pill::cardActionFromRawValue(actionRaw);
    if (!action || !miniActivityFromRawValue(activity))
        return;
    const auto run = [](const std::function<void()>& f) {
        if (f)
            f();
    };
    switch (*action) {
    case pill::CardAction::resetTimer: m_timer.resetTimer(); return;
    case pill::CardAction::startTimer: m_timer.startTimer(); return;
    case pill::CardAction::pauseTimer: m_timer.pauseTimer(); return;
    case pill::CardAction::extendTimer: m_timer.extendTimer(); return;
    case pill::CardAction::resetStopwatch:
        m_stopwatch.reset();
        closePreview();
        return;
    case pill::CardAction::toggleStopwatch: {
        const bool paused = m_stopwatch.running();
        m_stopwatch.toggle();
        if (paused)
            closePreview();
        return;
    }
    case pill::CardAction::stopRecording: run(m_services.openScreenRecorder); return;
    case pill::CardAction::cancelRecognition: run(m_services.cancelRecognition); return;
    case pill::CardAction::retryRecognition: run(m_services.startRecognition); return;
    case pill::CardAction::openSong: {
        if (!m_services.recognition || !m_services.openURL)
            return;
        const QUrl address = m_services.recognition().songAddress;
        // A recognised song's address comes from the network: only https opens.
        if (address.isValid() && address.scheme() == QLatin1String("https") && !address.host().isEmpty())
            m_services.openURL(address);
        return;
    }
    case pill::CardAction::copyResult: {
        if (!m_services.recognition)
            return;
        const Services::Recognition r = m_services.recognition();
        if (r.title.isEmpty())
            return;
        if (Pasteboard* pasteboard = m_model.services().pasteboard)
            pasteboard->writeText(pill::recognitionResultText(r.artist, r.title));
        return;
    }
    case pill::CardAction::openMeeting:
        if (const auto& id = m_model.liveActivityInputs().meetingBundleID; id && m_services.openApplication)
            m_services.openApplication(*id);
        return;
    case pill::CardAction::stopAwake:
        m_system.keepAwakeState().stopAwake();
        closePreview();
        return;
    }
}

} // namespace tarvio
