#pragma once

#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace tarvio {

class AppModel;
class ClipboardHistory;
class QuickNotes;

// What the home grid's cards show, read from the model and its features and
// translated into the settings' language; data texts stay as they are. The
// cards bind to these maps and call the operations below. Main thread.
class HomeCardsModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    // Liquid Touch: the cards' surface is glass.
    Q_PROPERTY(bool glass READ glass NOTIFY changed)
    Q_PROPERTY(double cardHeight READ cardHeight NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed)

public:
    // Without a history or the notes their cards show nothing stored.
    HomeCardsModel(AppModel& model, const ClipboardHistory* clipboard, const QuickNotes* notes,
                   QObject* parent = nullptr);
    ~HomeCardsModel() override;

    int revision() const { return m_revision; }
    bool glass() const;
    double cardHeight() const;
    bool reduceMotion() const;

    // A card with a title and a body text from data or a key, translated:
    // {title, symbol, color, body, bodyIsData}.
    Q_INVOKABLE QVariantMap card(const QString& widget) const;
    // The translated title and symbol of a widget kind.
    Q_INVOKABLE QString title(const QString& widget) const;
    Q_INVOKABLE QString translate(const QString& english) const;
    // Frames for the cards on the home grid: {frames: [{x, y, width, height}], height}.
    Q_INVOKABLE QVariantMap placements(const QStringList& widgets, int columns, double width, double rowHeight,
                                       double spacing) const;

Q_SIGNALS:
    void changed();

private:
    void bump();

    AppModel& m_model;
    const ClipboardHistory* m_clipboard;
    const QuickNotes* m_notes;
    int m_revision = 0;
};

// The cards' model as the HomeCards singleton of Tarvio.Island. Built on
// first use from the model singleton when the root set none.
struct HomeCardsSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::HomeCardsModel)
    QML_NAMED_ELEMENT(HomeCards)
    QML_SINGLETON
public:
    static HomeCardsModel* create(QQmlEngine* qml, QJSEngine* js);
};

} // namespace tarvio
