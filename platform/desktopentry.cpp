#include "platform/desktopentry.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <algorithm>

namespace tarvio {

namespace {

constexpr qsizetype kMaxEntryBytes = 1024 * 1024;

// The escapes of a string value: \s \n \t \r \\; others stay as written.
QString unescape(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar n = value[++i];
        switch (n.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default: out += c; out += n; break;
        }
    }
    return out;
}

bool isTrue(QStringView value) { return value == QLatin1String("true"); }

} // namespace

DesktopEntry parseDesktopEntry(const QByteArray& bytes, const QStringList& locales)
{
    DesktopEntry entry;
    if (bytes.size() > kMaxEntryBytes)
        return entry;
    const QString text = QString::fromUtf8(bytes);
    bool inMain = false;
    bool seenMain = false;
    qsizetype nameRank = -1; // index in `locales` of the Name taken; locales.size() for plain Name
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.front() == QLatin1Char('#'))
            continue;
        if (line.front() == QLatin1Char('[')) {
            // Only the first main group counts; a repeated one is ignored.
            inMain = !seenMain && line == QLatin1String("[Desktop Entry]");
            seenMain = seenMain || inMain;
            continue;
        }
        if (!inMain)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        QStringView key = line.left(eq).trimmed();
        const QStringView value = line.mid(eq + 1).trimmed();
        QStringView locale;
        if (const qsizetype open = key.indexOf(QLatin1Char('[')); open > 0 && key.endsWith(QLatin1Char(']'))) {
            locale = key.mid(open + 1, key.size() - open - 2);
            key = key.left(open);
        }
        if (key == QLatin1String("Name")) {
            const qsizetype rank = locale.isEmpty() ? locales.size() : locales.indexOf(locale.toString());
            if (rank >= 0 && (nameRank < 0 || rank <= nameRank)) {
                entry.name = unescape(value);
                nameRank = rank;
            }
            continue;
        }
        if (!locale.isEmpty())
            continue;
        if (key == QLatin1String("Type"))
            entry.type = unescape(value);
        else if (key == QLatin1String("Icon"))
            entry.icon = unescape(value);
        else if (key == QLatin1String("TryExec"))
            entry.tryExec = unescape(value);
        else if (key == QLatin1String("Exec"))
            entry.exec = unescape(value);
        else if (key == QLatin1String("StartupWMClass"))
            entry.startupWMClass = unescape(value);
        else if (key == QLatin1String("Hidden"))
            entry.hidden = isTrue(value);
        else if (key == QLatin1String("NoDisplay"))
            entry.noDisplay = isTrue(value);
        else if (key == QLatin1String("X-GNOME-Autostart-enabled"))
            entry.autostartEnabled = value != QLatin1String("false");
    }
    return entry;
}

std::optional<DesktopEntry> readDesktopEntryFile(const QString& path, const QStringList& locales)
{
    QFile file(path);
    // Size first, so a FIFO or device never blocks the read.
    if (!QFileInfo(path).isFile() || file.size() > kMaxEntryBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(kMaxEntryBytes + 1);
    if (bytes.size() > kMaxEntryBytes)
        return std::nullopt;
    return parseDesktopEntry(bytes, locales);
}

QStringList desktopEntryLocales(const QString& localeName)
{
    QString name = localeName;
    QString modifier;
    if (const qsizetype at = name.indexOf(QLatin1Char('@')); at >= 0) {
        modifier = name.mid(at);
        name.truncate(at);
    }
    if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0)
        name.truncate(dot);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return {};
    const QString lang = name.section(QLatin1Char('_'), 0, 0);
    QStringList out;
    const auto add = [&out](const QString& l) {
        if (!l.isEmpty() && !out.contains(l))
            out << l;
    };
    if (!modifier.isEmpty())
        add(name + modifier);
    add(name);
    if (!modifier.isEmpty())
        add(lang + modifier);
    add(lang);
    return out;
}

QStringList desktopEntryLocalesFromEnvironment()
{
    const auto env = QProcessEnvironment::systemEnvironment();
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = env.value(QLatin1String(var));
        if (!value.isEmpty())
            return desktopEntryLocales(value);
    }
    return {};
}

QString desktopExecProgram(const QString& exec)
{
    const QString line = exec.trimmed();
    if (line.isEmpty())
        return {};
    if (line.front() != QLatin1Char('"')) {
        const qsizetype end = line.indexOf(QLatin1Char(' '));
        return end < 0 ? line : line.left(end);
    }
    // A quoted argument: \" \` \$ \\ stand for the character itself.
    QString out;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('"'))
            return out;
        if (c == QLatin1Char('\\') && i + 1 < line.size()) {
            out += line[++i];
            continue;
        }
        out += c;
    }
    return {}; // unterminated
}

namespace {

bool isFieldCode(const QString& argument)
{
    static const QString codes = QStringLiteral("fFuUickdDnNvm");
    return argument.size() == 2 && argument[0] == QLatin1Char('%') && codes.contains(argument[1]);
}

QString undoPercent(const QString& argument)
{
    QString out;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        out += argument[i];
        if (argument[i] == QLatin1Char('%') && i + 1 < argument.size() && argument[i + 1] == QLatin1Char('%'))
            ++i;
    }
    return out;
}

} // namespace

std::optional<QStringList> desktopExecArguments(const QString& exec)
{
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = exec.size();
    while (i < n) {
        if (exec[i] == QLatin1Char(' ') || exec[i] == QLatin1Char('\t')) {
            ++i;
            continue;
        }
        QString argument;
        bool quoted = false;
        if (exec[i] == QLatin1Char('"')) {
            quoted = true;
            bool closed = false;
            for (++i; i < n; ++i) {
                const QChar c = exec[i];
                if (c == QLatin1Char('"')) {
                    closed = true;
                    ++i;
                    break;
                }
                if (c == QLatin1Char('\\') && i + 1 < n)
                    argument += exec[++i];
                else
                    argument += c;
            }
            if (!closed)
                return std::nullopt;
        } else {
            while (i < n && exec[i] != QLatin1Char(' ') && exec[i] != QLatin1Char('\t'))
                argument += exec[i++];
        }
        if (!quoted && isFieldCode(argument))
            continue;
        out << undoPercent(argument);
    }
    return out;
}

QString desktopExecLine(const QStringList& arguments)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QStringList parts;
    for (const QString& argument : arguments) {
        QString a = argument;
        a.replace(QLatin1Char('%'), QStringLiteral("%%"));
        const bool quote = a.isEmpty() || std::any_of(a.begin(), a.end(), [](QChar c) { return reserved.contains(c); });
        if (!quote) {
            parts << a;
            continue;
        }
        QString q = QStringLiteral("\"");
        for (const QChar c : a) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                q += QLatin1Char('\\');
            q += c;
        }
        q += QLatin1Char('"');
        parts << q;
    }
    return parts.join(QLatin1Char(' '));
}

QString desktopEntryEscape(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c; break;
        }
    }
    return out;
}

bool isExecutableProgram(const QString& program, const QString& searchPath)
{
    if (program.isEmpty())
        return false;
    const auto executable = [](const QString& path) {
        const QFileInfo info(path);
        return info.isFile() && info.isExecutable();
    };
    if (program.contains(QLatin1Char('/')))
        return program.startsWith(QLatin1Char('/')) && executable(program);
    for (const QString& dir : searchPath.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (dir.startsWith(QLatin1Char('/')) && executable(dir + QLatin1Char('/') + program))
            return true;
    return false;
}

} // namespace tarvio
