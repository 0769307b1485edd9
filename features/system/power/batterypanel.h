#pragma once

#include "features/system/power/batterydetails.h"
#include "platform/powersource.h"


namespace tarvio::batterypanel {

// The computer row's title: the machine's name (else the translated
// "Computer") and the chip.
QString title(const BatteryDetails& details, const QString& language);
// "Until full 1h 5m" / "Remaining 45m"; empty without an estimate.
QString timeLine(const BatteryReading& status, const QString& language);
// "Condition 87% · 312 cycles · 31 °C", the parts that exist.
QString detailsLine(const BatteryDetails& details, const QString& language);
// " · Case", " · Left" and " · Right" in the language.
QString accessoryName(const QString& name, const QString& language);
// The power-source rows, then the discovered ones no power source names.
std::vector<BatteryAccessory> rows(const std::vector<BatteryAccessory>& powerSources,
                                   const std::vector<BatteryAccessory>& discovered);
// The bar over its 40-point track: percent × 0.4.
double barWidth(int percent);
bool barIsRed(int percent);
QString figure(int percent);
// Hours and minutes, abbreviated ("1h 5m", "45m").
QString duration(int minutes);

} // namespace tarvio::batterypanel
