#pragma once

#include "features/apps/packages/packagemanager.h"
#include "model/islandcontext.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqml.h>
#include <functional>

namespace tarvio {

enum class PackagesPage { updates, installed, uninstall };

// The rows a page lists: every outdated package on "Updates"; the installed
// ones whose name holds the query (as typed, any case) elsewhere.
QList<BrewPackage> packageRows(PackagesPage page, const QList<BrewPackage>& installed,
                               const QList<BrewPackage>& outdated, const QString& query);

// The Packages tab: the page, the search text, the rows or the message in
// their place, and the confirmation of one upgrade or removal.
class PackagesViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY changed)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    // {busy, checking, message, showSearch, rows: [{id, name, versions, button, destructive}],
    //  confirm: {shown, title, message, button, destructive}, texts: {...}, pages: [...]}
    Q_PROPERTY(QVariantMap state READ state NOTIFY changed)

public:
    // Opens the desktop's software updates; null: the button is hidden.
    PackagesViewModel(IslandContext& island, PackageManager& manager, std::function<void()> openUpdates,
                      QObject* parent = nullptr);

    int page() const { return int(m_page); }
    void setPage(int page);
    QString query() const { return m_query; }
    void setQuery(const QString& query);
    QVariantMap state() const;

    // The tab came on screen: loads the lists when nothing is loaded.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void refresh() { m_manager.refresh(); }
    Q_INVOKABLE void ask(const QString& id);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void openUpdates();

Q_SIGNALS:
    void changed();

private:
    QString tr(const QString& english) const;
    IslandContext& m_island;
    PackageManager& m_manager;
    std::function<void()> m_openUpdates;
    PackagesPage m_page = PackagesPage::updates;
    QString m_query;
    std::optional<BrewPackage> m_pending;
    QString m_action = QStringLiteral("upgrade");
    bool m_confirm = false;
    IslandContext::SettingsWatch m_watch;
};

struct PackagesViewSingleton : QmlSingleton<PackagesViewModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::PackagesViewModel)
    QML_NAMED_ELEMENT(Packages)
    QML_SINGLETON
};

} // namespace tarvio
