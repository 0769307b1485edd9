#pragma once

#include "features/apps/terminal/terminalscreen.h"
#include "model/extrapreferences.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QtGlobal>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

class TerminalProcess;
class TerminalProcesses;

// The Terminal tab's one shell: starts the user's login shell in a new
// screen, follows its title and end, applies the terminal settings and ends
// it on request. Main thread.
class TerminalSession final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(qint64 revision READ revision NOTIFY changed)
    // "Menlo", or empty for the system's fixed font.
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY appearanceChanged)
    Q_PROPERTY(double fontSize READ fontSize NOTIFY appearanceChanged)
    // "#rrggbb"
    Q_PROPERTY(QString foreground READ foregroundName NOTIFY appearanceChanged)
    Q_PROPERTY(QString background READ backgroundName NOTIFY appearanceChanged)

public:
    struct Host {
        TerminalProcesses& processes;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QString homeFolder;
        // The user's shell in the password database; empty when unknown.
        std::function<QString()> loginShell;
        std::function<bool(const QString& family)> fontInstalled;
        // Overrides of the shell choice and its arguments.
        std::optional<QString> shell = std::nullopt;
        std::optional<QStringList> arguments = std::nullopt;
    };

    explicit TerminalSession(Host host, QObject* parent = nullptr);
    ~TerminalSession() override;

    static constexpr int titleLimit = 100;
    static constexpr int accessibleTextLimit = 16384;
    static constexpr int initialColumns = 95;
    static constexpr int initialRows = 16;

    QString title() const { return m_title; }
    bool running() const { return m_running; }
    qint64 revision() const { return m_revision; }
    const QString& appearanceKey() const { return m_appearanceKey; }
    QString fontFamily() const { return m_fontFamily; }
    double fontSize() const { return m_fontSize; }
    TerminalRgb foreground() const { return m_foreground; }
    TerminalRgb background() const { return m_background; }
    QString foregroundName() const;
    QString backgroundName() const;

    // The screen of the last start (an empty one before the first).
    TerminalScreen& screen() { return *m_screen; }
    // What the current program was started with; for tests and the view.
    TerminalProcess* process() { return m_process.get(); }

    // A new shell unless one runs.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    // Asks the view to take the keyboard on the next turn of the loop.
    Q_INVOKABLE void focus();
    void configure(const ExtraPreferences& preferences);
    // The view's size in cells; the program hears of it.
    void resize(int columns, int rows);
    // The shown screen's text, its last accessibleTextLimit characters.
    QString accessibleText() const;

    // The shell: the configured one, else SHELL when it names an executable
    // file, else the login shell of the password database, else /bin/sh.
    static QString chooseShell(const std::optional<QString>& configured, const QProcessEnvironment& environment,
                               const QString& loginShell);

Q_SIGNALS:
    void changed();
    void appearanceChanged();
    void screenChanged();
    void focusRequested();

private:
    void applyAppearance();
    void setState(bool running, const QString& title);
    void wireScreen();

    Host m_host;
    QString m_title = QStringLiteral("Terminal");
    bool m_running = false;
    qint64 m_revision = 0;
    QString m_appearanceKey;
    ExtraPreferences m_preferences;
    QString m_fontFamily;
    double m_fontSize = 13;
    TerminalRgb m_foreground = terminalRgb(230, 230, 230);
    TerminalRgb m_background = terminalRgb(10, 10, 10);
    std::unique_ptr<TerminalScreen> m_screen;
    std::unique_ptr<TerminalProcess> m_process;
    int m_columns = initialColumns;
    int m_rows = initialRows;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
