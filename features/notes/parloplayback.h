#pragma once

#include <QDateTime>
#include <optional>

namespace tarvio {

// The teleprompter's clock: the distance reached when last re-anchored and,
// while playing, the moment counting started. No timer of its own.
struct ParloPlayback {
    double anchor = 0;
    std::optional<QDateTime> startedAt;
    double speed = 30;

    bool isPlaying() const { return startedAt.has_value(); }
    double offset(const QDateTime& t) const;
    void toggle(const QDateTime& t, double speed);
    void changeSpeed(double speed, const QDateTime& t);
    void seek(double distance, const QDateTime& t);
    void restart()
    {
        anchor = 0;
        startedAt.reset();
    }
};

// The teleprompter's keys while prompting.
enum class ParloKeyAction { None, Toggle, Restart, SeekBack, SeekAhead, Slower, Faster };
struct ParloKey {
    ParloKeyAction action = ParloKeyAction::None;
    bool consumed = false;
};
// `qtKey` a Qt::Key; only Shift among the modifiers counts.
ParloKey parloKey(int qtKey, bool shift);

} // namespace tarvio
