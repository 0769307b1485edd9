#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

// The rules of the settings pop-up: which item is selected, when it is
// enabled, when its items are rebuilt, and what a pick writes. Titles are
// shown as given: callers translate them.
class SettingsPopupModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A list of {title, value} maps, in menu order.
    Q_PROPERTY(QVariantList options READ options WRITE setOptions NOTIFY optionsChanged)
    Q_PROPERTY(QVariant selection READ selection WRITE setSelection NOTIFY selectionChanged)
    // The enclosing views' enabled state.
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    // Announced only when the titles differ, so a redraw keeps the items.
    Q_PROPERTY(QStringList titles READ titles NOTIFY titlesChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY enabledChanged)
public:
    explicit SettingsPopupModel(QObject* parent = nullptr) : QObject(parent) {}

    QVariantList options() const { return m_options; }
    void setOptions(const QVariantList& options);
    QVariant selection() const { return m_selection; }
    void setSelection(const QVariant& selection);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    QStringList titles() const { return m_titles; }
    int selectedIndex() const { return m_selectedIndex; }
    bool buttonEnabled() const { return m_enabled && !m_options.isEmpty(); }

    // The first option whose value equals `selection`, or -1.
    static int indexOf(const QVariantList& options, const QVariant& selection);

    // Writes the option's value through `picked` once; an index outside the
    // options writes nothing. True when it wrote (the caller's haptic tick).
    Q_INVOKABLE bool pick(int index);

Q_SIGNALS:
    void optionsChanged();
    void selectionChanged();
    void enabledChanged();
    void titlesChanged();
    void selectedIndexChanged();
    void picked(const QVariant& value);

private:
    void reselect();

    QVariantList m_options;
    QVariant m_selection;
    bool m_enabled = true;
    QStringList m_titles;
    int m_selectedIndex = -1;
};

} // namespace tarvio
