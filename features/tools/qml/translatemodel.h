#pragma once

#include "model/islandcontext.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqml.h>
#include <functional>

namespace tarvio {

class Pasteboard;
class TranslateWorkbench;

// The translate tab over the workbench: the texts it shows, its two menus
// and its actions. The view keeps no state of its own.
class TranslateModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString input READ input WRITE setInput NOTIFY changed)
    Q_PROPERTY(QString resultText READ resultText NOTIFY changed)
    Q_PROPERTY(bool hasOutput READ hasOutput NOTIFY changed)
    Q_PROPERTY(bool isTranslating READ isTranslating NOTIFY changed)
    Q_PROPERTY(bool canSwap READ canSwap NOTIFY changed)
    Q_PROPERTY(QString counter READ counter NOTIFY changed)
    Q_PROPERTY(QString sourceLabel READ sourceLabel NOTIFY changed)
    Q_PROPERTY(QString targetLabel READ targetLabel NOTIFY changed)
    Q_PROPERTY(QVariantList sourceMenu READ sourceMenu NOTIFY changed)
    Q_PROPERTY(QVariantList targetMenu READ targetMenu NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed)

public:
    TranslateModel(IslandContext& island, TranslateWorkbench& workbench, Pasteboard* pasteboard,
                   std::function<void(const QString&)> copyText, QObject* parent = nullptr);

    QString input() const;
    void setInput(const QString& text);
    // The translation, else the error, else the placeholder.
    QString resultText() const;
    bool hasOutput() const;
    bool isTranslating() const;
    bool canSwap() const;
    // "4,501 / 5,000" past 4,500 characters, else empty.
    QString counter() const;
    QString sourceLabel() const;
    QString targetLabel() const;
    // [{id, name, selected, divider}]: divider marks an entry followed by one.
    QVariantList sourceMenu() const;
    QVariantList targetMenu() const;
    QVariantMap texts() const;

    // The language's name in the interface language, title-cased.
    QString languageName(const QString& id) const;

    Q_INVOKABLE void shown();
    Q_INVOKABLE void hidden();
    Q_INVOKABLE void translateNow();
    Q_INVOKABLE void swap();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void clear();
    Q_INVOKABLE void paste();
    Q_INVOKABLE void chooseSource(const QString& id);
    Q_INVOKABLE void chooseTarget(const QString& id);

Q_SIGNALS:
    void changed();

private:
    QString localized(const char* english) const;
    QVariantList menu(bool source) const;

    IslandContext& m_island;
    TranslateWorkbench& m_workbench;
    Pasteboard* m_pasteboard;
    std::function<void(const QString&)> m_copyText;
    IslandContext::SettingsWatch m_settingsWatch;
};

struct TranslateModelSingleton : QmlSingleton<TranslateModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::TranslateModel)
    QML_NAMED_ELEMENT(TranslateModel)
    QML_SINGLETON
};

} // namespace tarvio
