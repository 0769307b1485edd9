// The 0.5 s tick, the 0.25 s output-audio observation and the background
// reads they start. Each read kind has one in-flight flag with a deadline.
#include "model/appmodel.h"
#include "features/clipboard/clipboardhistory.h"
#include "features/system/hudstate.h"
#include "features/system/keepawakestate.h"
#include "features/system/microphones.h"

#include "features/timer/focustimer.h"

#include "platform/activeapplication.h"
#include "platform/brightness.h"
#include "platform/outputaudio.h"
#include "platform/pasteboard.h"

#include <QPointer>
#include <cmath>

namespace tarvio {

void AppModel::tick()
{
    ++m_tickCount;
    const QDateTime now = m_clock.now();

    // Reminders wait while the screen is locked and come on the first tick after.
    if (!m_screenIsLocked && m_duties.deliverNoteReminder) {
        QList<QUuid> due;
        for (const QuickNote& note : notes())
            if (note.reminderDue(now))
                due.append(note.id);
        for (const QUuid& id : due)
            m_duties.deliverNoteReminder(id, now);
    }

    collapseIfIdle();

    if (m_tickCount % 120 == 0)
        focusTimer().rollOverDay(now);

    if (const auto until = keepAwakeState().awakeUntil(); until && *until <= now)
        stopAwake();

    if (m_tickCount % 4 == 0 && m_duties.updateBattery)
        m_duties.updateBattery();

    observeBrightness();

    if (m_tickCount % 10 == 0 && isExpanded())
        microphoneMute().refreshDevices(true);

    pollClipboard();

    if (const auto end = focusTimer().end()) {
        const double left = std::max(0.0, now.msecsTo(*end) / 1000.0);
        focusTimer().setValues(focusTimer().duration(), left, end);
        if (focusTimer().remaining() == 0 && m_duties.completeTimer)
            m_duties.completeTimer();
    }

    if (m_mediaSnapshot) {
        const double position = m_mediaSnapshot->position(now);
        if (std::abs(position - m_musicPosition) >= 0.05)
            setMusicPosition(position);
    }

    if (m_duties.updateBreakReminders)
        m_duties.updateBreakReminders(now);
    if (m_duties.updateCalendarAlerts)
        m_duties.updateCalendarAlerts(now);
}

void AppModel::pollClipboard()
{
    Pasteboard* pasteboard = m_services.pasteboard;
    if (!pasteboard)
        return;
    if (!m_settings.clipboardEnabled) {
        if (m_duties.cancelClipboardTasks)
            m_duties.cancelClipboardTasks();
        // Whatever is copied while capture is off is never taken later.
        m_clipboardChangeCount = pasteboard->changeCount();
        return;
    }

    const std::int64_t count = pasteboard->changeCount();
    if (count != m_clipboardChangeCount) {
        m_clipboardChangeCount = count;
        const auto token = m_clipboardRead.begin(m_clock);
        QPointer<AppModel> self(this);
        const QStringList wanted{PasteboardType::png, PasteboardType::tiff, PasteboardType::plainText};
        pasteboard->read(wanted, [self, token, this](std::optional<PasteboardContents> contents) {
            if (!self || !m_clipboardRead.finish(token) || !contents)
                return;
            // A later change superseded this read; its own read follows.
            if (m_clipboardChangeCount != m_services.pasteboard->changeCount() || !m_settings.clipboardEnabled)
                return;
            if (!ClipboardPrivacy::permitsCapture(contents->types))
                return;
            auto capture = [self, this, contents = *contents](std::optional<ApplicationInfo> source) {
                if (!self)
                    return;
                for (const QString& type : {PasteboardType::png, PasteboardType::tiff}) {
                    if (contents.data.contains(type)) {
                        if (m_duties.captureClipboardImage)
                            m_duties.captureClipboardImage(contents.data.value(type), type, source);
                        return;
                    }
                }
                if (contents.data.contains(PasteboardType::plainText)) {
                    const QByteArray utf8 = contents.data.value(PasteboardType::plainText);
                    if (utf8.size() <= maximumClipTextBytes && m_duties.addClip)
                        m_duties.addClip(QString::fromUtf8(utf8), source);
                }
            };
            if (m_services.activeApplication)
                m_services.activeApplication->current(std::move(capture));
            else
                capture(std::nullopt);
        });
    }

    if (m_tickCount % 120 == 0 && m_settings.clipboardRetentionDays > 0 && m_hooks.trimClips) {
        const qsizetype before = clips().size();
        m_hooks.trimClips();
        if (clips().size() != before)
            save();
    }
}

void AppModel::observeSystemAudio()
{
    OutputAudio* audio = m_services.outputAudio;
    if (!audio || m_audioRead.busy())
        return;
    const auto token = m_audioRead.begin(m_clock);
    QPointer<AppModel> self(this);
    audio->read([self, token, this](std::optional<OutputAudioState> state) {
        if (!self || !m_audioRead.finish(token) || !state)
            return;
        if (!m_audioStateSeeded) {
            m_audioStateSeeded = true;
            setOutputAudio(state->volume, state->muted);
            return;
        }
        if (std::abs(state->volume - m_outputVolume) >= 0.005 || state->muted != m_outputMuted) {
            setOutputAudio(state->volume, state->muted);
            if (m_duties.showVolumeHUD)
                m_duties.showVolumeHUD(state->muted ? 0.0 : state->volume);
        }
    });
}

void AppModel::setOutputAudio(double volume, bool muted)
{
    if (volume == m_outputVolume && muted == m_outputMuted)
        return;
    m_outputVolume = volume;
    m_outputMuted = muted;
    Q_EMIT outputAudioChanged();
}

void AppModel::observeBrightness()
{
    Brightness* brightness = m_services.brightness;
    if (!brightness || m_brightnessRead.busy())
        return;
    const auto token = m_brightnessRead.begin(m_clock);
    QPointer<AppModel> self(this);
    brightness->read([self, token, this](std::optional<double> level) {
        if (!self || !m_brightnessRead.finish(token))
            return;
        hudState().handleBrightnessSample(level);
    });
}

} // namespace tarvio
