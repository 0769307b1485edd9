#pragma once

#include "model/islandtab.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace tarvio {

class AppModel;
class LoginItem;
class SoundPlayer;

// The icon colour of an island tab's row, on every page that lists tabs.
QString settingsTabColor(IslandTab tab);
// The rows of a list of tabs: {raw, title, symbol, color, detail}, English.
QVariantList settingsTabRows(const QList<IslandTab>& tabs);

// The menu-bar list after a tab's switch: every copy of the tab removed,
// then, when on, the tab appended at the end.
QStringList menuBarTabsAfter(QStringList tabs, IslandTab tab, bool on);

// The General page: launch at login, the greeting preview and the menu-bar
// rows. The language, time format and recovery rows are plain bindings.
class GeneralPageModel : public QObject {
    Q_OBJECT
    // Read from the system at every change; the switch reads it again.
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin NOTIFY launchAtLoginChanged)
    // {raw, title, symbol, color, detail}, the detail already translated.
    Q_PROPERTY(QVariantList menuBarRows READ menuBarRows NOTIFY languageChanged)
public:
    struct Hooks {
        LoginItem* loginItem = nullptr;            // none: the switch reads off and does nothing
        SoundPlayer* sounds = nullptr;             // the preview's sound
        std::function<void(const QString&)> setStatus; // the window's status line
    };
    GeneralPageModel(AppModel& model, Hooks hooks, QObject* parent = nullptr);

    bool launchAtLogin() const;
    Q_INVOKABLE void setLaunchAtLogin(bool on);
    // The login item may change outside: the page asks again when shown.
    Q_INVOKABLE void refresh() { Q_EMIT launchAtLoginChanged(); }

    QVariantList menuBarRows() const;
    Q_INVOKABLE bool menuBarTab(const QString& raw) const;
    Q_INVOKABLE void setMenuBarTab(const QString& raw, bool on);

    // The launch greeting's sound and banner; `greeting` is not read.
    Q_INVOKABLE void previewGreeting();

Q_SIGNALS:
    void launchAtLoginChanged();
    void languageChanged();

private:
    AppModel& m_model;
    Hooks m_hooks;
    QString m_language;
};

} // namespace tarvio
