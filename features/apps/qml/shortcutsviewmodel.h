#pragma once

#include "features/apps/shortcuts/appleshortcutsservice.h"
#include "model/islandcontext.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqml.h>
#include <functional>

namespace tarvio {

// The shortcuts a selection offers: all of them while it is empty, else
// those it names, in the service's order.
QList<AppleShortcut> selectedShortcuts(const QList<AppleShortcut>& all, const QList<QUuid>& selection);
// Every occurrence of `id` removed, then appended when `on`.
QList<QUuid> withSelection(QList<QUuid> selection, const QUuid& id, bool on);
// Names holding `query`, any case; all for an empty query.
QList<AppleShortcut> matchingShortcuts(const QList<AppleShortcut>& all, const QString& query);

// The Shortcuts tab: the selected shortcuts as tiles, the run state, the
// error line and the footer's actions, in the settings' language.
class ShortcutsViewModel final : public QObject {
    Q_OBJECT
    // {loading, error, permissionError, running, tiles: [{id, name, running, done, label, value}],
    //  emptyTitle, showAll, hint, texts: {...}}
    Q_PROPERTY(QVariantMap state READ state NOTIFY changed)

public:
    struct Host {
        std::function<void(const QString& page)> showSettingsPage;
        std::function<void()> closePalette;
        std::function<void()> openFolder; // the scripts folder in the file manager
    };
    ShortcutsViewModel(IslandContext& island, AppleShortcutsService& service, Host host, QObject* parent = nullptr);

    QVariantMap state() const;
    Q_INVOKABLE void reload() { m_service.reload(); }
    Q_INVOKABLE void run(const QString& id);
    // The command palette's shortcuts: the selected ones whose name holds
    // `query`, as [{id, name, label}]; a run from there shows the tab first.
    Q_INVOKABLE QVariantList paletteShortcuts(const QString& query) const;
    Q_INVOKABLE void runFromPalette(const QString& id);
    Q_INVOKABLE void cancelRun() { m_service.cancelRun(); }
    Q_INVOKABLE void showAll();
    Q_INVOKABLE void openPermissions();
    Q_INVOKABLE void openFolder();

Q_SIGNALS:
    void changed();

private:
    QString tr(const QString& english) const;
    IslandContext& m_island;
    AppleShortcutsService& m_service;
    Host m_host;
    IslandContext::SettingsWatch m_watch;
};

// The selection list of the Tabs settings page: every shortcut (filtered by
// the search text only) with its switch, "Show all", reload and the status.
class ShortcutSelectionModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    // {rows: [{id, name, on}], loading, error, noResults, texts: {...}}
    Q_PROPERTY(QVariantMap state READ state NOTIFY changed)

public:
    ShortcutSelectionModel(IslandContext& island, AppleShortcutsService& service, QObject* parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString& query);
    QVariantMap state() const;
    Q_INVOKABLE void setSelected(const QString& id, bool on);
    Q_INVOKABLE void showAll();
    Q_INVOKABLE void reload() { m_service.reload(); }

Q_SIGNALS:
    void changed();

private:
    QString tr(const QString& english) const;
    IslandContext& m_island;
    AppleShortcutsService& m_service;
    QString m_query;
    IslandContext::SettingsWatch m_watch;
};

struct ShortcutsViewSingleton : QmlSingleton<ShortcutsViewModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::ShortcutsViewModel)
    QML_NAMED_ELEMENT(Shortcuts)
    QML_SINGLETON
};

struct ShortcutSelectionSingleton : QmlSingleton<ShortcutSelectionModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::ShortcutSelectionModel)
    QML_NAMED_ELEMENT(ShortcutSelection)
    QML_SINGLETON
};

} // namespace tarvio
