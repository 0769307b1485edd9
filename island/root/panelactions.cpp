#include "island/root/panelactions.h"

#include <QVariantMap>
#include <algorithm>

namespace tarvio {

PanelActions::PanelActions(PanelOperations& ops, PanelState& state, QObject* parent)
    : QObject(parent)
    , m_ops(ops)
    , m_state(state)
{
}

void PanelActions::selectTab(IslandTab tab)
{
    m_ops.setCommandPaletteOpen(false);
    m_ops.layoutChanged();
    if (tab == IslandTab::settings) {
        m_ops.openSettings();
        return;
    }
    m_ops.setActiveTab(tab);
    m_ops.followFeatureTourTabSelection(tab);
}

void PanelActions::selectTab(const QString& raw)
{
    if (const auto tab = islandTabFromRawValue(raw))
        selectTab(*tab);
}

void PanelActions::choosePaletteTab(IslandTab tab)
{
    if (tab == IslandTab::settings) {
        selectTab(tab);
        return;
    }
    m_ops.setActiveTab(tab);
    m_ops.setCommandPaletteOpen(false);
    m_ops.layoutChanged();
    m_ops.followFeatureTourTabSelection(tab);
}

void PanelActions::choosePaletteTab(const QString& raw)
{
    if (const auto tab = islandTabFromRawValue(raw))
        choosePaletteTab(*tab);
}

void PanelActions::closePalette()
{
    m_ops.setCommandPaletteOpen(false);
    m_ops.layoutChanged();
}

void PanelActions::customizeHome() { m_state.setEditingHome(true); }

void PanelActions::finishHomeEditing() { m_state.setEditingHome(false); }

// Both steps start from the count in effect, also under an automatic
// count, and always store an explicit one.
void PanelActions::removeColumn() { m_ops.setHomeColumns(double(std::max(m_ops.homeColumnCount() - 1, qint64(1)))); }

void PanelActions::addColumn() { m_ops.setHomeColumns(double(std::min(m_ops.homeColumnCount() + 1, qint64(4)))); }

QVariantList PanelActions::addWidgetEntries() const
{
    const QList<HomeWidget> onGrid = m_ops.homeWidgets();
    const bool full = onGrid.size() >= HomeWidgetSize::maxWidgets;
    QVariantList entries;
    for (HomeWidget w : allHomeWidgets()) {
        if (onGrid.contains(w))
            continue;
        entries.append(QVariantMap{{QStringLiteral("widget"), rawValue(w)},
                                   {QStringLiteral("title"), title(w)},
                                   {QStringLiteral("symbol"), symbolName(w)},
                                   {QStringLiteral("enabled"), !full}});
    }
    return entries;
}

void PanelActions::addWidget(HomeWidget widget) { m_ops.setWidget(widget, true); }

void PanelActions::addWidget(const QString& raw)
{
    if (const auto w = homeWidgetFromRawValue(raw))
        addWidget(*w);
}

void PanelActions::removeWidget(HomeWidget widget) { m_ops.setWidget(widget, false); }

void PanelActions::removeWidget(const QString& raw)
{
    if (const auto w = homeWidgetFromRawValue(raw))
        removeWidget(*w);
}

void PanelActions::stepWidgetSize(HomeWidget widget, SizeStep step)
{
    switch (step) {
    case SizeStep::columnsMinus: m_ops.resizeWidget(widget, -1, 0); break;
    case SizeStep::columnsPlus: m_ops.resizeWidget(widget, 1, 0); break;
    case SizeStep::rowsMinus: m_ops.resizeWidget(widget, 0, -1); break;
    case SizeStep::rowsPlus: m_ops.resizeWidget(widget, 0, 1); break;
    }
}

void PanelActions::stepWidgetSize(const QString& raw, int step)
{
    const auto w = homeWidgetFromRawValue(raw);
    if (w && step >= 0 && step <= int(SizeStep::rowsPlus))
        stepWidgetSize(*w, SizeStep(step));
}

void PanelActions::systemCardClicked() { m_state.openStatistics(false); }

void PanelActions::shelfCardClicked() { selectTab(IslandTab::shelf); }

void PanelActions::moreTabsSettingsChosen() { selectTab(IslandTab::settings); }

void PanelActions::headerRowLeft() { m_state.setHoveredHeaderAction(QString()); }

void PanelActions::statisticsClicked() { m_state.openStatistics(true); }

void PanelActions::statisticsHovered(bool inside)
{
    if (inside)
        m_state.openStatistics(false);
    else
        m_state.keepPopover(false);
}

void PanelActions::volumePillClicked() { m_ops.toggleMute(); }

void PanelActions::lockHoldCompleted() { m_ops.lockScreen(); }

void PanelActions::popoverHovered(bool inside) { m_state.keepPopover(inside); }

bool PanelActions::showsStopAwake() const { return m_ops.isAwake(); }

void PanelActions::stopAwakeChosen()
{
    if (m_ops.isAwake())
        m_ops.stopAwake();
}

} // namespace tarvio
