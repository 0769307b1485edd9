#pragma once

#include "model/alertsound.h"
#include "model/tarviosettings.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

class AppModel;
class FileChooser;

// The rows of the alert sounds: each category's title, symbol and colour,
// its current choice, the name the menu shows and the menu's items.
namespace alertsoundrow {

struct Row {
    QString title; // English
    QString symbol;
    QString color;
    bool operator==(const Row&) const = default;
};
Row row(AlertSoundCategory category);

// The stored choice, else the category's default.
QString currentChoice(const TarvioSettings& settings, AlertSoundCategory category);
// "No sound" for "none", the file's name without its extension for a
// custom file, the choice itself otherwise.
QString displayName(const QString& choice);
bool isCustom(const QString& choice);

struct MenuItem {
    enum class Kind { noSound, divider, system, custom, chooseFile };
    Kind kind = Kind::divider;
    QString title;           // English for noSound and chooseFile, shown as is otherwise
    QString value;           // the choice a system item stores
    bool checked = false;
    bool operator==(const MenuItem&) const = default;
};
// "No sound", a divider, the fourteen system sounds (the current one
// checked), a divider, the current custom file (checked) when there is
// one, and "Choose audio file…".
QList<MenuItem> menu(const QString& choice);

} // namespace alertsoundrow

// The alert sound rows for QML: what they show and what their menus do.
class SettingsAlertSounds : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
public:
    // Without a chooser "Choose audio file…" does nothing.
    SettingsAlertSounds(AppModel& model, FileChooser* chooser, QObject* parent = nullptr);

    int revision() const { return m_revision; }
    // Raw values in catalogue order.
    Q_INVOKABLE QStringList categories() const;
    // {title (translated), symbol, color}
    Q_INVOKABLE QVariantMap row(const QString& category) const;
    Q_INVOKABLE QString label(const QString& category) const;
    // [{kind, title (translated where English), checked}]
    Q_INVOKABLE QVariantList menu(const QString& category) const;
    // Runs the item at `index` of menu(category).
    Q_INVOKABLE void activate(const QString& category, int index);
    Q_INVOKABLE void preview(const QString& category);

Q_SIGNALS:
    void revisionChanged();

private:
    void chooseFile(AlertSoundCategory category);
    QString tr(const QString& english) const;

    AppModel& m_model;
    FileChooser* m_chooser;
    int m_revision = 0;
};

} // namespace tarvio
