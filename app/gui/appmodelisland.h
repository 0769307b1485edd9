#pragma once

#include "app/shell/islandmodel.h"

namespace tarvio {

class AppModel;

// The shell's view of the island state held by AppModel. Operations the
// model does not offer yet fall back to the nearest public one, or do
// nothing; each is marked.
class AppModelIsland final : public IslandModel {
public:
    explicit AppModelIsland(AppModel& model);
    Flags flags() const override;
    PlacementState placementState() const override;
    void setNotchGeometry(const NotchGeometry& geometry) override;
    void setNotchApproach(bool approach) override;
    void clearInactiveMiniActivityControls() override;
    void collapse() override;
    void toggleExpanded(std::optional<IslandTab> tab) override;
    void openPalette() override;
    void hideIsland() override;
    void setIslandHidden(bool hidden) override;
    void startOrOpenPomodoro() override;
    void pointerMoved(bool insidePanel, ScreenPoint at, bool recordActivity) override;
    void pointerChanged(bool inside, bool fromTopEdge, std::optional<ScreenPoint> at) override;
    void hudPointerChanged(bool inside) override;
    void showCapsLockHUD(bool on) override;
    void setGlobalShortcutFailures(const QStringList& failures) override;
    void showFeatureUnavailable(const QString& title, const QString& detailKey, const QString& symbol) override;
    void save() override;

private:
    AppModel& m_model;
};

} // namespace tarvio
