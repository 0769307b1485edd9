#include "island/state/appmodel.h"
#include <nlohmann/json.hpp>
#include "model/settingsfields.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cmath>
#include <limits>
#include <utility>

using namespace tarvio;
using nlohmann::json;

namespace tarvio {
// Failures show the record's JSON instead of its bytes.
void PrintTo(const TarvioSettings& s, std::ostream* os)
{
    const auto bytes = s.encoded();
    *os << (bytes ? bytes->toStdString() : std::string("(a record JSON cannot hold)"));
}
} // namespace tarvio

namespace {

// Converts to any member type: counts the members of an aggregate record,
// independently of the table.
struct AnyMember {
    template <typename T>
    operator T() const;
};

template <typename Record, std::size_t... I>
constexpr bool bracedWith(std::index_sequence<I...>)
{
    return requires { Record{((void)I, AnyMember{})...}; };
}

template <typename Record, std::size_t N>
constexpr bool hasExactlyMembers()
{
    return bracedWith<Record>(std::make_index_sequence<N>()) && !bracedWith<Record>(std::make_index_sequence<N + 1>());
}

// A field added to a record without a row (and a fieldCount) fails here or
// at the table's own size check.
static_assert(hasExactlyMembers<TarvioSettings, TarvioSettings::fieldCount>());
static_assert(hasExactlyMembers<ExtraPreferences, ExtraPreferences::fieldCount>());

void setNumber(TarvioSettings& s, const SettingsField& f, double v)
{
    if (auto m = std::get_if<double TarvioSettings::*>(&f.member))
        s.*(*m) = v;
    else if (auto e = std::get_if<double ExtraPreferences::*>(&f.member))
        s.extra.*(*e) = v;
}

// The stored JSON of a current record with one member replaced.
json storedWith(const SettingsField& f, const json& v)
{
    json j = TarvioSettings().toJson();
    (f.inExtra() ? j["extra"] : j)[std::string(f.key)] = v;
    return j;
}

class SettingsWrites : public testing::Test {
protected:
    SettingsWrites() : model(domains, clock, folder.paths()) {}

    std::optional<TarvioSettings> stored()
    {
        const auto v = domains.memoryStandard().value(QStringLiteral("tarvio.settings"));
        const auto bytes = v ? v->toData() : std::nullopt;
        return bytes ? TarvioSettings::decoded(*bytes) : std::nullopt;
    }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model;
};

} // namespace

TEST(SettingsFields, RowsMatchTheRecordsAndTheirJson)
{
    QSet<QString> names;
    const json top = TarvioSettings().toJson();
    const json extra = ExtraPreferences().toJson();
    for (const SettingsField& f : settingsFields) {
        const QString name = QString::fromUtf8(f.name.data(), static_cast<qsizetype>(f.name.size()));
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(names.contains(name));
        names.insert(name);
        EXPECT_EQ(settingsField(f.name), &f);
        const json& v = (f.inExtra() ? extra : top).at(std::string(f.key));
        EXPECT_EQ(v.is_boolean(), f.kind == SettingsFieldKind::Flag);
        EXPECT_EQ(v.is_number(), f.numeric());
        EXPECT_EQ(v.is_string(), f.kind == SettingsFieldKind::Text);
        EXPECT_TRUE(!f.choices || f.kind == SettingsFieldKind::Text);
        EXPECT_TRUE(!f.bounds.limited || f.kind == SettingsFieldKind::Number);
    }
    EXPECT_EQ(top.size() + extra.size(), settingsFields.size());
    EXPECT_EQ(settingsField("nothing"), nullptr);
    EXPECT_EQ(settingsField("petSpeed"), nullptr);
    EXPECT_EQ(settingsField("extra.petSpeed")->key, "petSpeed");
    EXPECT_EQ(settingsMember<double>("verticalOffset"), &TarvioSettings::verticalOffset);
    EXPECT_EQ(settingsMember<bool>("verticalOffset"), nullptr);
    EXPECT_EQ((settingsMember<double, ExtraPreferences>("extra.petScale")), &ExtraPreferences::petScale);
}

TEST(SettingsFields, EveryNumberIsBoundedOrKnownToBeFree)
{
    // Stored as they come: panel sizes (the panel stays on its display), the
    // display number (0 is automatic) and the two fixed version numbers.
    const QSet<QString> free = {"panelWidth", "panelHeight", "displayID", "layoutRevision", "tabCatalogVersion"};
    for (const SettingsField& f : settingsFields) {
        if (!f.numeric())
            continue;
        const QString name = QString::fromUtf8(f.name.data(), static_cast<qsizetype>(f.name.size()));
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(!f.bounds.limited, free.contains(name));
        const double d = settingDefault(f).toDouble();
        if (f.bounds.limited) {
            EXPECT_LE(f.bounds.min, d);
            EXPECT_LE(d, f.bounds.max);
        }
        if (f.slider.step > 0) {
            EXPECT_LT(f.slider.min, f.slider.max);
            EXPECT_TRUE(!f.bounds.limited || (f.bounds.min <= f.slider.min && f.slider.max <= f.bounds.max));
        }
    }
    TarvioSettings defaults;
    normalizeSettings(defaults);
    EXPECT_EQ(defaults, TarvioSettings());
}

TEST(SettingsFields, ValueDefaultAndCopyReachEveryFieldByName)
{
    TarvioSettings changed;
    changed.verticalOffset = 12;
    changed.extra.petSpeed = 1.5;
    changed.liquidGlassPreset = QStringLiteral("Frost");
    changed.hiddenTabs = {QStringLiteral("Stocks")};
    changed.extra.spaceNames[QStringLiteral("A")] = QStringLiteral("Work");
    EXPECT_EQ(settingValue(changed, *settingsField("verticalOffset")), QVariant(12.0));
    EXPECT_EQ(settingValue(changed, *settingsField("extra.petSpeed")), QVariant(1.5));
    EXPECT_EQ(settingValue(changed, *settingsField("hiddenTabs")), QVariant(QStringList{"Stocks"}));
    EXPECT_EQ(settingDefault(*settingsField("liquidGlassPreset")), QVariant(QStringLiteral("Graphite")));
    EXPECT_EQ(settingDefault(*settingsField("displayID")), QVariant(0.0));
    EXPECT_FALSE(settingValue(changed, *settingsField("extra.spaceNames")).isValid());

    // Per-page reset: the page's fields back to their defaults, the rest kept.
    TarvioSettings reset = changed;
    for (const QString& key : ExtraPreferences::pageKeys().at(QStringLiteral("Windows & spaces")))
        copySetting(reset, TarvioSettings(), *settingsField(("extra." + key).toStdString()));
    EXPECT_TRUE(reset.extra.spaceNames.empty());
    EXPECT_EQ(reset.extra.petSpeed, 1.5);
    for (const SettingsField& f : settingsFields)
        copySetting(reset, TarvioSettings(), f);
    EXPECT_EQ(reset, TarvioSettings());
}

TEST(SettingsFields, EveryPageKeyOfTheExtraRecordIsARow)
{
    for (const auto& [page, keys] : ExtraPreferences::pageKeys())
        for (const QString& key : keys)
            EXPECT_NE(settingsField(("extra." + key).toStdString()), nullptr) << key.toStdString();
}

TEST(SettingsFields, BoundedNumberKeepsTheFieldsRange)
{
    const SettingsField& offset = *settingsField("verticalOffset");
    EXPECT_EQ(boundedNumber(offset, 50), 20);
    EXPECT_EQ(boundedNumber(offset, -50), -20);
    EXPECT_EQ(boundedNumber(offset, std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(boundedNumber(*settingsField("minimalScale"), std::numeric_limits<double>::infinity()), 0.85);
    EXPECT_EQ(boundedNumber(*settingsField("extra.usageBudget"), 10), 1000);
    EXPECT_EQ(boundedNumber(*settingsField("panelWidth"), 5000), 5000);
}

// Every limited number written out of range, or not finite, is stored as
// decoding gives it; JSON cannot carry a number that is not finite, so that
// one stands for the default.
TEST_F(SettingsWrites, NumbersAreHeldAsDecodingHoldsThem)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const SettingsField& f : settingsFields) {
        if (!f.bounds.limited)
            continue;
        SCOPED_TRACE(std::string(f.name));
        const double span = f.bounds.max - f.bounds.min;
        for (double v : {f.bounds.min - span - 1, f.bounds.max + span + 1, f.bounds.min, f.bounds.max}) {
            SCOPED_TRACE(v);
            const TarvioSettings decoded = TarvioSettings::fromJson(storedWith(f, v));
            model.updateSettings([&](TarvioSettings& s) {
                s = TarvioSettings();
                setNumber(s, f, v);
            });
            EXPECT_EQ(model.settings(), decoded);
            EXPECT_EQ(stored(), model.settings());
        }
        for (double v : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
            SCOPED_TRACE(v);
            model.updateSettings([&](TarvioSettings& s) { setNumber(s, f, v); });
            EXPECT_EQ(settingValue(model.settings(), f), settingDefault(f));
            EXPECT_EQ(stored(), model.settings());
        }
    }
}

TEST_F(SettingsWrites, TextsListsAndFixedValuesAreHeldAsDecodingHoldsThem)
{
    TarvioSettings bad;
    bad.liquidGlassPreset = QStringLiteral("graphite");
    bad.animationFeel = QStringLiteral("Lively");
    bad.timeFormat = QStringLiteral("");
    bad.pomodoroCharacter = QStringLiteral("Nobody");
    bad.theme = QStringLiteral("light");
    bad.layoutRevision = 3;
    bad.tabCatalogVersion = 1;
    bad.homeWidgetOrder = {"media", "media", "radio", "weather"};
    bad.menuBarTabs = {"Home", "Media", "Media"};
    const QUuid id = QUuid::fromString(QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427"));
    bad.shortcutSelection = {id, id};
    bad.alertSounds.erase(QStringLiteral("timers"));
    bad.globalShortcuts[QStringLiteral("palette")] = {200, GlobalShortcutBinding::command, true};
    bad.globalShortcuts[QStringLiteral("noSuchAction")] = {35, GlobalShortcutBinding::command, true};
    bad.extra.windowSnapDisplays[QString()] = WindowSnapDisplay();
    bad.extra.windowSnapDisplays[QStringLiteral("Left")] = WindowSnapDisplay();
    bad.extra.spaceNames[QStringLiteral("line\nfeed")] = QStringLiteral("Work");

    // Decoding would migrate a record of those old numbers; a write only
    // puts the current ones back.
    json j = bad.toJson();
    j["layoutRevision"] = TarvioSettings::currentLayoutRevision;
    j["tabCatalogVersion"] = TarvioSettings::currentTabCatalogVersion;
    const TarvioSettings decoded = TarvioSettings::fromJson(j);
    model.updateSettings(bad);
    EXPECT_EQ(model.settings(), decoded);
    EXPECT_EQ(stored(), decoded);

    const TarvioSettings& s = model.settings();
    EXPECT_EQ(s.liquidGlassPreset, QStringLiteral("Graphite"));
    EXPECT_EQ(s.animationFeel, QStringLiteral("Calm"));
    EXPECT_EQ(s.timeFormat, QStringLiteral("System"));
    EXPECT_EQ(s.pomodoroCharacter, TarvioSettings().pomodoroCharacter);
    EXPECT_EQ(s.theme, QStringLiteral("dark"));
    EXPECT_EQ(s.layoutRevision, TarvioSettings::currentLayoutRevision);
    EXPECT_EQ(s.tabCatalogVersion, TarvioSettings::currentTabCatalogVersion);
    EXPECT_EQ(s.homeWidgetOrder, (QStringList{"media", "weather"}));
    EXPECT_EQ(s.menuBarTabs, QStringList{"Media"});
    EXPECT_EQ(s.shortcutSelection.size(), 1);
    EXPECT_EQ(s.alertSounds.count(QStringLiteral("timers")), 1u);
    EXPECT_EQ(s.globalShortcuts, defaultGlobalShortcuts());
    EXPECT_EQ(s.extra.windowSnapDisplays.size(), 1u);
    EXPECT_TRUE(s.extra.spaceNames.empty());

    // Allowed values and in-range numbers pass unchanged.
    model.updateSettings([](TarvioSettings& t) {
        t.pomodoroCharacter = QStringLiteral("Custom");
        t.timeFormat = QStringLiteral("24-Hour");
        t.verticalOffset = -7.5;
    });
    EXPECT_EQ(model.settings().pomodoroCharacter, QStringLiteral("Custom"));
    EXPECT_EQ(model.settings().timeFormat, QStringLiteral("24-Hour"));
    EXPECT_EQ(model.settings().verticalOffset, -7.5);
}
