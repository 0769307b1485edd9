#include "model/tarviosettings.h"
#include "platform/base/jsontext.h"

#include "model/islandtab.h"
#include "model/settingscoding.h"
#include "model/settingsfields.h"

#include <string_view>

namespace tarvio {

namespace {

using nlohmann::json;

// Reads of the nested types, beside the plain ones of settingscoding.h.
void read(const json& o, const std::string& k, ExtraPreferences& out)
{
    if (const json* v = coding::member(o, k))
        out = ExtraPreferences::fromJson(*v);
}

void read(const json& o, const std::string& k, HomeWidgetSizeMap& out)
{
    if (const json* v = coding::member(o, k)) {
        if (!v->is_object())
            coding::fail(k, "an object of sizes");
        HomeWidgetSizeMap sizes;
        for (auto it = v->begin(); it != v->end(); ++it) {
            // A size without both members is left out on its own, so one
            // half-written card never costs the whole record.
            if (it->is_object() && (!coding::member(*it, "columns") || !coding::member(*it, "rows")))
                continue;
            sizes[QString::fromStdString(it.key())] = homeWidgetSizeFromJson(it.value());
        }
        out = std::move(sizes);
    }
}

void read(const json& o, const std::string& k, QList<QUuid>& out)
{
    if (const json* v = coding::member(o, k)) {
        QList<QUuid> ids;
        for (const QString& text : coding::toStringList(*v, k)) {
            // Only the plain 36-character form, in either case.
            const QUuid id = text.size() == 36 ? QUuid::fromString(text) : QUuid();
            if (id.isNull() && text != QStringLiteral("00000000-0000-0000-0000-000000000000"))
                coding::fail(k, "UUID strings");
            ids.append(id);
        }
        out = std::move(ids);
    }
}

void read(const json& o, const std::string& k, GlobalShortcutMap& out)
{
    if (const json* v = coding::member(o, k))
        out = globalShortcutsFromStored(*v);
}

using coding::read;

json value(const ExtraPreferences& e) { return e.toJson(); }
json value(const HomeWidgetSizeMap& sizes)
{
    json o = json::object();
    for (const auto& [k, s] : sizes)
        o[k.toStdString()] = toJson(s);
    return o;
}
json value(const QList<QUuid>& ids)
{
    json a = json::array();
    for (const QUuid& id : ids)
        a.push_back(id.toString(QUuid::WithoutBraces).toUpper().toStdString());
    return a;
}
json value(const GlobalShortcutMap& map)
{
    json o = json::object();
    for (const auto& [k, b] : map)
        o[k.toStdString()] = toJson(b);
    return o;
}
using coding::value;

template <typename T>
void removeRepeats(QList<T>& list)
{
    QList<T> out;
    out.reserve(list.size());
    for (const T& v : list)
        if (!out.contains(v))
            out.append(v);
    list = std::move(out);
}

void appendIfAbsent(QStringList& list, const char* name)
{
    const QString s = QString::fromLatin1(name);
    if (!list.contains(s))
        list.append(s);
}

} // namespace

const QStringList& settingsrow::companionChoices()
{
    static const QStringList v = companionCharacterNames() + QStringList{QStringLiteral("Custom")};
    return v;
}

void normalizeSettings(TarvioSettings& s)
{
    applySettingsBounds(s);
    normalizeExtraPreferences(s.extra);

    removeRepeats(s.homeWidgetOrder);
    s.homeWidgetOrder.removeIf([](const QString& raw) { return !homeWidgetFromRawValue(raw); });
    if (s.homeWidgetOrder.size() > HomeWidgetSize::maxWidgets)
        s.homeWidgetOrder.resize(HomeWidgetSize::maxWidgets);

    for (AlertSoundCategory category : allAlertSoundCategories())
        s.alertSounds.try_emplace(rawValue(category), defaultChoice(category));

    removeRepeats(s.shortcutSelection);
    if (s.shortcutSelection.size() > 5000)
        s.shortcutSelection.resize(5000);

    removeRepeats(s.menuBarTabs);
    s.menuBarTabs.removeIf([](const QString& raw) {
        auto tab = islandTabFromRawValue(raw);
        return !tab || !isMenuBarEligible(*tab);
    });

    // Known actions with valid key combinations only, as the decoder keeps them.
    s.globalShortcuts = globalShortcutsFromStored(value(s.globalShortcuts));
}

namespace {

const TarvioSettings& defaultSettings()
{
    static const TarvioSettings d;
    return d;
}

// The field's member in `s` itself or in its `extra`.
template <typename Settings, typename Member>
auto& memberOf(Settings& s, Member member)
{
    if constexpr (std::is_same_v<typename settingsrow::MemberTraits<Member>::Record, ExtraPreferences>)
        return s.extra.*member;
    else
        return s.*member;
}

} // namespace

QVariant settingValue(const TarvioSettings& s, const SettingsField& field)
{
    return std::visit(
        [&](auto member) -> QVariant {
            const auto& v = memberOf(s, member);
            using T = std::remove_cvref_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, QString>
                          || std::is_same_v<T, QStringList>)
                return QVariant::fromValue(v);
            else if constexpr (std::is_same_v<T, qint64> || std::is_same_v<T, quint32>)
                return QVariant(static_cast<double>(v));
            else
                return {};
        },
        field.member);
}

QVariant settingDefault(const SettingsField& field) { return settingValue(defaultSettings(), field); }

void copySetting(TarvioSettings& to, const TarvioSettings& from, const SettingsField& field)
{
    std::visit([&](auto member) { memberOf(to, member) = memberOf(from, member); }, field.member);
}

double boundedNumber(const SettingsField& field, double value)
{
    const auto* member = std::get_if<double TarvioSettings::*>(&field.member);
    const auto* extraMember = std::get_if<double ExtraPreferences::*>(&field.member);
    if (!field.bounds.limited || (!member && !extraMember))
        return value;
    const double fallback = member ? defaultSettings().*(*member) : defaultSettings().extra.*(*extraMember);
    return clampFinite(value, field.bounds.min, field.bounds.max, fallback);
}

const QStringList& TarvioSettings::liquidGlassPresets()
{
    static const QStringList v = {"Graphite", "Onyx", "Carbon", "Frost", "Satin", "Mist"};
    return v;
}

const QStringList& TarvioSettings::animationFeels()
{
    static const QStringList v = {"Calm", "Snappy", "Bouncy"};
    return v;
}

const QStringList& TarvioSettings::timeFormats()
{
    static const QStringList v = {"System", "12-Hour", "24-Hour"};
    return v;
}

TarvioSettings TarvioSettings::fromJson(const json& j)
{
    coding::requireObject(j, "settings");
    const TarvioSettings d;
    TarvioSettings s;
    forEachSettingsMember<TarvioSettings>([&](const SettingsField& f, auto member) {
        if (!f.fixed)
            read(j, std::string(f.key), s.*member);
    });

    // Revision and catalogue version of the stored record; the record itself
    // always carries the current ones.
    qint64 revision = 1;
    coding::read(j, "layoutRevision", revision);
    std::optional<qint64> catalog;
    if (const json* v = coding::member(j, "tabCatalogVersion"))
        catalog = coding::toInteger(*v, "tabCatalogVersion");

    if (!coding::member(j, "showBrightnessHUD"))
        s.showBrightnessHUD = s.showVolumeHUD;
    // Home cards: the earlier three switches stand in for a missing list.
    if (!coding::member(j, "homeWidgetOrder")) {
        s.homeWidgetOrder.clear();
        if (s.homeMusic)
            s.homeWidgetOrder.append(QStringLiteral("media"));
        if (s.homeFocus)
            s.homeWidgetOrder.append(QStringLiteral("focus"));
        if (s.homeVolume)
            s.homeWidgetOrder.append(QStringLiteral("volume"));
    }

    normalizeSettings(s);

    // Older layouts.
    const qint64 r = revision;
    if (r <= 10 && s.hoverCloseDelay == 0.3)
        s.hoverCloseDelay = 0.9;
    if (r <= 3)
        s.revealInFullscreen = true;
    if (r <= 4 && s.panelWidth == 856)
        s.panelWidth = 820;
    if (r <= 4 && s.panelHeight == 294)
        s.panelHeight = 250;
    s.dynamicHeight = s.dynamicHeight && r >= 13;
    if (r <= 5 && s.homeWidgetOrder == QStringList{"media", "focus", "volume"})
        s.homeWidgetOrder = d.homeWidgetOrder;
    if (r <= 6 && s.homeWidgetOrder == QStringList{"media", "weather", "calendar", "camera"})
        s.homeWidgetOrder.append(QStringLiteral("battery"));
    if (r <= 11)
        s.mediaPreviewOnHover = true;
    if (r <= 9) {
        s.openOnHover = false;
        s.hoverOpenDelay = 0;
    }

    // Tabs added by later catalogues start hidden.
    auto catalogBelow = [&](qint64 version) { return !catalog || *catalog < version; };
    if (catalogBelow(2)) {
        appendIfAbsent(s.hiddenTabs, "Launcher");
        appendIfAbsent(s.hiddenTabs, "Apple Shortcuts");
    }
    if (catalogBelow(3)) {
        appendIfAbsent(s.hiddenTabs, "To-do");
        appendIfAbsent(s.hiddenTabs, "Emoji");
    }
    if (catalogBelow(4))
        appendIfAbsent(s.hiddenTabs, "Translate");
    if (!j.contains("extra")) {
        appendIfAbsent(s.hiddenTabs, "Terminal");
        appendIfAbsent(s.hiddenTabs, "Activity");
        appendIfAbsent(s.hiddenTabs, "AI usage");
        appendIfAbsent(s.hiddenTabs, "Stocks");
    }
    return s;
}

json TarvioSettings::toJson() const
{
    json j = json::object();
    forEachSettingsMember<TarvioSettings>([&](const SettingsField& f, auto member) { j[std::string(f.key)] = value(this->*member); });
    return j;
}

std::optional<QByteArray> TarvioSettings::encoded() const
{
    try {
        return QByteArray::fromStdString(toJson().dump());
    } catch (const SettingsEncodeError&) {
        return std::nullopt;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

std::optional<TarvioSettings> TarvioSettings::decoded(const QByteArray& bytes)
{
    const json j = jsontext::parse(std::string_view(bytes.constData(), size_t(bytes.size())))
                       .value_or(json(json::value_t::discarded));
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;
    try {
        return fromJson(j);
    } catch (const SettingsDecodeError&) {
        return std::nullopt;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

} // namespace tarvio
