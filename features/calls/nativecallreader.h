#pragma once

#include "platform/accessibility.h"
#include "platform/processes.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace tarvio {

// A call in progress, as one calling application's window shows it.
struct ActiveNativeCall {
    QString app; // the owning key
    qint64 process = 0;
    AccessibleElement microphone;
    AccessibleElement end;
    bool muted = false;
    std::optional<QDateTime> started; // by the application's own call clock
};

// A ringing call.
struct IncomingCall {
    QString app;
    QString caller;
    AccessibleElement window;
    AccessibleElement answer;
    AccessibleElement decline;
};

// Reads calling applications' windows by role and label alone, within
// fixed budgets: per-call timeouts, a node budget, a depth and (for the
// active call) a deadline. Blocking; only on the accessibility thread.
namespace NativeCallReader {

inline constexpr double activeTimeout = 0.08;
inline constexpr double incomingTimeout = 0.12;
inline constexpr double activeDeadline = 0.65;
inline constexpr int activeBudget = 600;
inline constexpr int incomingBudget = 160;
inline constexpr int activeMaxDepth = 19;
inline constexpr int incomingMaxDepth = 8;
inline constexpr int launchSetLimit = 64;

struct Clocks {
    std::function<double()> monotonic; // seconds, for the deadline
    std::function<QDateTime()> now;    // for the call clock's start
};

std::optional<ActiveNativeCall> readActive(AccessibleTree& tree, const RunningProcess& app, const Clocks& clocks);
std::optional<IncomingCall> read(AccessibleTree& tree, const RunningProcess& app);
// Title, else description, else help; empty without one.
QString label(const AccessibleAttributes& attributes);
// Notes one launch of an application that wants its accessibility switched
// on; true the first time (the set is emptied at 64 entries). The desktop
// has no per-application switch, so nothing else happens.
bool noteLaunch(const QString& key, const RunningProcess& app);

} // namespace NativeCallReader

} // namespace tarvio
