// Start-up migration of the stored settings and of the earlier product's
// defaults keys.
#include "island/state/appmodel.h"
#include <nlohmann/json.hpp>
#include "platform/base/saturating.h"

#include <array>

namespace tarvio {

namespace {

constexpr std::array<const char*, 11> kLegacyDomainKeys{
    "kirvu.settings",           "kirvu.focusTotal",          "kirvu.focusStreak",
    "kirvu.lastFocusDay",       "kirvu.focusToday",          "kirvu.battery.connectedDevices",
    "kirvu.permissionGuideSeen", "kirvu.permissionGuideVersion", "kirvu.microphone.restore",
    "ai.baseURL",               "ai.model",
};

constexpr std::array<const char*, 9> kBrandKeySuffixes{
    "settings",         "focusTotal",          "focusStreak",
    "lastFocusDay",     "focusToday",          "battery.connectedDevices",
    "permissionGuideSeen", "permissionGuideVersion", "microphone.restore",
};

// Keeps whatever could not be read, so the next save loses nothing.
void keepUnreadable(Defaults& defaults, const DefaultsValue& stored)
{
    const QString side = QString::fromLatin1(AppModel::unreadableSettingsKey);
    if (defaults.value(side) != stored)
        defaults.setValue(side, stored);
}

} // namespace

void AppModel::migrateLegacyDefaults(DefaultsDomains& domains, const QString& runningIdentifier)
{
    if (runningIdentifier != QLatin1String(bundleIdentifier))
        return;
    Defaults* earlier = domains.suite(QString::fromLatin1(kEarlierDefaultsDomain));
    if (!earlier)
        return; // no marker: the next start tries again
    migrateLegacyDefaults(*earlier, domains.standard());
}

void AppModel::migrateLegacyDefaults(const Defaults& from, Defaults& to)
{
    const QString marker = QString::fromLatin1(migratedDefaultsKey);
    if (to.boolValue(marker).value_or(false))
        return;
    for (const char* name : kLegacyDomainKeys) {
        const QString key = QString::fromLatin1(name);
        if (to.contains(key))
            continue;
        if (auto v = from.value(key))
            to.setValue(key, *v);
    }
    to.setBool(marker, true);
}

void AppModel::migrateBrandKeys(Defaults& defaults)
{
    const QString marker = QString::fromLatin1(migratedStorageKeysKey);
    if (defaults.boolValue(marker).value_or(false))
        return;
    for (const char* suffix : kBrandKeySuffixes) {
        const QString target = QStringLiteral("tarvio.") + QLatin1String(suffix);
        if (defaults.contains(target))
            continue;
        if (auto v = defaults.value(QStringLiteral("kirvu.") + QLatin1String(suffix)))
            defaults.setValue(target, *v);
    }
    defaults.setBool(marker, true);
}

TarvioSettings AppModel::restoredSettings(Defaults& defaults)
{
    const QString key = QString::fromLatin1(settingsKey);
    const auto stored = defaults.value(key);
    if (!stored)
        return TarvioSettings();
    const auto bytes = stored->toData();
    if (!bytes) {
        keepUnreadable(defaults, *stored);
        return TarvioSettings();
    }
    auto decoded = TarvioSettings::decoded(*bytes);
    if (!decoded) {
        keepUnreadable(defaults, *stored);
        return TarvioSettings();
    }

    qint64 storedRevision = 1;
    const auto j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (j.is_object() && !j.empty()) {
        auto it = j.find("layoutRevision");
        if (it != j.end() && it->is_number())
            storedRevision = it->is_number_integer() && !it->is_number_unsigned()
                ? it->get<qint64>()
                : saturatingInt<qint64>(it->get<double>());
    }
    if (storedRevision < decoded->layoutRevision) {
        if (auto fresh = decoded->encoded())
            defaults.setData(key, *fresh);
    }
    return *decoded;
}

void AppModel::fixTabNames(TarvioSettings& settings)
{
    if (settings.defaultTab == QStringLiteral("Tools"))
        settings.defaultTab = QStringLiteral("Calculator");
    settings.hiddenTabs.removeAll(QStringLiteral("Tools"));
}

} // namespace tarvio
