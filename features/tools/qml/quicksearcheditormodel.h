#pragma once

#include "model/islandcontext.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqml.h>
#include <optional>

namespace tarvio {

class QuickSearchStore;

// The "Quick Search" settings page's editor of custom engines: the form
// being typed (adding or editing), the validation line and the four lists.
// Every stored change goes through the store.
class QuickSearchEditorModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString templateUrl READ templateUrl WRITE setTemplateUrl NOTIFY changed)
    Q_PROPERTY(QString shortcut READ shortcut WRITE setShortcut NOTIFY changed)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(QString validationText READ validationText NOTIFY changed)
    Q_PROPERTY(QVariantList customEngines READ customEngines NOTIFY changed)
    Q_PROPERTY(QVariantList examples READ examples NOTIFY changed)
    Q_PROPERTY(QVariantList builtIn READ builtIn NOTIFY changed)
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)
    Q_PROPERTY(QVariantList fields READ fields NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed)

public:
    QuickSearchEditorModel(IslandContext& island, QuickSearchStore& store, QObject* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& v);
    QString templateUrl() const { return m_template; }
    void setTemplateUrl(const QString& v);
    QString shortcut() const { return m_shortcut; }
    void setShortcut(const QString& v);
    bool editing() const { return m_editingID.has_value(); }
    // The store's message while the line is shown, translated; else empty.
    QString validationText() const;
    QVariantList customEngines() const;
    QVariantList examples() const;
    // [{id, name, shortcut, symbol, tint}]
    QVariantList builtIn() const;
    QVariantList steps() const;
    // [{key, symbol, title, detail, placeholder, width}]
    QVariantList fields() const;
    QVariantMap texts() const;

    static QString icon(const QString& id);
    static QString tint(const QString& id);

    Q_INVOKABLE void load(const QString& id, bool editing);
    Q_INVOKABLE void clearForm();
    Q_INVOKABLE void save();
    Q_INVOKABLE void remove(const QString& id);

Q_SIGNALS:
    void changed();

private:
    QString localized(const QString& english) const;

    IslandContext& m_island;
    QuickSearchStore& m_store;
    IslandContext::SettingsWatch m_settingsWatch;
    QString m_name, m_template, m_shortcut;
    std::optional<QString> m_editingID;
    bool m_showValidation = false;
};

struct QuickSearchEditorModelSingleton : QmlSingleton<QuickSearchEditorModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::QuickSearchEditorModel)
    QML_NAMED_ELEMENT(QuickSearchEditorModel)
    QML_SINGLETON
};

} // namespace tarvio
