#pragma once

#include "model/islandcontext.h"
#include "platform/clock.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqml.h>
#include <functional>

namespace tarvio {

class DesktopSpaces;
class Permissions;
class Screens;

// The "Windows & spaces" settings page: the window-snapping block (the
// switches, the three snapping shortcuts' restore and clear, each connected
// display's palette) and the Spaces sections (the current Space, the count,
// the two Space shortcuts). Every action is one settings change.
// Main thread.
class WindowSnapSettingsModel final : public QObject {
    Q_OBJECT
    // {snap, keyboard, repeat, trusted, texts: {...},
    //  shortcuts: [{action, title, symbol, detail, restoreName, clearName}],
    //  displays: [{key, name, summary, groups: [{index, title, symbol, button, buttonName,
    //              zones: [{zone, title, on}]}], tilesPerRow, tileOptions: [{title, value}],
    //              restoreTitle, restoreDetail}]}
    Q_PROPERTY(QVariantMap state READ state NOTIFY changed)
    // {currentTitle, count, navigation: [{action, title, symbol, detail, restoreName, clearName}]}
    Q_PROPERTY(QVariantMap spaces READ spaces NOTIFY spacesChanged)

public:
    // Without `spaces` the current Space reads "Unavailable"; without a
    // clock nothing is read again while the page shows.
    WindowSnapSettingsModel(IslandContext& island, Screens* screens, Permissions* permissions,
                            std::function<void(const QString& page)> showSettingsPage, Clock* clock = nullptr,
                            DesktopSpaces* spaces = nullptr, QObject* parent = nullptr);

    QVariantMap state() const;
    QVariantMap spaces() const;
    // Shown: a forced read now, then an unforced one every second until
    // the page goes.
    Q_INVOKABLE void setSpacesShown(bool shown);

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
    void spacesChanged();

private:
    QString tr(const QString& english) const;
    IslandContext& m_island;
    Screens* m_screens;
    Permissions* m_permissions;
    std::function<void(const QString&)> m_showPage;
    Clock* m_clock;
    DesktopSpaces* m_spaces;
    IslandContext::SettingsWatch m_watch;
    ClockTask m_spacesTick;
    bool m_trusted = false;
};

struct WindowSnapSettingsSingleton : QmlSingleton<WindowSnapSettingsModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::WindowSnapSettingsModel)
    QML_NAMED_ELEMENT(WindowSnapSettings)
    QML_SINGLETON
};

} // namespace tarvio
