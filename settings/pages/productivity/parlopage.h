#pragma once

#include "platform/clock.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <array>
#include <functional>

namespace tarvio {

class ParloStore;

// The Parlo page's rules beyond the store's own values: the word count,
// the pace presets, Restore and Start.
class ParloPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList speedPresets READ speedPresets CONSTANT)
public:
    static constexpr std::array<int, 4> presets{18, 30, 55, 85};

    struct Host {
        ParloStore* store = nullptr;
        std::function<void()> showTab;      // the Parlo tab's switch, turned on
        std::function<void()> closeWindow;  // the settings window
        std::function<void()> openParloTab; // the island, opened on the tab
        std::function<QString()> language;
    };

    // Without a clock the island opens at once.
    ParloPage(Clock* clock, Host host, QObject* parent = nullptr);

    // Runs of non-white-space characters.
    static int wordCount(const QString& script);
    // "12 words", translated.
    Q_INVOKABLE QString wordCountText(const QString& script) const;
    QVariantList speedPresets() const;

    Q_INVOKABLE void setSpeed(double speed);
    // The prompter's pace, size, opacity and mirror go back; the script stays.
    Q_INVOKABLE void restore();
    // Shows the tab, closes the window, then opens the island on the tab
    // once the window has gone.
    Q_INVOKABLE void start();

private:
    Clock* m_clock;
    Host m_host;
    ClockTask m_open;
};

} // namespace tarvio
