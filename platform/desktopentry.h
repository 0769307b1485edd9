#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvio {

// The main group of one desktop entry file, as far as we read it. Values
// are outside text: the parser only unescapes them.
struct DesktopEntry {
    QString type;
    QString name;     // the best localized Name for the locales asked
    QString icon;     // a theme name or an absolute path
    QString tryExec;
    QString exec;     // the Exec line, field codes and quoting kept
    QString startupWMClass;
    bool hidden = false;
    bool noDisplay = false;
    bool autostartEnabled = true; // X-GNOME-Autostart-enabled
    bool operator==(const DesktopEntry&) const = default;
};

// Reads the "[Desktop Entry]" group of a file's bytes. `locales` are the
// message locales best first ("de_DE@euro", "de_DE", "de@euro", "de"); a
// Name[...] for an earlier one wins over later ones and over plain Name.
// Files over a megabyte read as empty.
DesktopEntry parseDesktopEntry(const QByteArray& bytes, const QStringList& locales = {});
// The same for a file; nullopt when it is no regular file, is too big or
// cannot be read.
std::optional<DesktopEntry> readDesktopEntryFile(const QString& path, const QStringList& locales = {});

// The locales to look for, best first, from a POSIX locale name such as
// "de_DE.UTF-8@euro"; "C" and "POSIX" give none.
QStringList desktopEntryLocales(const QString& localeName);
// desktopEntryLocales of the message locale the environment sets
// (LC_ALL, LC_MESSAGES, LANG).
QStringList desktopEntryLocalesFromEnvironment();

// The program of an Exec line: its first argument after the line's
// quoting is undone; empty when the line is empty or badly quoted.
QString desktopExecProgram(const QString& exec);

// The arguments of an Exec line with its quoting undone ("%%" is a
// percent sign; field codes such as %f are left out); nullopt when a quote
// is left open.
std::optional<QStringList> desktopExecArguments(const QString& exec);
// An Exec line that reads back as `arguments`: each argument with a
// reserved character is double-quoted, and a percent sign is doubled.
QString desktopExecLine(const QStringList& arguments);
// A value as the file stores it: backslash, newline, tab and return escaped.
QString desktopEntryEscape(const QString& value);

// Whether `program` names an executable file: an absolute path as it is,
// a bare name through `searchPath` (PATH's form).
bool isExecutableProgram(const QString& program, const QString& searchPath);

} // namespace tarvio
