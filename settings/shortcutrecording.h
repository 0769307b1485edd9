#pragma once

#include <QObject>

namespace tarvio {

// The process-wide "TarvioShortcutRecordingChanged" notice: a recorder posts
// true when it starts recording and false when it stops. Delivery is
// synchronous, so listeners have reacted when post() returns.
class ShortcutRecordingNotice final : public QObject {
    Q_OBJECT
public:
    static constexpr auto name = "TarvioShortcutRecordingChanged";

    static ShortcutRecordingNotice& instance();
    void post(bool recording) { Q_EMIT changed(recording); }

Q_SIGNALS:
    void changed(bool recording);

private:
    ShortcutRecordingNotice() = default;
};

} // namespace tarvio
