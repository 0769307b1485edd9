#pragma once

#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace tarvio {

class AppModel;
class SystemModule;
class FileShelf;
class ClipboardHistory;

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
    // {charge, status, hasReading}
    Q_PROPERTY(QVariantMap battery READ battery NOTIFY changed)
    // {title, count, caption}
    Q_PROPERTY(QVariantMap shelf READ shelf NOTIFY changed)
    // {title, symbol, time, status}
    Q_PROPERTY(QVariantMap focus READ focus NOTIFY changed)
    // {title, level, percent}
    Q_PROPERTY(QVariantMap volume READ volume NOTIFY changed)
    // {hasSource, title, artist, skip, seekRow, position, duration, maximum,
    //  elapsedText, totalText, playing, unavailable, artwork, left, middle, right}
    // (each button {symbol, label})
    Q_PROPERTY(QVariantMap media READ media NOTIFY changed)
    Q_PROPERTY(bool cameraAuthorized READ cameraAuthorized NOTIFY changed)

public:
    // Without a shelf or a history their cards show nothing stored.
    HomeCardsModel(AppModel& model, SystemModule& system, const FileShelf* shelf, const ClipboardHistory* clipboard,
                   QObject* parent = nullptr);
    ~HomeCardsModel() override;

    int revision() const { return m_revision; }
    bool glass() const;
    double cardHeight() const;
    bool reduceMotion() const;
    QVariantMap battery() const;
    QVariantMap shelf() const;
    QVariantMap focus() const;
    QVariantMap volume() const;
    QVariantMap media() const;
    bool cameraAuthorized() const { return m_cameraAuthorized; }

    // A card with a title and a body text from data or a key, translated:
    // {title, symbol, color, body, bodyIsData}.
    Q_INVOKABLE QVariantMap card(const QString& widget) const;
    // The translated title and symbol of a widget kind.
    Q_INVOKABLE QString title(const QString& widget) const;
    Q_INVOKABLE QString translate(const QString& english) const;
    // {time, running, toggleTitle} of the stopwatch now.
    Q_INVOKABLE QVariantMap stopwatch() const;
    // Frames for the cards on the home grid: {frames: [{x, y, width, height}], height}.
    Q_INVOKABLE QVariantMap placements(const QStringList& widgets, int columns, double width, double rowHeight,
                                       double spacing) const;

    // 0 left, 1 middle, 2 right.
    Q_INVOKABLE void transport(int slot);
    // Asks for the camera; without a capture device the answer is no.
    Q_INVOKABLE void requestCameraAccess();

Q_SIGNALS:
    void changed();

private:
    void bump();

    AppModel& m_model;
    SystemModule& m_system;
    const FileShelf* m_shelf;
    const ClipboardHistory* m_clipboard;
    int m_revision = 0;
    bool m_cameraAuthorized = false;
};

// The cards' model as the HomeCards singleton of Tarvio.Island. Built on
// first use from the model and system singletons when the root set none.
struct HomeCardsSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::HomeCardsModel)
    QML_NAMED_ELEMENT(HomeCards)
    QML_SINGLETON
public:
    static HomeCardsModel* create(QQmlEngine* qml, QJSEngine* js);
};

} // namespace tarvio
