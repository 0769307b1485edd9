#pragma once

#include "features/system/power/batterydetails.h"

#include <QByteArrayView>
#include <QStringList>

namespace tarvio::accessoryscan {

inline constexpr int maximumDevices = 8;

// The folders searched for the phone tools, in order.
QStringList toolFolders();
// Lines at every line break the platform knows, empty ones dropped.
QStringList lines(const QString& text);
// A battery answer: an optional sign and digits, 0…100.
std::optional<int> capacity(const QString& answer);
QString deviceSymbol(const QString& name);
// A level text such as "85 %": its numeric characters read as a number in
// 0…100; a non-text value or any numeric character that is not a digit
// gives nothing.
std::optional<int> levelText(const nlohmann::json& value);
// The rows of the Bluetooth profile document, in its order.
std::vector<BatteryAccessory> bluetoothRows(QByteArrayView document);
// Blocking: phones and tablets first, then Bluetooth devices (only with
// authorization 3). Never more than eighteen tool runs.
std::vector<BatteryAccessory> connectedDevices(AccessoryBatteries& tools, const QStringList& folders = toolFolders());

} // namespace tarvio::accessoryscan
