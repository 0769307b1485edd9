#include "island/header/headerviewmodel.h"

#include "features/system/camerastate.h"
#include "features/system/audio/hudstate.h"
#include "features/system/keepawakestate.h"
#include "features/system/audio/microphones.h"
#include "features/system/screenlockstate.h"
#include "features/system/systemmodule.h"
#include "features/timer/focustimer.h"
#include "features/system/input/keyboardcleaner.h"
#include "features/tools/stopwatch.h"
#include "island/header/popoverrules.h"
#include "island/root/panelstate.h"
#include "island/root/rootrules.h"
#include "island/state/appmodel.h"
#include "model/localizer.h"
#include "platform/colorsampler.h"
#include "platform/pasteboard.h"

#include <QColor>

namespace tarvio {

namespace {

QColor toColor(const SrgbColor& c)
{
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(c.opacity));
}

QString kindName(header::ActionKind kind)
{
    switch (kind) {
    case header::ActionKind::hover: return QStringLiteral("hover");
    case header::ActionKind::battery: return QStringLiteral("battery");
    case header::ActionKind::stopwatch: return QStringLiteral("stopwatch");
    case header::ActionKind::lock: return QStringLiteral("lock");
    }
    return {};
}

QString menuKindName(header::KeepAwakeMenuEntry::Kind kind)
{
    using K = header::KeepAwakeMenuEntry::Kind;
    switch (kind) {
    case K::preset: return QStringLiteral("preset");
    case K::divider: return QStringLiteral("divider");
    case K::untilStopped: return QStringLiteral("untilStopped");
    case K::stop: return QStringLiteral("stop");
    }
    return {};
}

} // namespace

HeaderViewModel::HeaderViewModel(AppModel& model, SystemModule& system, FocusTimer& timer, Stopwatch& stopwatch,
                                 PanelState& panel, Clock& clock, Hooks hooks, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_system(system)
    , m_timer(timer)
    , m_stopwatch(stopwatch)
    , m_panel(panel)
    , m_clock(clock)
    , m_hooks(std::move(hooks))
    , m_hover(clock, panel)
    , m_hint(clock, panel)
{
    for (auto signal : {&AppModel::liveActivityInputsChanged, &AppModel::settingsChanged,
                        &AppModel::islandLayoutChanged, &AppModel::featuresChanged,
                        &AppModel::holdChanged})
        connect(&model, signal, this, &HeaderViewModel::changed);
    for (auto signal : {&SystemModule::batteryChanged, &SystemModule::keepAwakeChanged})
        connect(&system, signal, this, &HeaderViewModel::changed);
    connect(&system.hudState(), &HudState::outputAudioChanged, this, &HeaderViewModel::changed);
    connect(&system.camera(), &CameraState::cameraChanged, this, &HeaderViewModel::changed);
    connect(&system.microphoneMute(), &MicrophoneMute::devicesChanged, this, &HeaderViewModel::changed);
    connect(&stopwatch, &Stopwatch::changed, this, &HeaderViewModel::changed);
    connect(&panel, &PanelState::changed, this, &HeaderViewModel::changed);
    connect(&m_hint, &header::HoldHint::changed, this, &HeaderViewModel::changed);
    if (m_hooks.cleaner)
        connect(m_hooks.cleaner, &KeyboardCleaner::changed, this, &HeaderViewModel::changed);
    const auto ids = [this] {
        QStringList list;
        for (const header::HeaderAction& a : header::headerActions(inputs()))
            list << a.id;
        return list;
    };
    m_actionIds = ids();
    connect(this, &HeaderViewModel::changed, this, [this, ids] {
        QStringList now = ids();
        if (now == m_actionIds)
            return;
        m_actionIds = std::move(now);
        Q_EMIT actionIdsChanged();
    });
    connect(&model, &AppModel::liveActivityInputsChanged, this, [this] {
        if (m_selectAwakeWhenHeld && m_model.isAwake()) {
            m_selectAwakeWhenHeld = false;
            m_model.selectMiniActivity(MiniActivity::awake);
        }
    });
}

HeaderViewModel::~HeaderViewModel() { *m_alive = false; }

QString HeaderViewModel::tr(const QString& english) const
{
    return Localizer::translate(english, m_model.settings().language);
}

bool HeaderViewModel::reduceMotion() const { return m_model.settings().reduceMotion; }

bool HeaderViewModel::glass() const { return m_model.settings().liquidTouch; }

header::HeaderInputs HeaderViewModel::inputs() const
{
    const TarvioSettings& s = m_model.settings();
    header::HeaderInputs in;
    in.battery = m_system.battery();
    in.recognitionListening = m_hooks.recognitionListening ? m_hooks.recognitionListening()
                                                           : m_model.liveActivityInputs().recognitionListening;
    in.showStatistics = m_panel.showStatistics();
    in.statisticsClicked = m_panel.statisticsClicked();
    in.pomodoroQuickAccess = s.extra.pomodoroQuickAccess;
    in.pomodoro = m_model.pomodoro();
    in.timerStarted = m_model.timerStarted();
    in.screenRecordingActive = m_model.screenRecordingActive();
    in.microphoneMuted = m_system.microphoneMute().muted();
    in.cameraInUse = m_system.camera().cameraInUse();
    in.cameraAlerts = s.cameraAlerts;
    in.outputMuted = m_system.hudState().outputMuted();
    in.isAwake = m_model.isAwake();
    in.keyboardCleaning = m_hooks.cleaner && m_hooks.cleaner->isActive();
    in.isPinned = m_model.isPinned();
    in.accent = m_model.accent();
    return in;
}

QVariantList HeaderViewModel::actions() const
{
    QVariantList list;
    for (const header::HeaderAction& a : header::headerActions(inputs())) {
        list.append(QVariantMap{
            {QStringLiteral("id"), a.id},
            {QStringLiteral("kind"), kindName(a.kind)},
            {QStringLiteral("symbol"), a.symbol},
            {QStringLiteral("title"), tr(a.title)},
            {QStringLiteral("hoverID"), a.hoverID},
            {QStringLiteral("accent"), toColor(a.accent)},
            {QStringLiteral("selected"), a.selected},
            {QStringLiteral("selectedForeground"), toColor(a.selectedForeground)},
            {QStringLiteral("tooltip"), tr(a.tooltip)},
            {QStringLiteral("anchor"), a.anchor},
            {QStringLiteral("tourID"), a.tourID},
            {QStringLiteral("popoverOnHover"), a.popoverOnHover},
        });
    }
    return list;
}

QVariantMap HeaderViewModel::actionMap() const
{
    QVariantMap map;
    for (const QVariant& a : actions())
        map.insert(a.toMap().value(QStringLiteral("id")).toString(), a);
    return map;
}

QVariantMap HeaderViewModel::battery() const
{
    const auto reading = m_system.battery();
    if (!reading)
        return {};
    const header::BatteryPillLook look = header::batteryPill(*reading, m_panel.showBattery(), m_panel.batteryClicked());
    return {{QStringLiteral("symbol"), look.symbol},
            {QStringLiteral("text"), look.text},
            {QStringLiteral("color"), toColor(look.color)},
            {QStringLiteral("foreground"), toColor(look.foreground)},
            {QStringLiteral("fill"), toColor(look.fill)},
            {QStringLiteral("surfaceTint"), toColor(look.surfaceTint)},
            {QStringLiteral("accessibleName"), tr(QStringLiteral("Battery"))}};
}

bool HeaderViewModel::stopwatchRunning() const { return m_stopwatch.running(); }

QColor HeaderViewModel::stopwatchTint() const { return toColor(islandroot::panelStopwatchTint(m_model.settings().monochromeUI)); }

QVariantMap HeaderViewModel::stopwatchLook() const
{
    const Stopwatch& sw = m_stopwatch;
    const header::StopwatchLook look = header::stopwatchLook(sw.running(), sw.reading(m_clock.now()));
    const QString title = tr(QStringLiteral("Stopwatch"));
    return {{QStringLiteral("plainButton"), look.plainButton},
            {QStringLiteral("running"), look.running},
            {QStringLiteral("time"), look.time},
            {QStringLiteral("width"), look.width},
            {QStringLiteral("symbol"), look.symbol},
            {QStringLiteral("title"), title},
            {QStringLiteral("accessibleName"), title + QStringLiteral(", ") + look.time}};
}

QVariantMap HeaderViewModel::keepAwake() const
{
    const TarvioSettings& s = m_model.settings();
    QVariantList presets;
    for (int m : header::keepAwakePresets)
        presets.append(QVariantMap{{QStringLiteral("minutes"), m},
                                   {QStringLiteral("title"), header::presetTitle(m, s.language)}});
    return {{QStringLiteral("title"), tr(QStringLiteral("Keep awake"))},
            {QStringLiteral("untilLine"), header::keepAwakeUntilLine(s, m_system.keepAwakeState().awakeUntil())},
            {QStringLiteral("presets"), presets},
            {QStringLiteral("untilStopped"), tr(QStringLiteral("Until stopped"))},
            {QStringLiteral("scrollHeight"),
             header::keepAwakeScrollHeight(s.panelHeight, m_model.notchGeometry().notchHeight)}};
}

QVariantList HeaderViewModel::keepAwakeMenu() const
{
    QVariantList list;
    for (const header::KeepAwakeMenuEntry& e : header::keepAwakeMenu(m_model.isAwake(), m_model.settings().language))
        list.append(QVariantMap{{QStringLiteral("kind"), menuKindName(e.kind)},
                                {QStringLiteral("minutes"), e.minutes},
                                {QStringLiteral("title"), e.title}});
    return list;
}

QVariantMap HeaderViewModel::microphones() const
{
    QVariantList rows;
    for (const InputDevice& d : m_system.microphoneMute().devices()) {
        const header::MicrophoneRow row = header::microphoneRow(header::microphoneDevice(d));
        rows.append(QVariantMap{{QStringLiteral("id"), row.id},
                                {QStringLiteral("name"), row.name},
                                {QStringLiteral("symbol"), row.symbol},
                                {QStringLiteral("warning"), row.warning},
                                {QStringLiteral("status"), tr(row.status)}});
    }
    return {{QStringLiteral("title"), tr(QStringLiteral("Microphone"))},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("note"), tr(QStringLiteral("Some input devices do not support system mute."))}};
}

void HeaderViewModel::closePanel()
{
    if (m_model.isExpanded())
        m_model.toggleExpanded(std::optional<IslandTab>());
}

void HeaderViewModel::click(const QString& id)
{
    if (id == QLatin1String("battery")) {
        m_panel.closeMenus();
        m_panel.setShowBattery(true);
        m_panel.setBatteryClicked(true);
    } else if (id == QLatin1String("identifySong")) {
        m_panel.closeMenus();
        const bool listening = inputs().recognitionListening;
        if (listening) {
            if (m_hooks.cancelRecognition)
                m_hooks.cancelRecognition();
        } else if (m_hooks.startRecognition) {
            m_hooks.startRecognition();
            m_model.showMiniActivityControls(MiniActivity::recognition);
        }
    } else if (id == QLatin1String("statistics")) {
        m_panel.openStatistics(true);
    } else if (id == QLatin1String("pomodoro")) {
        m_panel.closeMenus();
        m_timer.startOrOpenPomodoro();
    } else if (id == QLatin1String("screenshot")) {
        closePanel();
        if (m_hooks.openSystemCapture)
            m_hooks.openSystemCapture(false);
    } else if (id == QLatin1String("screenRecording")) {
        if (m_hooks.openSystemCapture)
            m_hooks.openSystemCapture(true);
        closePanel();
    } else if (id == QLatin1String("colorPicker")) {
        pickColor();
    } else if (id == QLatin1String("microphone")) {
        m_panel.closeMenus();
        m_system.microphoneMute().toggleMicrophone();
    } else if (id == QLatin1String("cameraAlerts")) {
        m_model.updateSettings([](TarvioSettings& s) { s.cameraAlerts = !s.cameraAlerts; });
    } else if (id == QLatin1String("volume")) {
        m_system.hudState().toggleMute();
    } else if (id == QLatin1String("keepAwake")) {
        keepAwakeClicked();
    } else if (id == QLatin1String("keyboard")) {
        keyboardClicked();
    } else if (id == QLatin1String("pin")) {
        m_model.setPinned(!m_model.isPinned());
    }
}

void HeaderViewModel::hoverIdentity(const QString& hoverID, bool inside, bool lock)
{
    if (inside)
        m_hover.entered(hoverID);
    else
        m_hover.left(hoverID, lock ? header::lockHoverClearDelay : header::hoverClearDelay);
}

void HeaderViewModel::hover(const QString& id, bool inside)
{
    if (id == QLatin1String("battery") || id == QLatin1String("volume")) {
        if (inside) {
            m_panel.closeMenus();
            if (id == QLatin1String("battery"))
                m_panel.setShowBattery(true);
            else
                m_panel.setShowVolume(true);
        } else {
            m_panel.keepPopover(false);
        }
    } else if (id == QLatin1String("statistics")) {
        if (inside)
            m_panel.openStatistics(false);
        else
            m_panel.keepPopover(false);
    }
}

void HeaderViewModel::forget(const QString& hoverID) { m_hover.forget(hoverID); }

void HeaderViewModel::longPress(const QString& id)
{
    if (id != QLatin1String("keepAwake"))
        return;
    m_panel.setCaffeineLongPress(true);
    m_panel.closeMenus();
    m_panel.setShowCaffeine(true);
}

void HeaderViewModel::secondaryClick(const QString& id)
{
    if (id != QLatin1String("microphone"))
        return;
    m_panel.closeMenus();
    m_panel.setShowMicrophones(true);
}

void HeaderViewModel::lockClicked() { m_hint.show(QStringLiteral("Lock"), reduceMotion()); }

void HeaderViewModel::lockHoldCompleted() { m_system.screenLockState().lockScreen(); }

void HeaderViewModel::keepAwakeClicked()
{
    // The click that ends a long press leaves keep-awake alone.
    if (m_panel.caffeineLongPress()) {
        m_panel.setCaffeineLongPress(false);
        return;
    }
    if (m_model.isAwake()) {
        m_selectAwakeWhenHeld = false;
        m_system.keepAwakeState().stopAwake();
    } else {
        m_selectAwakeWhenHeld = true;
        m_system.keepAwakeState().startAwake(std::nullopt, false);
    }
    if (m_selectAwakeWhenHeld && m_model.isAwake()) {
        m_selectAwakeWhenHeld = false;
        m_model.selectMiniActivity(MiniActivity::awake);
    }
}

void HeaderViewModel::keepAwakeFor(int minutes)
{
    m_system.keepAwakeState().startAwake(m_clock.now().addSecs(qint64(minutes) * 60), true);
    m_panel.closeMenus();
}

void HeaderViewModel::keepAwakeUntilStopped()
{
    m_system.keepAwakeState().startAwake(std::nullopt, true);
    m_panel.closeMenus();
}

void HeaderViewModel::keepAwakeMenuChosen(const QString& kind, int minutes)
{
    if (kind == QLatin1String("preset"))
        m_system.keepAwakeState().startAwake(m_clock.now().addSecs(qint64(minutes) * 60), true);
    else if (kind == QLatin1String("untilStopped"))
        m_system.keepAwakeState().startAwake(std::nullopt, true);
    else if (kind == QLatin1String("stop") && m_model.isAwake())
        m_system.keepAwakeState().stopAwake();
}

void HeaderViewModel::resetStopwatch() { m_stopwatch.reset(); }

void HeaderViewModel::keyboardClicked()
{
    m_panel.closeMenus();
    KeyboardCleaner* cleaner = m_hooks.cleaner;
    if (!cleaner)
        return;
    if (cleaner->isActive()) {
        cleaner->stop();
        return;
    }
    cleaner->start();
    if (cleaner->isActive())
        m_model.toggleExpanded(std::optional<IslandTab>());
    else
        m_model.showBanner(header::keyboardCleaningBanner(cleaner->error()), false);
}

void HeaderViewModel::pickColor()
{
    m_model.setTransientInteraction(true);
    closePanel();
    if (!m_hooks.colorSampler) {
        m_model.setTransientInteraction(false);
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    m_hooks.colorSampler->sample([this, alive](std::optional<SampledColor> color) {
        if (alive.expired())
            return;
        m_model.setTransientInteraction(false);
        if (!color)
            return;
        const QString hex = header::colorHex(color->red, color->green, color->blue);
        if (Pasteboard* pasteboard = m_model.services().pasteboard)
            pasteboard->writeText(hex);
        m_model.showBanner(header::colorCopiedBanner(hex), false);
    });
}

} // namespace tarvio
