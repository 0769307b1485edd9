#pragma once

#include "model/extrapreferences.h"
#include "model/homewidget.h"
#include "model/islandtab.h"
#include "model/tarviosettings.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tarvio {

class AppModel;

// A two-way binding of one control: `get` reads the live record at every
// call, `set` is one or more complete settings updates.
struct BoolBinding {
    std::function<bool()> get;
    std::function<void(bool)> set;
};

// The bindings every settings control writes through. They read the model's
// record at each call and write through AppModel::updateSettings with no
// comparison, so a write of the stored value is still a full update. The
// model is held by reference from construction: there is no missing one.
class SettingsBindings : public QObject {
    Q_OBJECT
    // Changes with every settings update and tab change: bindings that read
    // through the functions below name it to follow the record.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
public:
    explicit SettingsBindings(AppModel& model, QObject* parent = nullptr);

    AppModel& model() const { return m_model; }

    // One field of the record or of `extra`, by its name ("panelWidth",
    // "extra.knockEnabled"): Bool, Double, String and UInt32 fields.
    BoolBinding flag(bool TarvioSettings::*member) const;
    BoolBinding flag(bool ExtraPreferences::*member) const;
    // A binding of a Bool field named as above; nullopt for any other name.
    std::optional<BoolBinding> flag(const QString& name) const;

    BoolBinding tabBinding(IslandTab tab) const;
    BoolBinding homeWidgetBinding(HomeWidget widget) const;
    BoolBinding combinedTabBinding(IslandTab tab, BoolBinding enabled) const;
    BoolBinding combinedFeatureBinding(HomeWidget widget, IslandTab tab, std::optional<BoolBinding> extra) const;
    // The pointer effects as one switch: on when any effect is on; on turns
    // the halo on, off turns every effect off.
    BoolBinding pointerEffectsBinding() const;

    // Tab visibility as the tab switches read and write it.
    static bool tabShown(const TarvioSettings& s, IslandTab tab);
    static QStringList hiddenAfterHiding(const QStringList& hidden, IslandTab tab);

    // ---- For QML ----
    int revision() const { return m_revision; }
    Q_INVOKABLE QVariant value(const QString& name) const;
    Q_INVOKABLE void setValue(const QString& name, const QVariant& value);
    Q_INVOKABLE bool tab(const QString& raw) const;
    Q_INVOKABLE void setTab(const QString& raw, bool shown);
    Q_INVOKABLE bool homeWidget(const QString& raw) const;
    Q_INVOKABLE void setHomeWidget(const QString& raw, bool on);
    // The feature's own switch is the Bool field `enabledField`.
    Q_INVOKABLE bool combinedTab(const QString& tabRaw, const QString& enabledField) const;
    Q_INVOKABLE void setCombinedTab(const QString& tabRaw, const QString& enabledField, bool on);
    // `extraField` may be empty: no switch of its own.
    Q_INVOKABLE bool combinedFeature(const QString& widgetRaw, const QString& tabRaw, const QString& extraField) const;
    Q_INVOKABLE void setCombinedFeature(const QString& widgetRaw, const QString& tabRaw, const QString& extraField,
                                        bool on);
    Q_INVOKABLE bool pointerEffects() const { return pointerEffectsBinding().get(); }
    Q_INVOKABLE void setPointerEffects(bool on) { pointerEffectsBinding().set(on); }
    // A slider drag: every step is published, the store waits for the end.
    Q_INVOKABLE void beginContinuousEdit();
    Q_INVOKABLE void endContinuousEdit();

Q_SIGNALS:
    void revisionChanged();

private:
    std::optional<BoolBinding> combinedFeatureFor(const QString& widgetRaw, const QString& tabRaw,
                                                  const QString& extraField) const;

    AppModel& m_model;
    int m_revision = 0;
};

} // namespace tarvio
