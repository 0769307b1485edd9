#pragma once

#include "features/shelf/fileshelf.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace tarvio {

class FileChooser;
class FileManager;
class IslandContext;

// What the shelf's card and tab show and run: the card's count and newest
// name, the tab's state, outline and tiles, the file chooser and the file
// manager, translated into the settings' language. Main thread.
class ShelfViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    // {title, count, caption}
    Q_PROPERTY(QVariantMap card READ card NOTIFY changed)
    // "drop", "list" or "empty"
    Q_PROPERTY(QString state READ state NOTIFY changed)
    // {opacity, lineWidth, dashOn, dashOff}
    Q_PROPERTY(QVariantMap outline READ outline NOTIFY changed)
    Q_PROPERTY(double fillOpacity READ fillOpacity NOTIFY changed)
    // [{id, path, name, exists, revealText, symbol, mimeIcon}], newest first
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)

public:
    // Without a chooser or a file manager their buttons do nothing.
    ShelfViewModel(IslandContext& island, FileShelf& shelf, FileChooser* chooser, FileManager* fileManager,
                   QObject* parent = nullptr);
    ~ShelfViewModel() override;

    int revision() const { return m_revision; }
    QVariantMap card() const;
    QString state() const;
    QVariantMap outline() const;
    double fillOpacity() const;
    QVariantList items() const;

    Q_INVOKABLE QString translate(const QString& english) const;
    Q_INVOKABLE void removeItem(const QString& id);
    // A tile's reveal button; the button is disabled for a file that is
    // gone, so nothing is asked for one.
    Q_INVOKABLE void revealItem(const QString& id);
    // The formats of a drag out of the shelf, for Drag.mimeData.
    Q_INVOKABLE QVariantMap dragData(const QString& id) const;
    // The empty state and the add button: the island stays open while the
    // chooser is up, and the chosen files go on the shelf.
    Q_INVOKABLE void chooseFiles();

Q_SIGNALS:
    void changed();

private:
    void bump();
    const ShelfItem* find(const QString& id) const;

    IslandContext& m_island;
    FileShelf& m_shelf;
    FileChooser* m_chooser;
    FileManager* m_fileManager;
    IslandContext::SettingsWatch m_settingsWatch;
    int m_revision = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The shelf's view-model as the Shelf singleton of Tarvio.Shelf, set by
// ShelfModule::publish; the first engine that asks also gets the tiles'
// icon provider.
struct ShelfViewSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::ShelfViewModel)
    QML_NAMED_ELEMENT(Shelf)
    QML_SINGLETON
public:
    static ShelfViewModel* create(QQmlEngine* qml, QJSEngine* js);
};

} // namespace tarvio
