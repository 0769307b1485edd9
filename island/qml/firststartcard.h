#pragma once

#include <QObject>
#include <QString>

#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>


namespace tarvio {

class AppModel;

// What the island shows over its surface while the permission guide or
// the feature tour is open and their own views are not there: the title
// and the way out, so the answer can be given and is stored.
class FirstStartCard final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool tour READ tour NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(QString progress READ progress NOTIFY changed)
    Q_PROPERTY(QString wayOut READ wayOut NOTIFY changed)
    // Where the card's content starts below the surface's top: under the
    // notch when the island hangs from the edge.
    Q_PROPERTY(double topInset READ topInset NOTIFY changed)
public:
    enum class Kind { none, permissionGuide, featureTour };

    explicit FirstStartCard(AppModel& model, QObject* parent = nullptr);

    Kind kind() const;
    bool shown() const { return kind() != Kind::none; }
    bool tour() const { return kind() == Kind::featureTour; }
    QString symbol() const;
    QString title() const;
    QString detail() const;
    QString progress() const;
    QString wayOut() const;
    double topInset() const;

    // The guide's "Later" (deferred, asked again only by the settings) or
    // the tour's "Skip" (completed).
    Q_INVOKABLE void answer();

Q_SIGNALS:
    void changed();

private:
    QString translated(const char* english) const;

    AppModel& m_model;
};

// The card as the FirstStart singleton of Tarvio.Island; the composition
// root sets the instance before the island loads.
struct FirstStartSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::FirstStartCard)
    QML_NAMED_ELEMENT(FirstStart)
    QML_SINGLETON
public:
    static FirstStartCard* create(QQmlEngine* qml, QJSEngine* js) { return QmlInstance<FirstStartCard>::create(qml, js); }
};

} // namespace tarvio
