#include "settings/diagnosticsreport.h"

#include <QStringList>
#include <QTimeZone>

namespace tarvio::diagnostics {

namespace {

QString orUnknown(const QString& text) { return text.isEmpty() ? QStringLiteral("Unknown") : text; }

QString granted(bool on) { return on ? QStringLiteral("granted") : QStringLiteral("not granted"); }

} // namespace

QByteArray report(const DiagnosticsFacts& f)
{
    const QDateTime utc = f.now.toUTC();
    const QStringList lines = {
        QStringLiteral("Tarvio diagnostics"),
        QStringLiteral("Date: ") + utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z'),
        QStringLiteral("Version: ") + orUnknown(f.system.version) + QStringLiteral(" (") + orUnknown(f.system.build)
            + QLatin1Char(')'),
        QStringLiteral("macOS: ") + orUnknown(f.system.system),
        QStringLiteral("Architecture: ") + orUnknown(f.system.architecture),
        QStringLiteral("Accessibility: ") + granted(f.accessibility),
        QStringLiteral("Camera: ") + granted(f.camera),
        QStringLiteral("Microphone: ") + granted(f.microphone),
        QStringLiteral("Bluetooth: ") + granted(f.bluetooth),
        QStringLiteral("Calendar: ") + granted(!f.calendarNeedsPermission),
        QStringLiteral("Location: ") + granted(f.location),
    };
    return lines.join(QLatin1Char('\n')).toUtf8();
}

QString versionText(const SystemInfo& system, const std::function<QString(const QString&)>& tr)
{
    const QString dot = QStringLiteral(" \u00B7 ");
    QString text = tr(QStringLiteral("Version")) + QLatin1Char(' ') + orUnknown(system.version);
    if (!system.build.isEmpty())
        text += QStringLiteral(" (") + tr(QStringLiteral("Build")) + QLatin1Char(' ') + system.build + QLatin1Char(')');
    return text + dot + tr(QStringLiteral("Developer preview"));
}

} // namespace tarvio::diagnostics
