#include "island/morph/morphhost.h"

#include "features/tools/stopwatch.h"

#include "features/system/keepawakestate.h"
#include "features/system/systemmodule.h"
#include "features/timer/focustimer.h"
#include "island/morph/morphvalues.h"
#include "island/state/appmodel.h"
#include "model/localizer.h"

#include <QLoggingCategory>

namespace tarvio::morph {

Q_LOGGING_CATEGORY(lcMorph, "IslandPreview")

namespace {

QString l1(const char* text) { return QString::fromLatin1(text); }

} // namespace

MorphHost::MorphHost(AppModel& model, SystemModule& system, FocusTimer& timer, Stopwatch& stopwatch, Hooks hooks, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_system(system)
    , m_timer(timer)
    , m_stopwatch(stopwatch)
    , m_hooks(std::move(hooks))
{
    for (auto signal : {&AppModel::settingsChanged, &AppModel::liveActivityInputsChanged,
                        &AppModel::islandLayoutChanged, &AppModel::featuresChanged, &AppModel::previewsChanged})
        connect(&m_model, signal, this, &MorphHost::bump);
    connect(&system, &SystemModule::keepAwakeChanged, this, &MorphHost::bump);
    connect(&timer, &FocusTimer::timerChanged, this, &MorphHost::bump);
}

void MorphHost::bump()
{
    ++m_revision;
    Q_EMIT changed();
}

double MorphHost::closedWidth() const
{
    const auto& g = m_model.notchGeometry();
    return closedSize(m_model.isAttachedToEdge(), g.notchWidth, g.notchHeight).width;
}

double MorphHost::closedHeight() const
{
    const auto& g = m_model.notchGeometry();
    return closedSize(m_model.isAttachedToEdge(), g.notchWidth, g.notchHeight).height;
}

bool MorphHost::hasLiveActivity() const { return m_model.hasLiveActivity(); }
bool MorphHost::reduceMotion() const { return m_model.settings().reduceMotion; }

QString MorphHost::tr(const QString& english) const { return Localizer::translate(english, m_model.settings().language); }

QVariantList MorphHost::controls(const QList<Control>& list) const
{
    QVariantList out;
    for (const Control& c : list)
        out.append(QVariantMap{{l1("id"), c.id},
                               {l1("symbol"), c.symbol},
                               {l1("label"), tr(c.label)},
                               {l1("prominent"), c.prominent}});
    return out;
}

TimeState MorphHost::timeState(bool stopwatch) const
{
    const LiveActivityInputs& in = m_model.liveActivityInputs();
    TimeState t;
    t.stopwatch = stopwatch;
    t.pomodoro = in.pomodoro;
    t.isBreak = in.timerIsBreak;
    t.running = stopwatch ? in.stopwatchStarted.has_value() : m_timer.end().has_value();
    return t;
}

QVariantMap MorphHost::timeFace(const QString& activity) const
{
    const bool stopwatch = activity == QLatin1String("stopwatch");
    const TimeState t = timeState(stopwatch);
    const LiveActivityInputs& in = m_model.liveActivityInputs();
    const QDateTime now = m_model.clock().now();
    const double seconds = stopwatch ? stopwatchSeconds(in.stopwatchElapsed, in.stopwatchStarted, now)
                                     : countdownSeconds(m_timer.remaining(), m_timer.end(), now);
    return {{l1("tint"), timeTint(t)},
            {l1("symbol"), timeSymbol(t)},
            {l1("heading"), tr(timeHeading(t))},
            {l1("paused"), timeShowsPaused(t) ? tr(l1("Paused")) : QString()},
            {l1("clock"), timeClock(t, seconds)},
            {l1("pomodoro"), !stopwatch && t.pomodoro},
            {l1("isBreak"), t.isBreak},
            {l1("character"), m_model.settings().pomodoroCharacter},
            {l1("controls"), controls(timeControls(t))},
            {l1("refresh"), !t.running ? 0.0 : stopwatch ? 0.25 : 0.1}};
}

QVariantMap MorphHost::awakeFace() const
{
    const KeepAwakeState& k = m_system.keepAwakeState();
    const AwakeState a{k.awakeUntil(), k.awakeStarted()};
    const QDateTime now = m_model.clock().now();
    return {{l1("tint"), l1("#ffd60a")},
            {l1("symbol"), l1("cup.and.saucer.fill")},
            {l1("heading"), tr(l1("Keep awake"))},
            {l1("clock"), awakeClock(a, now)},
            {l1("spent"), awakeSpent(a, now).value_or(QString())},
            {l1("controls"), controls(awakeControls())},
            {l1("refresh"), k.isAwake() ? 1.0 : 0.0}};
}

RecognitionState MorphHost::recognition() const
{
    if (m_hooks.recognition)
        return m_hooks.recognition();
    RecognitionState r;
    r.listening = m_model.liveActivityInputs().recognitionListening;
    return r;
}

QVariantMap MorphHost::activityFace(const QString& raw) const
{
    const MiniActivity activity = miniActivityFromRawValue(raw).value_or(MiniActivity::recording);
    const RecognitionState r = recognition();
    auto text = [this](const FaceText& t) { return t.translate && !t.text.isEmpty() ? tr(t.text) : t.text; };
    return {{l1("tint"), activityTint(activity)},
            {l1("symbol"), activitySymbol(activity)},
            {l1("status"), text(activityStatus(activity, r))},
            {l1("heading"), text(activityHeading(activity, r))},
            {l1("subtitle"), text(activitySubtitle(activity, r))},
            {l1("subtitleSize"), r.artist.isEmpty() ? 10 : 11},
            {l1("artwork"), activityShowsArtwork(activity, r) ? r.artwork : QString()},
            {l1("controls"), controls(activityButtons(activity, r))}};
}

QVariantMap MorphHost::keyboardFace() const
{
    return {{l1("tint"), l1("#0a84ff")},
            {l1("heading"), tr(l1("Keyboard locked"))},
            {l1("slider"), tr(l1("Slide to unlock"))}};
}

void MorphHost::open(const QString& activity) { m_model.compactActivityClicked(activity); }

void MorphHost::showControls(const QString& activity) { m_model.showMiniActivityControls(activity); }

bool MorphHost::trigger(const QString& raw, const QString& id)
{
    const auto activity = miniActivityFromRawValue(raw);
    if (!activity)
        return false;
    switch (*activity) {
    case MiniActivity::timer: return timeControl(false, id);
    case MiniActivity::stopwatch: return timeControl(true, id);
    case MiniActivity::awake:
        if (id == QLatin1String("restart")) {
            m_system.keepAwakeState().restartCount();
            return true;
        }
        if (id == QLatin1String("stop")) {
            m_system.keepAwakeState().stopAwake();
            return true;
        }
        return false;
    default: return activityControl(*activity, id);
    }
}

bool MorphHost::timeControl(bool stopwatch, const QString& id)
{
    const TimeState t = timeState(stopwatch);
    if (id == QLatin1String("reset")) {
        if (stopwatch)
            resetStopwatch();
        else
            m_timer.resetTimer();
        return true;
    }
    if (id == QLatin1String("pause") || id == QLatin1String("resume")) {
        if (stopwatch)
            toggleStopwatch();
        else if (t.running)
            m_timer.pauseTimer();
        else
            m_timer.startTimer();
        return true;
    }
    if (id == QLatin1String("addMinute") && !stopwatch) {
        m_timer.extendTimer();
        return true;
    }
    return false;
}

void MorphHost::toggleStopwatch() { m_stopwatch.toggle(); }

void MorphHost::resetStopwatch()
{
    m_stopwatch.reset();
    // A reset stopwatch is no longer live, so its controls close.
    m_model.clearInactiveMiniActivityControls();
    m_model.layoutChanged();
}

bool MorphHost::activityControl(MiniActivity activity, const QString& id)
{
    const RecognitionState r = recognition();
    bool offered = false;
    for (const Control& c : activityButtons(activity, r))
        offered = offered || c.id == id;
    if (!offered)
        return false;
    if (id == QLatin1String("stopRecording")) {
        if (m_hooks.openScreenRecording && m_hooks.openScreenRecording())
            return true;
        qCWarning(lcMorph) << "no screen capture tool to stop the recording with";
        return false;
    }
    if (id == QLatin1String("cancel") || id == QLatin1String("close")) {
        if (m_hooks.cancelRecognition) {
            m_hooks.cancelRecognition();
        } else {
            m_model.updateLiveActivityInputs([](LiveActivityInputs& in) {
                in.recognitionListening = false;
                in.recognitionVisible = false;
            });
            m_model.clearInactiveMiniActivityControls();
            m_model.layoutChanged();
        }
        return true;
    }
    if (id == QLatin1String("copy")) {
        if (!m_hooks.copyRecognitionResult)
            return false;
        m_hooks.copyRecognitionResult();
        return true;
    }
    if (id == QLatin1String("tryAgain")) {
        if (!m_hooks.startRecognition)
            return false;
        m_hooks.startRecognition();
        return true;
    }
    if (id == QLatin1String("openSong")) {
        if (!openableSongAddress(r.musicURL) || !m_hooks.openURL)
            return false;
        m_hooks.openURL(QUrl(r.musicURL));
        return true;
    }
    if (id == QLatin1String("openSettings")) {
        if (!m_hooks.openURL)
            return false;
        m_hooks.openURL(QUrl(l1(microphoneSettingsAddress)));
        return true;
    }
    return false;
}

void MorphHost::unlockKeyboard()
{
    if (m_hooks.stopKeyboardCleaning)
        m_hooks.stopKeyboardCleaning();
    // The model's record of the lock ends with the cleaner's; the preview
    // closes with it.
    m_model.updateLiveActivityInputs([](LiveActivityInputs& in) { in.keyboardCleaning = false; });
    m_model.clearInactiveMiniActivityControls();
    m_model.layoutChanged();
}

} // namespace tarvio::morph
