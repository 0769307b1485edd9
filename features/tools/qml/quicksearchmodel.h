#pragma once

#include "model/islandcontext.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqml.h>
#include <functional>

namespace tarvio {

class QuickSearchStore;
class Workspace;

// The Quick Search tab: the typed text, the engine it resolves to, the engine
// menu and the search. The text lives as long as the tab's view.
class QuickSearchModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(QString engineName READ engineName NOTIFY changed)
    Q_PROPERTY(bool canSearch READ canSearch NOTIFY changed)
    Q_PROPERTY(QVariantList engines READ engines NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed)

public:
    QuickSearchModel(IslandContext& island, QuickSearchStore& store, Workspace* workspace,
                     std::function<void(const QString& page)> openSettingsPage, QObject* parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString& text);
    QString engineName() const;
    bool canSearch() const;
    // [{id, name, selected}] built-in then custom.
    QVariantList engines() const;
    QVariantMap texts() const;

    Q_INVOKABLE void reset();
    Q_INVOKABLE void search();
    Q_INVOKABLE void selectEngine(const QString& id);
    Q_INVOKABLE void manage();

Q_SIGNALS:
    void changed();

private:
    IslandContext& m_island;
    QuickSearchStore& m_store;
    Workspace* m_workspace;
    std::function<void(const QString&)> m_openSettingsPage;
    IslandContext::SettingsWatch m_settingsWatch;
    QString m_query;
};

struct QuickSearchModelSingleton : QmlSingleton<QuickSearchModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::QuickSearchModel)
    QML_NAMED_ELEMENT(QuickSearchModel)
    QML_SINGLETON
};

} // namespace tarvio
