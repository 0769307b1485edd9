#pragma once

#include "island/root/panelstate.h"
#include "model/homewidget.h"
#include "model/islandtab.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVariantList>
#include <optional>

namespace tarvio {

// What the open panel's controls reach of the model and the services. The
// island views use the model's; tests record the calls.
class PanelOperations {
public:
    virtual ~PanelOperations() = default;

    virtual qint64 homeColumnCount() const = 0;
    virtual QList<HomeWidget> homeWidgets() const = 0;
    virtual bool isAwake() const = 0;

    // Stores the settings' homeColumns through the settings write path.
    virtual void setHomeColumns(double columns) = 0;
    virtual void setWidget(HomeWidget widget, bool enabled) = 0;
    virtual void resizeWidget(HomeWidget widget, int columnStep, int rowStep) = 0;
    virtual void toggleMute() = 0;
    virtual void lockScreen() = 0;
    virtual void stopAwake() = 0;
    virtual void setCommandPaletteOpen(bool open) = 0;
    // The model's layout callback, when the shell installed one.
    virtual void layoutChanged() = 0;
    // The settings window, when the shell installed its callback.
    virtual void openSettings() = 0;
    virtual void setActiveTab(IslandTab tab) = 0;
    virtual void followFeatureTourTabSelection(IslandTab tab) = 0;
};

// The actions behind the open panel's small controls; each runs the
// operations its control stands for, in their order.
class PanelActions : public QObject {
    Q_OBJECT
public:
    enum class SizeStep { columnsMinus, columnsPlus, rowsMinus, rowsPlus };
    Q_ENUM(SizeStep)

    PanelActions(PanelOperations& ops, PanelState& state, QObject* parent = nullptr);

    // The tab switch of the header, the menus and the cards.
    void selectTab(IslandTab tab);
    Q_INVOKABLE void selectTab(const QString& raw);

    // The command palette: choosing a tab item shows that tab (hidden or
    // not) and keeps the panel open; the settings item opens the settings
    // window as the header's menu does. Closing keeps the query.
    void choosePaletteTab(IslandTab tab);
    Q_INVOKABLE void choosePaletteTab(const QString& raw);
    Q_INVOKABLE void closePalette();

    // Home grid edit mode.
    Q_INVOKABLE void customizeHome();
    Q_INVOKABLE void finishHomeEditing();
    Q_INVOKABLE void removeColumn();
    Q_INVOKABLE void addColumn();
    // The "Add widget" menu: one entry per widget not on the grid, in
    // declaration order, each {widget, title, symbol, enabled}.
    Q_INVOKABLE QVariantList addWidgetEntries() const;
    void addWidget(HomeWidget widget);
    Q_INVOKABLE void addWidget(const QString& raw);
    void removeWidget(HomeWidget widget);
    Q_INVOKABLE void removeWidget(const QString& raw);
    void stepWidgetSize(HomeWidget widget, SizeStep step);
    Q_INVOKABLE void stepWidgetSize(const QString& raw, int step);

    // Home cards.
    Q_INVOKABLE void systemCardClicked();
    Q_INVOKABLE void shelfCardClicked();

    // Header.
    Q_INVOKABLE void moreTabsSettingsChosen();
    Q_INVOKABLE void headerRowLeft();
    Q_INVOKABLE void statisticsClicked();
    Q_INVOKABLE void statisticsHovered(bool inside);
    Q_INVOKABLE void volumePillClicked();
    Q_INVOKABLE void lockHoldCompleted();
    Q_INVOKABLE void popoverHovered(bool inside);
    // The keep-awake menu's "Stop" shows only while keep-awake runs.
    Q_INVOKABLE bool showsStopAwake() const;
    Q_INVOKABLE void stopAwakeChosen();

private:
    PanelOperations& m_ops;
    PanelState& m_state;
};

} // namespace tarvio
