#pragma once

#include "platform/clock.h"

#include <QHash>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QVariantMap>

namespace tarvio {

// The open panel's local state that the island root keeps for the panel's
// views: the header popovers, the home grid's edit mode, the header hover
// and the stopwatch control's long press. Main thread.
class PanelState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool editingHome READ editingHome WRITE setEditingHome NOTIFY changed)
    Q_PROPERTY(bool showStatistics READ showStatistics WRITE setShowStatistics NOTIFY changed)
    Q_PROPERTY(bool statisticsClicked READ statisticsClicked NOTIFY changed)
    Q_PROPERTY(bool showBattery READ showBattery WRITE setShowBattery NOTIFY changed)
    Q_PROPERTY(bool batteryClicked READ batteryClicked WRITE setBatteryClicked NOTIFY changed)
    Q_PROPERTY(bool showVolume READ showVolume WRITE setShowVolume NOTIFY changed)
    Q_PROPERTY(bool showCaffeine READ showCaffeine WRITE setShowCaffeine NOTIFY changed)
    Q_PROPERTY(bool showMicrophones READ showMicrophones WRITE setShowMicrophones NOTIFY changed)
    Q_PROPERTY(bool caffeineLongPress READ caffeineLongPress WRITE setCaffeineLongPress NOTIFY changed)
    // Empty while no header action is under the pointer.
    Q_PROPERTY(QString hoveredHeaderAction READ hoveredHeaderAction WRITE setHoveredHeaderAction NOTIFY changed)
    // The header actions' bounds in panel coordinates, by popover anchor
    // identifier; each value is a rect.
    Q_PROPERTY(QVariantMap anchors READ anchorMap NOTIFY anchorsChanged)

public:
    static constexpr double popoverExitDelay = 0.25;

    explicit PanelState(Clock& clock, QObject* parent = nullptr);

    bool editingHome() const { return m_editingHome; }
    bool showStatistics() const { return m_showStatistics; }
    bool statisticsClicked() const { return m_statisticsClicked; }
    bool showBattery() const { return m_showBattery; }
    bool batteryClicked() const { return m_batteryClicked; }
    bool showVolume() const { return m_showVolume; }
    bool showCaffeine() const { return m_showCaffeine; }
    bool showMicrophones() const { return m_showMicrophones; }
    bool caffeineLongPress() const { return m_caffeineLongPress; }
    QString hoveredHeaderAction() const { return m_hoveredHeaderAction; }
    bool popoverExitPending() const { return m_popoverExit.isActive(); }

    void setEditingHome(bool on) { assign(m_editingHome, on); }
    void setShowStatistics(bool on) { assign(m_showStatistics, on); }
    void setShowBattery(bool on) { assign(m_showBattery, on); }
    void setBatteryClicked(bool on) { assign(m_batteryClicked, on); }
    void setShowVolume(bool on) { assign(m_showVolume, on); }
    void setShowCaffeine(bool on) { assign(m_showCaffeine, on); }
    void setShowMicrophones(bool on) { assign(m_showMicrophones, on); }
    void setCaffeineLongPress(bool on) { assign(m_caffeineLongPress, on); }
    void setHoveredHeaderAction(const QString& id) { assign(m_hoveredHeaderAction, id); }

    // Cancels a pending popover close (the task handle stays) and closes
    // every header popover.
    Q_INVOKABLE void closeMenus();
    // The statistics popover: a click while it is open only marks it clicked.
    Q_INVOKABLE void openStatistics(bool clicked);
    // true keeps the popovers; false closes the hover popovers after 0.25 s
    // (keep-awake and microphones stay).
    Q_INVOKABLE void keepPopover(bool keep);
    // A header action's bounds in panel coordinates; a later publish under
    // the same identifier replaces the earlier one.
    Q_INVOKABLE void publishAnchor(const QString& id, double x, double y, double w, double h);
    // An action that is hidden takes its anchor back, so its popover is not drawn.
    Q_INVOKABLE void withdrawAnchor(const QString& id);
    const QHash<QString, QRectF>& anchors() const { return m_anchors; }
    QVariantMap anchorMap() const;

Q_SIGNALS:
    void changed();
    void anchorsChanged();

private:
    template <typename T>
    void assign(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT changed();
    }

    Clock& m_clock;
    bool m_editingHome = false;
    bool m_showStatistics = false;
    bool m_statisticsClicked = false;
    bool m_showBattery = false;
    bool m_batteryClicked = false;
    bool m_showVolume = false;
    bool m_showCaffeine = false;
    bool m_showMicrophones = false;
    bool m_caffeineLongPress = false;
    QString m_hoveredHeaderAction;
    QHash<QString, QRectF> m_anchors;
    ClockTask m_popoverExit;
};

} // namespace tarvio
