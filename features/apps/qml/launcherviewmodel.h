#pragma once

#include "model/islandcontext.h"
#include "model/keyedlistmodel.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace tarvio {

class AppLauncherStore;

// One tile of the launcher as the view draws it.
struct LauncherTile {
    QUuid id;
    QString name;
    QString icon;        // "image://appicon/..." address
    bool resolved = false;
    bool canMoveEarlier = false;
    bool canMoveLater = false;
    QString openLabel;   // "Open app: <name>", translated
    QString removeLabel; // "Remove pinned app: <name>", translated
    bool operator==(const LauncherTile&) const = default;
};

// The launcher tab's state and actions over the pinned applications store,
// translated into the settings' language. Main thread.
class LauncherViewModel final : public QObject {
    Q_OBJECT
    // [{id, name, icon, resolved, canMoveEarlier, canMoveLater, openLabel, removeLabel}]
    Q_PROPERTY(QObject* tiles READ tiles CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // A launch is in flight: every tile is disabled.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString openingId READ openingId NOTIFY changed)
    // Changes with every new list of tiles, for bindings over paletteApps().
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    LauncherViewModel(IslandContext& island, AppLauncherStore& store, QObject* parent = nullptr);
    ~LauncherViewModel() override;

    QObject* tiles() { return &m_tiles; }
    bool empty() const;
    QString error() const;
    bool busy() const;
    QString openingId() const;
    int revision() const { return m_revision; }

    Q_INVOKABLE QString translate(const QString& english) const;
    Q_INVOKABLE void open(const QString& id);
    Q_INVOKABLE void remove(const QString& id);
    // The context menu's moves; the neighbour is read when chosen.
    Q_INVOKABLE void moveEarlier(const QString& id);
    Q_INVOKABLE void moveLater(const QString& id);
    // A drag entering another tile: the dragged entry takes its place.
    Q_INVOKABLE void move(const QString& id, const QString& target);
    Q_INVOKABLE void chooseApplications();
    // Resolves every tile again (an entry may have gone since), as the tab
    // comes on screen.
    Q_INVOKABLE void reload() { refresh(); }

    // What the tiles show now; also what the palette lists.
    QList<LauncherTile> currentTiles() const;
    // The palette's applications: every tile whose name holds `query`
    // (as typed, any case), in pinned order; all of them for an empty query.
    static QList<LauncherTile> matching(const QList<LauncherTile>& tiles, const QString& query);
    // [{id, name, icon, openLabel}] of matching(currentTiles(), query).
    Q_INVOKABLE QVariantList paletteApps(const QString& query) const;

Q_SIGNALS:
    void changed();

private:
    void refresh();
    void moveBy(const QString& id, int step);

    IslandContext& m_island;
    AppLauncherStore& m_store;
    KeyedListModel<LauncherTile> m_tiles;
    IslandContext::SettingsWatch m_settingsWatch;
    int m_revision = 0;
};

// The launcher's view-model as the Launcher singleton of Tarvio.Apps, set by
// AppsModule::publish; the first engine that asks also gets the tiles'
// icon provider.
struct LauncherViewSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::LauncherViewModel)
    QML_NAMED_ELEMENT(Launcher)
    QML_SINGLETON
public:
    static LauncherViewModel* create(QQmlEngine* qml, QJSEngine* js);
};

} // namespace tarvio
