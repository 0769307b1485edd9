#include "features/apps/shortcuts/appleshortcut.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QSet>
#include <QTextBoundaryFinder>
#include <cstring>

namespace tarvio {

QString AppleShortcutError::description() const
{
    switch (kind) {
    case AppleShortcutErrorKind::failed:
        return message.isEmpty() ? QStringLiteral("The shortcut could not be run. Check it in Apple Shortcuts.") : message;
    case AppleShortcutErrorKind::unavailable: return QStringLiteral("Apple Shortcuts are unavailable on this Mac.");
    case AppleShortcutErrorKind::invalidList: return QStringLiteral("The shortcut list could not be read.");
    case AppleShortcutErrorKind::timeout: return QStringLiteral("The shortcut did not finish in time.");
    case AppleShortcutErrorKind::outputLimit: return QStringLiteral("The shortcut returned too much data.");
    case AppleShortcutErrorKind::permission:
        return QStringLiteral("Allow Tarvio to control Apple Shortcuts in Permissions before running a shortcut.");
    }
    return {};
}

namespace AppleShortcutCommand {
namespace {

// Valid UTF-8 or nothing.
std::optional<QString> strictUtf8(const std::string& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

int graphemes(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

bool hasControl(const QString& text)
{
    for (const QChar c : text) {
        const auto cat = c.category();
        if (cat == QChar::Other_Control || cat == QChar::Other_Format)
            return true;
    }
    // Format characters outside the basic plane (tags and the like).
    for (const char32_t u : text.toUcs4())
        if (u > 0xffff && QChar::category(u) == QChar::Other_Format)
            return true;
    return false;
}

} // namespace

ChildCommand command(const QString& executable, const QStringList& arguments, double timeout, bool captureOutput)
{
    ChildCommand c;
    c.executable = executable.toStdString();
    for (const QString& a : arguments)
        c.arguments.push_back(a.toStdString());
    c.timeout = timeout;
    c.captureOutput = captureOutput;
    c.captureError = true;
    c.outputCap = outputCap;
    c.errorCap = errorCap;
    return c;
}

Result interpret(const ChildOutcome& outcome)
{
    using Kind = ChildOutcome::Kind;
    const auto error = [](AppleShortcutErrorKind kind, QString message = {}) {
        return Result{std::nullopt, AppleShortcutError{kind, std::move(message)}, false};
    };
    switch (outcome.kind) {
    case Kind::unavailable: return error(AppleShortcutErrorKind::unavailable);
    case Kind::timeout: return error(AppleShortcutErrorKind::timeout);
    case Kind::outputLimit: return error(AppleShortcutErrorKind::outputLimit);
    case Kind::cancelled: return Result{std::nullopt, std::nullopt, true};
    case Kind::launchFailed:
        // The system's own words for a refused start.
        return error(AppleShortcutErrorKind::failed, QString::fromLocal8Bit(std::strerror(outcome.launchError)));
    case Kind::exited: break;
    }
    if (outcome.status == 0)
        return Result{strictUtf8(outcome.output).value_or(QString()), std::nullopt, false};
    const QString text = strictUtf8(outcome.error).value_or(QString()).trimmed().left(longestMessage);
    return error(AppleShortcutErrorKind::failed, text);
}

std::optional<QList<AppleShortcut>> parseList(const QString& output)
{
    static const QRegularExpression line(QStringLiteral("^(.+) \\(([0-9A-Fa-f-]{36})\\)$"));
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\n\r\v\f\u0085\u2028\u2029]"));
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    QList<AppleShortcut> out;
    QSet<QUuid> seen;
    for (const QString& text : output.split(breaks, Qt::SkipEmptyParts)) {
        const auto m = line.match(text);
        if (!m.hasMatch())
            return std::nullopt;
        const QString idText = m.captured(2);
        if (!uuid.match(idText).hasMatch())
            return std::nullopt;
        const QUuid id(idText);
        const QString name = m.captured(1);
        if (graphemes(name) > longestName || hasControl(name))
            return std::nullopt;
        if (out.size() >= mostShortcuts)
            return std::nullopt;
        if (seen.contains(id))
            continue;
        seen.insert(id);
        out.append({id, name});
    }
    return out;
}

} // namespace AppleShortcutCommand
} // namespace tarvio
