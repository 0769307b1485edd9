#include "settings/controls/settingsbindings.h"

#include "island/state/appmodel.h"
#include "model/settingsfields.h"

#include <QLoggingCategory>

#include <algorithm>
#include <type_traits>

Q_LOGGING_CATEGORY(lcSettingsBindings, "SettingsBindings")

namespace tarvio {

SettingsBindings::SettingsBindings(AppModel& model, QObject* parent) : QObject(parent), m_model(model)
{
    const auto bump = [this] {
        ++m_revision;
        Q_EMIT revisionChanged();
    };
    connect(&model, &AppModel::settingsChanged, this, bump);
    connect(&model, &AppModel::activeTabChanged, this, bump);
    connect(&model, &AppModel::islandLayoutChanged, this, bump);
}

BoolBinding SettingsBindings::flag(bool TarvioSettings::*member) const
{
    AppModel* m = &m_model;
    return {[m, member] { return m->settings().*member; },
            [m, member](bool v) { m->updateSettings([&](TarvioSettings& s) { s.*member = v; }); }};
}

BoolBinding SettingsBindings::flag(bool ExtraPreferences::*member) const
{
    AppModel* m = &m_model;
    return {[m, member] { return m->settings().extra.*member; },
            [m, member](bool v) { m->updateSettings([&](TarvioSettings& s) { s.extra.*member = v; }); }};
}

std::optional<BoolBinding> SettingsBindings::flag(const QString& name) const
{
    const std::string key = name.toStdString();
    if (const auto member = settingsMember<bool>(key))
        return flag(member);
    if (const auto member = settingsMember<bool, ExtraPreferences>(key))
        return flag(member);
    return std::nullopt;
}

bool SettingsBindings::tabShown(const TarvioSettings& s, IslandTab tab)
{
    if (!s.hiddenTabs.contains(rawValue(tab)))
        return true;
    if (tab != IslandTab::home)
        return false;
    // Home shows anyway while nothing but Settings is left.
    const auto& all = allIslandTabs();
    return std::all_of(all.begin(), all.end(), [&](IslandTab t) {
        return t == IslandTab::home || t == IslandTab::settings || s.hiddenTabs.contains(rawValue(t));
    });
}

QStringList SettingsBindings::hiddenAfterHiding(const QStringList& hidden, IslandTab tab)
{
    QStringList out = hidden;
    if (tab == IslandTab::settings) {
        out.append(rawValue(tab));
        return out;
    }
    // The last shown tab besides Settings stays.
    for (IslandTab other : allIslandTabs()) {
        if (other == tab || other == IslandTab::settings)
            continue;
        if (!hidden.contains(rawValue(other))) {
            out.append(rawValue(tab));
            return out;
        }
    }
    return out;
}

BoolBinding SettingsBindings::tabBinding(IslandTab tab) const
{
    AppModel* m = &m_model;
    return {[m, tab] { return tabShown(m->settings(), tab); },
            [m, tab](bool shown) {
                m->updateSettings([&](TarvioSettings& s) {
                    if (shown)
                        s.hiddenTabs.removeAll(rawValue(tab));
                    else
                        s.hiddenTabs = hiddenAfterHiding(s.hiddenTabs, tab);
                });
                if (shown || m->activeTab() != tab)
                    return;
                IslandTab next = IslandTab::home;
                for (IslandTab t : m->visibleTabs()) {
                    if (t != IslandTab::settings) {
                        next = t;
                        break;
                    }
                }
                m->setActiveTab(next);
            }};
}

BoolBinding SettingsBindings::homeWidgetBinding(HomeWidget widget) const
{
    AppModel* m = &m_model;
    return {[m, widget] { return m->homeWidgets().contains(widget); },
            [m, widget](bool on) { m->setWidget(widget, on); }};
}

BoolBinding SettingsBindings::combinedTabBinding(IslandTab tab, BoolBinding enabled) const
{
    AppModel* m = &m_model;
    BoolBinding tabSwitch = tabBinding(tab);
    return {[m, tab, get = enabled.get] { return get() && !m->settings().hiddenTabs.contains(rawValue(tab)); },
            [set = enabled.set, tabSet = tabSwitch.set](bool on) {
                set(on);
                tabSet(on);
            }};
}

BoolBinding SettingsBindings::combinedFeatureBinding(HomeWidget widget, IslandTab tab,
                                                     std::optional<BoolBinding> extra) const
{
    AppModel* m = &m_model;
    return {[m, widget, tab, extra] {
                if (m->settings().hiddenTabs.contains(rawValue(tab)))
                    return false;
                if (!m->homeWidgets().contains(widget))
                    return false;
                return extra ? extra->get() : true;
            },
            [m, widget, tab, extra](bool on) {
                m->setWidget(widget, on);
                m->updateSettings([&](TarvioSettings& s) {
                    const QString raw = rawValue(tab);
                    if (on)
                        s.hiddenTabs.removeAll(raw);
                    else if (!s.hiddenTabs.contains(raw))
                        s.hiddenTabs.append(raw);
                });
                if (extra)
                    extra->set(on);
                if (!on && m->activeTab() == tab)
                    m->setActiveTab(IslandTab::home);
            }};
}

BoolBinding SettingsBindings::pointerEffectsBinding() const
{
    AppModel* m = &m_model;
    return {[m] {
                const ExtraPreferences& e = m->settings().extra;
                return e.pointerHalo || e.pointerRipple || e.pointerSpotlight || e.pointerTrail != QLatin1String("Off");
            },
            [m](bool on) {
                m->updateSettings([on](TarvioSettings& s) {
                    if (on) {
                        s.extra.pointerHalo = true;
                        return;
                    }
                    s.extra.pointerRipple = false;
                    s.extra.pointerHalo = false;
                    s.extra.pointerSpotlight = false;
                    s.extra.pointerTrail = QStringLiteral("Off");
                });
            }};
}

// ---- QML ----

QVariant SettingsBindings::value(const QString& name) const
{
    const SettingsField* field = settingsField(name.toStdString());
    if (!field) {
        qCWarning(lcSettingsBindings) << "no settings field named" << name;
        return {};
    }
    return settingValue(m_model.settings(), *field);
}

void SettingsBindings::setValue(const QString& name, const QVariant& value)
{
    const SettingsField* field = settingsField(name.toStdString());
    if (!field) {
        qCWarning(lcSettingsBindings) << "no settings field named" << name;
        return;
    }
    bool written = false;
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            using Record = typename settingsrow::MemberTraits<M>::Record;
            using T = typename settingsrow::MemberTraits<M>::Value;
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, QString>
                          || std::is_same_v<T, quint32>) {
                T v{};
                if constexpr (std::is_same_v<T, bool>)
                    v = value.toBool();
                else if constexpr (std::is_same_v<T, double>)
                    v = value.toDouble();
                else if constexpr (std::is_same_v<T, QString>)
                    v = value.toString();
                else
                    v = saturatingRound<quint32>(value.toDouble());
                written = true;
                m_model.updateSettings([&](TarvioSettings& s) {
                    if constexpr (std::is_same_v<Record, TarvioSettings>)
                        s.*member = v;
                    else
                        s.extra.*member = v;
                });
            }
        },
        field->member);
    if (!written)
        qCWarning(lcSettingsBindings) << "settings field" << name << "has no control binding";
}

bool SettingsBindings::tab(const QString& raw) const
{
    const auto t = islandTabFromRawValue(raw);
    return t && tabBinding(*t).get();
}

void SettingsBindings::setTab(const QString& raw, bool shown)
{
    if (const auto t = islandTabFromRawValue(raw))
        tabBinding(*t).set(shown);
}

bool SettingsBindings::homeWidget(const QString& raw) const
{
    const auto w = homeWidgetFromRawValue(raw);
    return w && homeWidgetBinding(*w).get();
}

void SettingsBindings::setHomeWidget(const QString& raw, bool on)
{
    if (const auto w = homeWidgetFromRawValue(raw))
        homeWidgetBinding(*w).set(on);
}

bool SettingsBindings::combinedTab(const QString& tabRaw, const QString& enabledField) const
{
    const auto t = islandTabFromRawValue(tabRaw);
    const auto enabled = flag(enabledField);
    return t && enabled && combinedTabBinding(*t, *enabled).get();
}

void SettingsBindings::setCombinedTab(const QString& tabRaw, const QString& enabledField, bool on)
{
    const auto t = islandTabFromRawValue(tabRaw);
    const auto enabled = flag(enabledField);
    if (t && enabled)
        combinedTabBinding(*t, *enabled).set(on);
}

std::optional<BoolBinding> SettingsBindings::combinedFeatureFor(const QString& widgetRaw, const QString& tabRaw,
                                                                const QString& extraField) const
{
    const auto w = homeWidgetFromRawValue(widgetRaw);
    const auto t = islandTabFromRawValue(tabRaw);
    if (!w || !t)
        return std::nullopt;
    std::optional<BoolBinding> extra;
    if (!extraField.isEmpty()) {
        extra = flag(extraField);
        if (!extra)
            return std::nullopt;
    }
    return combinedFeatureBinding(*w, *t, extra);
}

bool SettingsBindings::combinedFeature(const QString& widgetRaw, const QString& tabRaw,
                                       const QString& extraField) const
{
    const auto b = combinedFeatureFor(widgetRaw, tabRaw, extraField);
    return b && b->get();
}

void SettingsBindings::setCombinedFeature(const QString& widgetRaw, const QString& tabRaw,
                                          const QString& extraField, bool on)
{
    if (const auto b = combinedFeatureFor(widgetRaw, tabRaw, extraField))
        b->set(on);
}

void SettingsBindings::beginContinuousEdit() { m_model.holdSettingsWrites(true); }
void SettingsBindings::endContinuousEdit() { m_model.holdSettingsWrites(false); }

} // namespace tarvio
