#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace tarvio {

class IslandContext;

// What the secondary feature pages (Knock, Activity, Terminal, Pointer,
// Desktop pet and the hosted pages) need beyond the record's fields: the
// page switch, the option lists, the slider texts and the Terminal tab's
// switch and button.
class ExtendedSettingsModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList knockActions READ knockActions CONSTANT)
    Q_PROPERTY(QStringList knockKeys READ knockKeys CONSTANT)
    Q_PROPERTY(QStringList pointerTrails READ pointerTrails CONSTANT)
    Q_PROPERTY(QStringList pointerColors READ pointerColors CONSTANT)
    Q_PROPERTY(QStringList terminalFonts READ terminalFonts CONSTANT)
    Q_PROPERTY(QStringList terminalThemes READ terminalThemes CONSTANT)
    Q_PROPERTY(QStringList petCharacters READ petCharacters CONSTANT)
    Q_PROPERTY(bool terminalShown READ terminalShown NOTIFY settingsChanged)
    Q_PROPERTY(bool activityShown READ activityShown NOTIFY settingsChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY settingsChanged)
public:
    struct Host {
        // Opens the island on the Terminal tab (the settings window closes).
        std::function<void()> openTerminal;
        // Empties today's activity and its history; unset without tracking.
        std::function<void()> clearActivity;
    };

    ExtendedSettingsModel(IslandContext& island, Host host, QObject* parent = nullptr);

    // The page this view draws for `page`, matched exactly; "" for none.
    Q_INVOKABLE static QString view(const QString& page);
    // The value in `locale`: two fraction digits when `step` is below 1,
    // none otherwise, then the suffix as it is.
    static QString sliderText(double value, double step, const QString& suffix, const QLocale& locale);
    Q_INVOKABLE QString sliderText(double value, double step, const QString& suffix) const
    {
        return sliderText(value, step, suffix, QLocale());
    }

    static QStringList knockActions();
    static QStringList knockKeys();
    static QStringList pointerTrails();
    static QStringList pointerColors();
    static QStringList terminalFonts();
    static QStringList terminalThemes();
    static QStringList petCharacters();

    bool terminalShown() const;
    bool activityShown() const;
    bool reduceMotion() const;
    // On: every "Terminal" entry leaves the hidden tabs; off: one is added.
    Q_INVOKABLE void setTerminalShown(bool shown);
    // Shows the tab first, then opens it.
    Q_INVOKABLE void openTerminal();
    Q_INVOKABLE void clearActivity();

Q_SIGNALS:
    void settingsChanged();

private:
    IslandContext& m_island;
    Host m_host;
    std::shared_ptr<void> m_watch;
};

} // namespace tarvio
