#include "features/apps/terminal/terminalsession.h"

#include "platform/terminal.h"

#include <QFileInfo>
#include <QTimer>
#include <algorithm>

namespace tarvio {

namespace {

bool isExecutableFile(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.isExecutable();
}

} // namespace

TerminalSession::TerminalSession(Host host, QObject* parent)
    : QObject(parent), m_host(std::move(host)), m_screen(std::make_unique<TerminalScreen>(initialRows, initialColumns))
{
    wireScreen();
}

TerminalSession::~TerminalSession()
{
    *m_alive = false;
    if (m_process)
        m_process->terminate();
}

QString TerminalSession::foregroundName() const { return QString::asprintf("#%06x", m_foreground & 0xffffffu); }
QString TerminalSession::backgroundName() const { return QString::asprintf("#%06x", m_background & 0xffffffu); }

QString TerminalSession::chooseShell(const std::optional<QString>& configured, const QProcessEnvironment& environment,
                                     const QString& loginShell)
{
    if (configured)
        return *configured;
    if (const QString shell = environment.value(QStringLiteral("SHELL")); isExecutableFile(shell))
        return shell;
    if (isExecutableFile(loginShell))
        return loginShell;
    return QStringLiteral("/bin/sh");
}

void TerminalSession::wireScreen()
{
    m_screen->setDefaultColors(m_foreground, m_background);
    const qint64 revision = m_revision;
    m_screen->onChanged = [this] { Q_EMIT screenChanged(); };
    m_screen->onTitle = [this, revision](const QString& title) {
        if (revision == m_revision && m_running)
            setState(true, title.left(titleLimit));
    };
    m_screen->onInput = [this](const QByteArray& bytes) {
        if (m_process && m_running)
            m_process->write(bytes);
    };
}

void TerminalSession::setState(bool running, const QString& title)
{
    if (running == m_running && title == m_title)
        return;
    m_running = running;
    m_title = title;
    Q_EMIT changed();
}

void TerminalSession::start()
{
    if (m_running)
        return;
    if (m_process)
        m_process->terminate();
    m_process = m_host.processes.create();
    m_screen = std::make_unique<TerminalScreen>(m_rows, m_columns);
    ++m_revision;
    wireScreen();
    m_appearanceKey.clear();
    configure(m_preferences);

    QProcessEnvironment environment = m_host.environment;
    environment.insert(QStringLiteral("TERM"), QStringLiteral("xterm-256color"));
    environment.insert(QStringLiteral("COLORTERM"), QStringLiteral("truecolor"));
    TerminalProcess::Start start;
    start.program = chooseShell(m_host.shell, environment, m_host.loginShell ? m_host.loginShell() : QString());
    start.arguments = m_host.arguments.value_or(QStringList{QStringLiteral("-l")});
    start.environment = environment.toStringList();
    start.workingDirectory = m_host.homeFolder;
    start.columns = m_columns;
    start.rows = m_rows;

    const qint64 revision = m_revision;
    TerminalProcess::Events events;
    events.output = [this, alive = m_alive, revision](const QByteArray& bytes) {
        if (*alive && revision == m_revision)
            m_screen->feed(bytes);
    };
    events.exited = [this, alive = m_alive, revision](std::optional<int>) {
        if (*alive && revision == m_revision)
            setState(false, QStringLiteral("Terminal"));
    };
    const bool started = m_process->start(start, std::move(events));
    m_title = QStringLiteral("Terminal");
    m_running = started && m_process->running();
    Q_EMIT changed();
    Q_EMIT screenChanged();
    focus();
}

void TerminalSession::stop()
{
    if (m_running && m_process)
        m_process->terminate();
    m_running = false;
    m_title = QStringLiteral("Terminal");
    Q_EMIT changed();
}

void TerminalSession::focus()
{
    QTimer::singleShot(0, this, [this] { Q_EMIT focusRequested(); });
}

void TerminalSession::configure(const ExtraPreferences& preferences)
{
    m_preferences = preferences;
    const QString key = preferences.terminalFont + QLatin1Char(':') + QString::number(preferences.terminalFontSize)
        + QLatin1Char(':') + preferences.terminalTheme;
    if (key == m_appearanceKey)
        return;
    m_appearanceKey = key;
    const bool menlo = preferences.terminalFont == QLatin1String("Menlo") && m_host.fontInstalled
        && m_host.fontInstalled(QStringLiteral("Menlo"));
    m_fontFamily = menlo ? QStringLiteral("Menlo") : QString();
    m_fontSize = preferences.terminalFontSize;
    if (preferences.terminalTheme == QLatin1String("Light")) {
        m_foreground = terminalRgb(0, 0, 0);
        m_background = terminalRgb(240, 240, 240);
    } else {
        m_foreground = terminalRgb(230, 230, 230);
        m_background = terminalRgb(10, 10, 10);
    }
    m_screen->setDefaultColors(m_foreground, m_background);
    Q_EMIT appearanceChanged();
}

void TerminalSession::resize(int columns, int rows)
{
    columns = std::clamp(columns, 2, 1000);
    rows = std::clamp(rows, 1, 1000);
    if (columns == m_columns && rows == m_rows)
        return;
    m_columns = columns;
    m_rows = rows;
    m_screen->resize(rows, columns);
    if (m_process && m_running)
        m_process->resize(columns, rows);
}

QString TerminalSession::accessibleText() const
{
    const QString text = m_screen->text();
    return text.size() > accessibleTextLimit ? text.right(accessibleTextLimit) : text;
}

} // namespace tarvio
