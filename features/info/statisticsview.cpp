#include "features/info/statisticsview.h"

#include "platform/base/saturating.h"

#include <algorithm>
#include <cmath>

namespace tarvio::statisticsview {

namespace {

const QString dash = QStringLiteral("—");

QString whole(double v) { return QString::number(saturatingInt(v)); }

} // namespace

QString percentText(std::optional<double> fraction)
{
    return fraction ? whole(*fraction * 100) + QLatin1Char('%') : dash;
}

QString byteCount(double bytes, ByteStyle style, const QLocale& locale)
{
    const qint64 n = std::isfinite(bytes) && bytes > 0 ? saturatingInt(bytes) : 0;
    return locale.formattedDataSize(n, 1,
                                    style == ByteStyle::memory ? QLocale::DataSizeTraditionalFormat
                                                               : QLocale::DataSizeSIFormat);
}

QString gaugeColor(double fraction)
{
    return fraction > 0.8 ? QStringLiteral("red") : fraction > 0.6 ? QStringLiteral("orange") : QStringLiteral("green");
}

double gaugeWidth(double fraction) { return 40 * clampFinite(fraction, 0, 1, 0); }

std::vector<Row> panelRows(const SystemStatistics& s, const Translate& tr, const QLocale& locale)
{
    std::vector<Row> rows;
    rows.push_back({QStringLiteral("cpu"), tr(QStringLiteral("CPU")), percentText(s.cpu()), s.cpu()});
    rows.push_back({QStringLiteral("thermometer.medium"), tr(QStringLiteral("CPU temperature")),
                    s.temperature() ? whole(*s.temperature()) + QStringLiteral("°C") : dash, std::nullopt});
    for (std::size_t i = 0; i < s.fans().size(); ++i)
        rows.push_back({QStringLiteral("fan"), tr(QStringLiteral("Fan")) + QLatin1Char(' ') + QString::number(i + 1),
                        whole(s.fans()[i]) + QLatin1Char(' ') + tr(QStringLiteral("rpm")), s.fans()[i] / 6000});
    rows.push_back({QStringLiteral("cpu"), tr(QStringLiteral("GPU")), percentText(s.gpu()), s.gpu()});
    const double used = double(std::min<std::uint64_t>(s.usedMemory(), std::uint64_t(INT64_MAX)));
    rows.push_back({QStringLiteral("memorychip"), tr(QStringLiteral("Memory")),
                    s.memory() ? byteCount(used, ByteStyle::memory, locale) : dash, s.memory()});
    std::optional<double> storage;
    if (s.diskFree() && s.diskTotal())
        storage = 1 - double(*s.diskFree()) / double(std::max<std::int64_t>(*s.diskTotal(), 1));
    rows.push_back({QStringLiteral("internaldrive"), tr(QStringLiteral("Storage")),
                    s.diskFree() ? byteCount(double(*s.diskFree()), ByteStyle::file, locale) : dash, storage});
    rows.push_back({QStringLiteral("arrow.down"), tr(QStringLiteral("Download")),
                    byteCount(s.downloadRate(), ByteStyle::file, locale) + QStringLiteral("/s"), std::nullopt});
    rows.push_back({QStringLiteral("arrow.up"), tr(QStringLiteral("Upload")),
                    byteCount(s.uploadRate(), ByteStyle::file, locale) + QStringLiteral("/s"), std::nullopt});
    return rows;
}

std::vector<ProcessRow> processRows(const std::vector<CPUProcess>& processes, const QString& sort)
{
    const bool byCPU = sort == QLatin1String("CPU");
    std::vector<CPUProcess> sorted = processes;
    std::stable_sort(sorted.begin(), sorted.end(), [byCPU](const CPUProcess& a, const CPUProcess& b) {
        return byCPU ? a.percent > b.percent : a.energy > b.energy;
    });
    std::vector<ProcessRow> rows;
    for (std::size_t i = 0; i < sorted.size() && i < 8; ++i) {
        const CPUProcess& p = sorted[i];
        rows.push_back({p.id, p.name,
                        byCPU ? QString::asprintf("%.1f%%", p.percent) : QString::asprintf("%.0f", p.energy)});
    }
    return rows;
}

Card systemCard(const SystemStatistics& s)
{
    Card card;
    card.load = percentText(s.cpu());
    card.memory = percentText(s.memory());
    if (s.temperature())
        card.temperature = whole(*s.temperature()) + QStringLiteral("°");
    return card;
}

} // namespace tarvio::statisticsview
