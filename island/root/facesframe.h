#pragma once

#include "island/root/rootrules.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

class IslandRootModel;

// The faces' geometry at one size of the surface: the backing, the open
// panel's cross-fade and place, the morph and the outline the shell cuts
// the window to. A move sets the extent once per frame; everything is worked
// out once in C++ and each group is announced only when it changed, so the
// bindings that place the faces read plain typed values. Following an item
// placed in one step (width and height together), it works the new size out
// once, with no script between.
class FacesFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The size it follows: the item's, once one is set.
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged FINAL)
    Q_PROPERTY(QSizeF extent READ extent WRITE setExtent NOTIFY extentChanged FINAL)
    // The badges' strip beside the closed pill, whose room the cut keeps.
    Q_PROPERTY(double badgeStripHeight READ badgeStripHeight WRITE setBadgeStripHeight NOTIFY outlineChanged FINAL)

    Q_PROPERTY(double backingX READ backingX NOTIFY backingChanged FINAL)
    Q_PROPERTY(double backingWidth READ backingWidth NOTIFY backingChanged FINAL)
    Q_PROPERTY(double radius READ radius NOTIFY backingChanged FINAL)
    Q_PROPERTY(double shoulder READ shoulder NOTIFY backingChanged FINAL)
    Q_PROPERTY(bool continuousCorners READ continuousCorners NOTIFY backingChanged FINAL)
    // The backing takes the open panel's look.
    Q_PROPERTY(bool panelLook READ panelLook NOTIFY backingChanged FINAL)

    Q_PROPERTY(bool showClosed READ showClosed NOTIFY fadeChanged FINAL)
    Q_PROPERTY(double closedOpacity READ closedOpacity NOTIFY fadeChanged FINAL)
    Q_PROPERTY(double closedX READ closedX NOTIFY fadeChanged FINAL)
    Q_PROPERTY(double closedWidth READ closedWidth NOTIFY fadeChanged FINAL)
    Q_PROPERTY(double closedHeight READ closedHeight NOTIFY fadeChanged FINAL)
    Q_PROPERTY(double panelOpacity READ panelOpacity NOTIFY fadeChanged FINAL)
    Q_PROPERTY(bool panelTakesClicks READ panelTakesClicks NOTIFY fadeChanged FINAL)

    Q_PROPERTY(double panelX READ panelX NOTIFY placeChanged FINAL)
    Q_PROPERTY(double panelWidth READ panelWidth NOTIFY placeChanged FINAL)
    Q_PROPERTY(double panelHeight READ panelHeight NOTIFY placeChanged FINAL)
    Q_PROPERTY(double bands READ bands NOTIFY placeChanged FINAL)

    Q_PROPERTY(double morphProgress READ morphProgress NOTIFY morphProgressChanged FINAL)

    // {x, width, height, radius, shoulder, continuousCorners, badges,
    //  badgeStripHeight}, in the faces' coordinates.
    Q_PROPERTY(QVariantMap outline READ outline NOTIFY outlineChanged FINAL)

public:
    // Follows the island root's instance; without one every value stays at
    // its default.
    explicit FacesFrame(QObject* parent = nullptr);
    FacesFrame(IslandRootModel* root, QObject* parent = nullptr);

    QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);
    QSizeF extent() const { return m_extent; }
    void setExtent(const QSizeF& extent);
    double badgeStripHeight() const { return m_badgeStripHeight; }
    void setBadgeStripHeight(double height);

    double backingX() const { return m_backing.x; }
    double backingWidth() const { return m_backing.width; }
    double radius() const { return m_backing.radius; }
    double shoulder() const { return m_backing.shoulder; }
    bool continuousCorners() const { return m_backing.continuousCorners; }
    bool panelLook() const { return m_backing.panel; }

    bool showClosed() const { return m_fade.showClosed; }
    double closedOpacity() const { return m_fade.closedOpacity; }
    double closedX() const { return m_fade.closedX; }
    double closedWidth() const { return m_fade.closedWidth; }
    double closedHeight() const { return m_fade.closedHeight; }
    double panelOpacity() const { return m_fade.panelOpacity; }
    bool panelTakesClicks() const { return m_fade.panelTakesClicks; }

    double panelX() const { return m_place.x; }
    double panelWidth() const { return m_place.width; }
    double panelHeight() const { return m_place.height; }
    double bands() const { return m_place.bands; }

    double morphProgress() const { return m_morphProgress; }
    QVariantMap outline() const { return m_outline; }

Q_SIGNALS:
    void itemChanged();
    void extentChanged();
    void backingChanged();
    void fadeChanged();
    void placeChanged();
    void morphProgressChanged();
    void outlineChanged();

private:
    void update();
    void followItem();
    QPointer<IslandRootModel> m_root;
    QPointer<QQuickItem> m_item;
    QSizeF m_extent;
    double m_badgeStripHeight = 0;
    islandroot::Backing m_backing;
    islandroot::CrossFade m_fade;
    islandroot::OpenPanelPlace m_place;
    double m_morphProgress = 0;
    QVariantMap m_outline;
};

} // namespace tarvio
