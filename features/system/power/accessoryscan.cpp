#include "features/system/power/accessoryscan.h"

#include "ui/symbolname.h"

#include "platform/base/jsontext.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace tarvio::accessoryscan {

namespace {
const QString kDot = QStringLiteral(" \u00B7 ");

void appendRow(std::vector<BatteryAccessory>& rows, const QString& prefix, const QString& name, const QString& suffix,
               int level, const QString& symbol)
{
    rows.push_back({prefix + name, name + suffix, level, symbol});
}
} // namespace

QStringList toolFolders() { return {QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin")}; }

QStringList lines(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("[\\n\\x{000B}\\x{000C}\\r\\x{0085}\\x{2028}\\x{2029}]"));
    return text.split(breaks, Qt::SkipEmptyParts);
}

std::optional<int> capacity(const QString& answer)
{
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = answer.trimmed();
    if (!integer.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok || v < 0 || v > 100)
        return std::nullopt;
    return int(v);
}

QString deviceSymbol(const QString& name)
{
    if (name.contains(QLatin1String("AirPods Max"), Qt::CaseInsensitive))
        return TARVIO_SYMBOL("airpodsmax");
    if (name.contains(QLatin1String("AirPods Pro"), Qt::CaseInsensitive))
        return TARVIO_SYMBOL("airpodspro");
    if (name.contains(QLatin1String("AirPods"), Qt::CaseInsensitive))
        return TARVIO_SYMBOL("airpods");
    return TARVIO_SYMBOL("headphones");
}

std::optional<int> levelText(const nlohmann::json& value)
{
    if (!value.is_string())
        return std::nullopt;
    const QString text = QString::fromStdString(value.get<std::string>());
    QString digits;
    for (const QChar c : text) {
        if (!c.isNumber())
            continue;
        // Other numeric characters (½, Ⅻ) make the number unreadable.
        if (c.digitValue() < 0)
            return std::nullopt;
        digits.append(QChar(u'0' + c.digitValue()));
    }
    if (digits.isEmpty() || digits.size() > 9)
        return std::nullopt;
    const int v = digits.toInt();
    if (v > 100)
        return std::nullopt;
    return v;
}

std::vector<BatteryAccessory> bluetoothRows(QByteArrayView document)
{
    std::vector<BatteryAccessory> rows;
    const auto json = jsontext::parse(std::string_view(document.data(), std::size_t(document.size())));
    if (!json || !json->is_object())
        return rows;
    const auto top = json->find("SPBluetoothDataType");
    if (top == json->end() || !top->is_array())
        return rows;
    for (const auto& controller : *top)
        if (!controller.is_object())
            return rows;
    for (const auto& controller : *top) {
        const auto connected = controller.find("device_connected");
        if (connected == controller.end() || !connected->is_array())
            continue;
        for (const auto& entry : *connected) {
            if (!entry.is_object())
                continue;
            for (auto it = entry.begin(); it != entry.end(); ++it) {
                if (!it->is_object())
                    continue;
                const QString name = QString::fromStdString(it.key());
                const auto& props = *it;
                const auto prop = [&props](const char* key) -> std::optional<int> {
                    const auto p = props.find(key);
                    return p == props.end() ? std::nullopt : levelText(*p);
                };
                const QString symbol = deviceSymbol(name);
                const auto left = prop("device_batteryLevelLeft"), right = prop("device_batteryLevelRight");
                if (left && right && *left == *right) {
                    appendRow(rows, QStringLiteral("bt-"), name, {}, *left, symbol);
                } else if (left) {
                    appendRow(rows, QStringLiteral("bt-left-"), name, kDot + QStringLiteral("Left"), *left, symbol);
                    if (right)
                        appendRow(rows, QStringLiteral("bt-right-"), name, kDot + QStringLiteral("Right"), *right, symbol);
                } else if (right) {
                    appendRow(rows, QStringLiteral("bt-right-"), name, kDot + QStringLiteral("Right"), *right, symbol);
                } else {
                    auto main = prop("device_batteryLevelMain");
                    if (!main)
                        main = prop("device_batteryLevel");
                    if (main)
                        appendRow(rows, QStringLiteral("bt-"), name, {}, *main, symbol);
                }
                if (const auto box = prop("device_batteryLevelCase"))
                    appendRow(rows, QStringLiteral("bt-case-"), name, kDot + QStringLiteral("Case"), *box,
                              QStringLiteral("airpods.chargingcase"));
            }
        }
    }
    return rows;
}

std::vector<BatteryAccessory> connectedDevices(AccessoryBatteries& tools, const QStringList& folders)
{
    std::vector<BatteryAccessory> rows;
    const int authorization = tools.bluetoothAuthorization();
    for (const QString& folder : folders) {
        const QString list = folder + QStringLiteral("/idevice_id"), info = folder + QStringLiteral("/ideviceinfo");
        if (!tools.isExecutable(list) || !tools.isExecutable(info))
            continue;
        const auto listing = tools.output(list, {QStringLiteral("-n")});
        if (listing) {
            const QStringList ids = lines(*listing).mid(0, maximumDevices);
            for (const QString& id : ids) {
                const auto battery = tools.output(info, {QStringLiteral("-n"), QStringLiteral("-u"), id, QStringLiteral("-q"),
                                                         QStringLiteral("com.apple.mobile.battery"), QStringLiteral("-k"),
                                                         QStringLiteral("BatteryCurrentCapacity")});
                const auto level = battery ? capacity(*battery) : std::nullopt;
                if (!level)
                    continue;
                const auto nameAnswer = tools.output(
                    info, {QStringLiteral("-n"), QStringLiteral("-u"), id, QStringLiteral("-k"), QStringLiteral("DeviceName")});
                QString name = nameAnswer ? nameAnswer->trimmed() : QString();
                if (name.isEmpty())
                    name = QStringLiteral("iPhone");
                const QString symbol = name.contains(QLatin1String("iPad"), Qt::CaseInsensitive) ? TARVIO_SYMBOL("ipad")
                                                                                                   : TARVIO_SYMBOL("iphone.gen3");
                rows.push_back({QStringLiteral("ios-") + id, name, *level, symbol});
            }
        }
        break;
    }
    if (authorization == 3)
        if (const auto report = tools.bluetoothReport()) {
            auto bt = bluetoothRows(*report);
            rows.insert(rows.end(), bt.begin(), bt.end());
        }
    return rows;
}

} // namespace tarvio::accessoryscan
