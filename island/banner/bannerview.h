#pragma once

#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace tarvio {

class AppModel;

// The banner on screen as its face draws it: every choice of the face
// (which face, texts, tint, icon, buttons and their row, the caps-lock
// glyph, the greeting's word) made here from the model's banner.
class BannerView final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString face READ face NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString secondLine READ secondLine NOTIFY changed)
    Q_PROPERTY(bool secondLineIsLevels READ secondLineIsLevels NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString tint READ tint NOTIFY changed)
    Q_PROPERTY(QString discColor READ discColor NOTIFY changed)
    Q_PROPERTY(QString inkColor READ inkColor NOTIFY changed)
    Q_PROPERTY(QString ring READ ring NOTIFY changed)
    Q_PROPERTY(bool showChevron READ showChevron NOTIFY changed)
    Q_PROPERTY(QString artworkSource READ artworkSource NOTIFY changed)
    Q_PROPERTY(QString artworkPlaceholder READ artworkPlaceholder NOTIFY changed)
    Q_PROPERTY(QVariantList actions READ actions NOTIFY changed)
    Q_PROPERTY(bool actionsOwnRow READ actionsOwnRow NOTIFY changed)
    Q_PROPERTY(QString capsGlyphColor READ capsGlyphColor NOTIFY changed)
    Q_PROPERTY(double capsGlyphOffset READ capsGlyphOffset NOTIFY changed)
    Q_PROPERTY(double surfaceRadius READ surfaceRadius NOTIFY changed)
    Q_PROPERTY(double surfaceShoulder READ surfaceShoulder NOTIFY changed)
    Q_PROPERTY(bool continuousCorners READ continuousCorners NOTIFY changed)
    Q_PROPERTY(bool attached READ attached NOTIFY changed)
    Q_PROPERTY(double topSpacer READ topSpacer NOTIFY changed)
    Q_PROPERTY(double textScale READ textScale NOTIFY changed)
    Q_PROPERTY(QString greetingWord READ greetingWord NOTIFY changed)
    Q_PROPERTY(QString greetingFamily READ greetingFamily CONSTANT)
    Q_PROPERTY(bool greetingFromRight READ greetingFromRight NOTIFY changed)
    Q_PROPERTY(double greetingSeconds READ greetingSeconds CONSTANT)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed)
    Q_PROPERTY(QString pomodoroAccent READ pomodoroAccent NOTIFY changed)
    Q_PROPERTY(QString openLabel READ openLabel NOTIFY changed)
    Q_PROPERTY(QString dismissHint READ dismissHint NOTIFY changed)
    Q_PROPERTY(QString dismissActionName READ dismissActionName NOTIFY changed)
public:
    explicit BannerView(AppModel& model, QObject* parent = nullptr);

    QString face() const;
    QString title() const;
    QString secondLine() const;
    bool secondLineIsLevels() const;
    QString symbol() const;
    QString tint() const;
    QString discColor() const;
    QString inkColor() const;
    QString ring() const;
    bool showChevron() const;
    QString artworkSource() const;
    QString artworkPlaceholder() const;
    QVariantList actions() const;
    bool actionsOwnRow() const;
    QString capsGlyphColor() const;
    double capsGlyphOffset() const;
    double surfaceRadius() const;
    double surfaceShoulder() const;
    bool continuousCorners() const;
    bool attached() const;
    double topSpacer() const;
    double textScale() const;
    QString greetingWord() const;
    QString greetingFamily() const;
    bool greetingFromRight() const;
    double greetingSeconds() const;
    bool reduceMotion() const;
    QString pomodoroAccent() const;
    QString openLabel() const { return translated(QStringLiteral("Open Tarvio island")); }
    QString dismissHint() const { return translated(QStringLiteral("Swipe up to dismiss")); }
    QString dismissActionName() const { return translated(QStringLiteral("Dismiss notification")); }

    // The button's closure and nothing else; 0 primary, 1 secondary.
    Q_INVOKABLE void trigger(int which);
    // A click on the face outside its buttons.
    Q_INVOKABLE void openIsland();
    Q_INVOKABLE void dismiss();
    // The end of a drag on the face (y grows downwards); true when it
    // dismissed the banner.
    Q_INVOKABLE bool dragEnded(double dx, double dy);
    Q_INVOKABLE double greetingProgress(double seconds) const;
    Q_INVOKABLE QString translate(const QString& english) const { return translated(english); }

Q_SIGNALS:
    void changed();

private:
    QString translated(const QString& english) const;

    AppModel& m_model;
};

struct BannerViewSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::BannerView)
    QML_NAMED_ELEMENT(BannerFace)
    QML_SINGLETON
public:
    static BannerView* create(QQmlEngine* qml, QJSEngine* js);
};

} // namespace tarvio
