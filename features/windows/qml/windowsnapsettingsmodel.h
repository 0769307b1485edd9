#pragma once

#include "model/islandcontext.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqml.h>
#include <functional>

namespace tarvio {

class Permissions;
class Screens;

// The window-snapping block of the "Windows & spaces" settings page: the
// switches, the three snapping shortcuts' restore and clear, and each
// connected display's palette. Every action is one settings change.
// Main thread.
class WindowSnapSettingsModel final : public QObject {
    Q_OBJECT
    // {snap, keyboard, repeat, trusted, texts: {...},
    //  shortcuts: [{action, title, symbol, detail, restoreName, clearName}],
    //  displays: [{key, name, summary, groups: [{index, title, symbol, button, buttonName,
    //              zones: [{zone, title, on}]}], tilesPerRow, tileOptions: [{title, value}],
    //              restoreTitle, restoreDetail}]}
    Q_PROPERTY(QVariantMap state READ state NOTIFY changed)

public:
    WindowSnapSettingsModel(IslandContext& island, Screens* screens, Permissions* permissions,
                            std::function<void(const QString& page)> showSettingsPage, QObject* parent = nullptr);

    QVariantMap state() const;

    Q_INVOKABLE void setSnap(bool on);
    Q_INVOKABLE void setKeyboard(bool on);
    Q_INVOKABLE void setRepeat(bool on);
    Q_INVOKABLE void restoreShortcut(const QString& action);
    Q_INVOKABLE void clearShortcut(const QString& action);
    // A zone switched on goes to the end of the display's palette.
    Q_INVOKABLE void setZone(const QString& displayKey, const QString& zone, bool on);
    Q_INVOKABLE void toggleGroup(const QString& displayKey, int group);
    Q_INVOKABLE void setTilesPerRow(const QString& displayKey, int tiles);
    Q_INVOKABLE void restoreRow(const QString& displayKey);
    Q_INVOKABLE void openPermissions();
    // Asks the grant again (the page is shown).
    Q_INVOKABLE void refreshTrust();

Q_SIGNALS:
    void changed();

private:
    QString tr(const QString& english) const;
    IslandContext& m_island;
    Screens* m_screens;
    Permissions* m_permissions;
    std::function<void(const QString&)> m_showPage;
    IslandContext::SettingsWatch m_watch;
    bool m_trusted = false;
};

struct WindowSnapSettingsSingleton : QmlSingleton<WindowSnapSettingsModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::WindowSnapSettingsModel)
    QML_NAMED_ELEMENT(WindowSnapSettings)
    QML_SINGLETON
};

} // namespace tarvio
