#pragma once

#include "features/info/systemstatistics.h"

#include <QLocale>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace tarvio::statisticsview {

using Translate = std::function<QString(const QString&)>;

// Whole percent of a fraction, truncated: 0.499 is "49%"; none is "—".
QString percentText(std::optional<double> fraction);

enum class ByteStyle { memory, file };
// Bytes as the desktop writes them: memory in binary units, files and rates
// in decimal ones. Not finite or not above 0 counts as 0; beyond the 64-bit
// range as its largest value.
QString byteCount(double bytes, ByteStyle style, const QLocale& locale);

// The gauge's colour name for a fraction.
QString gaugeColor(double fraction);
// The gauge bar's width on its 40-point track.
double gaugeWidth(double fraction);

struct Row {
    QString symbol;
    QString title; // translated
    QString value; // data, shown as is
    std::optional<double> fraction;
    bool operator==(const Row&) const = default;
};
std::vector<Row> panelRows(const SystemStatistics& stats, const Translate& tr, const QLocale& locale);

struct ProcessRow {
    QString id;
    QString name; // data
    QString figure;
    bool operator==(const ProcessRow&) const = default;
};
// The eight biggest by "CPU" (percent) or otherwise by energy; ties keep
// the tool's order.
std::vector<ProcessRow> processRows(const std::vector<CPUProcess>& processes, const QString& sort);

struct Card {
    QString load;        // "37%" or "—"
    QString memory;      // "49%" or "—"
    QString temperature; // "54°", empty when unknown
    bool operator==(const Card&) const = default;
};
Card systemCard(const SystemStatistics& stats);

} // namespace tarvio::statisticsview
