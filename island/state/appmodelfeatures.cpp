// The model's notes, timer, stopwatch and onboarding: the feature objects and the state they borrow.
#include "island/state/appmodel.h"

#include "features/timer/focustimer.h"
#include "features/tools/stopwatch.h"
#include "island/state/onboarding.h"
#include "features/notes/quicknotes.h"
#include "features/notes/notereminders.h"

#include <QCoreApplication>

namespace tarvio {

struct AppModel::Features {
    const Services* services = nullptr; // the model's
    std::unique_ptr<QuickNotes> notes;
    std::unique_ptr<FocusTimer> timer;
    std::unique_ptr<Stopwatch> stopwatch;
    std::unique_ptr<Onboarding> onboarding;
};

namespace {

void deleteFeatures(AppModel::Features* f) { delete f; }

std::optional<QString> present(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

AppModel::FeaturesPtr AppModel::makeFeatures(AppModel& m)
{
    FeaturesPtr owner(new Features, &deleteFeatures);
    Features* f = owner.get();
    f->services = &m.m_services;

    f->notes = std::make_unique<QuickNotes>(m.m_clock, m, QuickNotes::Host{
        .reconcileReminders =
            [&m](const QList<QuickNote>& notes) {
                if (m.m_services.noteReminders)
                    m.m_services.noteReminders->reconcile(notes);
            },
    });

    f->timer = std::make_unique<FocusTimer>(m.m_clock, m.defaults(), m, FocusTimer::Host{
        .activity =
            [&m] {
                TimerState t;
                t.started = m.m_liveInputs.timerStarted;
                t.pomodoro = m.m_liveInputs.pomodoro;
                t.isBreak = m.m_liveInputs.timerIsBreak;
                t.focusAlreadyCounted = m.m_liveInputs.focusAlreadyCounted;
                t.completion = m.m_pomodoroCompletion;
                return t;
            },
        .setActivity =
            [&m](const TimerState& t) {
                m.updateLiveActivityInputs([&t](LiveActivityInputs& in) {
                    in.timerStarted = t.started;
                    in.pomodoro = t.pomodoro;
                    in.timerIsBreak = t.isBreak;
                    in.focusAlreadyCounted = t.focusAlreadyCounted;
                });
                m.setPomodoroCompletion(t.completion);
            },
        .bannerActivityWidth = [&m] { return m.bannerActivityWidth(); },
        .closeTimerPreview = [&m] { m.closeActivityPreview(MiniActivity::timer); },
    });

    // The live activities read the stopwatch through the model's inputs.
    f->stopwatch = std::make_unique<Stopwatch>(m.m_clock, m.defaults());
    QObject::connect(f->stopwatch.get(), &Stopwatch::changed, &m, [&m, f] {
        const Stopwatch& sw = *f->stopwatch;
        m.updateLiveActivityInputs([&sw](LiveActivityInputs& in) {
            in.stopwatchStarted = sw.started();
            in.stopwatchElapsed = sw.elapsed();
        });
    });

    f->onboarding = std::make_unique<Onboarding>(m.defaults(), m, Onboarding::Host{
        .applicationVersion = [] { return present(QCoreApplication::applicationVersion()); },
        .onboardingOpen = [&m] { return m.m_onboardingOpen; },
        .setOnboardingOpen = [&m](bool open) { m.setOnboardingOpen(open); },
        .setTransientInteraction = [&m](bool on) { m.setTransientInteraction(on); },
        .setCommandPaletteOpen = [&m](bool open) { m.setCommandPaletteOpen(open); },
        .setExpanded = [&m](bool open) { m.setExpanded(open); },
        .hideLevelDisplays =
            [&m] {
                if (m.m_systemHooks.hideLevelDisplays)
                    m.m_systemHooks.hideLevelDisplays();
            },
        .clearBanner = [&m] { m.clearBanner(); },
        .openSettings = [&m] { m.openSettings(); },
        .changed = [&m] { Q_EMIT m.featuresChanged(); },
    });

    m.addContentSection(*f->notes);

    QObject::connect(f->notes.get(), &QuickNotes::notesChanged, &m, &AppModel::contentChanged);
    QObject::connect(f->notes.get(), &QuickNotes::selectedNoteChanged, &m, &AppModel::selectedNoteChanged);
    QObject::connect(f->timer.get(), &FocusTimer::timerChanged, &m, &AppModel::timerChanged);
    QObject::connect(f->timer.get(), &FocusTimer::statisticsChanged, &m, &AppModel::focusStatisticsChanged);

    return owner;
}

QuickNotes& AppModel::quickNotes() { return *m_features->notes; }
FocusTimer& AppModel::focusTimer() { return *m_features->timer; }
Stopwatch& AppModel::stopwatch() { return *m_features->stopwatch; }
Onboarding& AppModel::onboarding() { return *m_features->onboarding; }

QUuid AppModel::createNote(const QString& text) { return quickNotes().createNote(text); }
void AppModel::deliverNoteReminder(const QUuid& id, const QDateTime& at) { quickNotes().deliverNoteReminder(id, at); }
void AppModel::openNote(const QUuid& id) { quickNotes().openNote(id); }
void AppModel::startTimer() { focusTimer().startTimer(); }
void AppModel::pauseTimer() { focusTimer().pauseTimer(); }
void AppModel::resetTimer() { focusTimer().resetTimer(); }
void AppModel::extendTimer() { focusTimer().extendTimer(); }
void AppModel::setTimerDuration(double minutes) { focusTimer().setTimerDuration(minutes); }
void AppModel::completeTimer() { focusTimer().completeTimer(); }
void AppModel::startOrOpenPomodoro() { focusTimer().startOrOpenPomodoro(); }
void AppModel::showWhatsNewIfNeeded() { onboarding().showWhatsNewIfNeeded(); }
void AppModel::replayFeatureTour() { onboarding().replayFeatureTour(); }
void AppModel::dismissWhatsNew() { onboarding().dismissWhatsNew(); }
void AppModel::showReleaseNotes() { onboarding().showReleaseNotes(); }
void AppModel::showPermissionGuideAfterGreeting() { onboarding().showPermissionGuideAfterGreeting(); }
bool AppModel::whatsNewOpen() const { return m_features->onboarding->whatsNewOpen(); }
bool AppModel::releaseNotesOpen() const { return m_features->onboarding->releaseNotesOpen(); }
QString AppModel::settingsPage() const { return m_features->onboarding->settingsPage(); }
void AppModel::setSettingsPage(const QString& page) { onboarding().setSettingsPage(page); }

const QList<QuickNote>& AppModel::notes() const { return m_features->notes->notes(); }
void AppModel::setNotes(QList<QuickNote> notes) { m_features->notes->setNotes(std::move(notes)); }
std::optional<QUuid> AppModel::selectedNoteID() const { return m_features->notes->selectedNoteID(); }
void AppModel::setSelectedNoteID(std::optional<QUuid> id) { m_features->notes->setSelectedNoteID(id); }

void AppModel::setHomeEditingRequested(bool requested)
{
    if (m_homeEditingRequested == requested)
        return;
    m_homeEditingRequested = requested;
    Q_EMIT homeEditingRequestedChanged();
}

void AppModel::setGlobalShortcutFailures(const QStringList& failures)
{
    if (m_globalShortcutFailures == failures)
        return;
    m_globalShortcutFailures = failures;
    Q_EMIT globalShortcutFailuresChanged();
}

} // namespace tarvio
