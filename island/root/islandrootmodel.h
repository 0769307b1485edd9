#pragma once

#include "island/root/panelactions.h"
#include "island/root/panelstate.h"
#include "island/root/rootrules.h"
#include "platform/screenrect.h"
#include "ui/qmlinstance.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>
#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

class AppModel;
class SystemModule;

// The island root as its QML sees it: which face shows and how it is
// loaded, the sizes and the backing the root computes, the surface's look,
// the context menu, hover reporting, the change hooks and the open panel's
// local state and actions. Main thread.
class IslandRootModel final : public QObject {
    Q_OBJECT
    // Bindings that call the invokables below read this, so they follow
    // every change of the model.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    // Its own signal, sent only when the face differs: a face that creates
    // views which touch the model must not re-run the face's bindings.
    Q_PROPERTY(QString face READ face NOTIFY faceChanged)
    // {file, leastTitle, leastSymbol, key}
    Q_PROPERTY(QVariantMap faceInfo READ faceInfo NOTIFY changed)
    Q_PROPERTY(QString compactFace READ compactFace NOTIFY changed)
    // {name, layout ("single" | "withBadges" | "row"), file, activity, kind,
    //  level, leastTitle (translated), leastSymbol, key}
    Q_PROPERTY(QVariantMap compactFaceInfo READ compactFaceInfo NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed)
    Q_PROPERTY(double faceFadeSeconds READ faceFadeSeconds NOTIFY changed)
    Q_PROPERTY(double closedHeight READ closedHeight NOTIFY changed)
    Q_PROPERTY(double expandedWidth READ expandedWidth NOTIFY changed)
    Q_PROPERTY(double expandedHeight READ expandedHeight NOTIFY changed)
    // The open panel's own outline.
    Q_PROPERTY(double panelRadius READ panelRadius CONSTANT)
    Q_PROPERTY(double panelShoulder READ panelShoulder CONSTANT)
    Q_PROPERTY(double collapsedRefreshInterval READ collapsedRefreshInterval NOTIFY changed)
    Q_PROPERTY(QColor timerTint READ timerTint NOTIFY changed)
    Q_PROPERTY(QColor stopwatchTint READ stopwatchTint NOTIFY changed)
    Q_PROPERTY(QColor panelStopwatchTint READ panelStopwatchTint NOTIFY changed)
    // [{action, title (translated), symbol}]; a divider has no title.
    Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY changed)
    Q_PROPERTY(QString activeTabTitle READ activeTabTitle NOTIFY changed)
    Q_PROPERTY(QString activeTabSymbol READ activeTabSymbol NOTIFY changed)
    Q_PROPERTY(QObject* panel READ panelObject CONSTANT)
    Q_PROPERTY(QObject* actions READ actionsObject CONSTANT)

public:
    // What the root asks of the shell: the pointer in screen space and the
    // island window's surface (none without a window).
    struct Shell {
        std::function<std::optional<ScreenPoint>()> mouseLocation;
        std::function<std::optional<ScreenRect>()> islandSurfaceFrame;
    };

    IslandRootModel(AppModel& model, SystemModule& system, Clock& clock, Shell shell = {}, QObject* parent = nullptr);
    ~IslandRootModel() override;

    islandroot::RootState state() const;
    int revision() const { return m_revision; }
    islandroot::IslandFace islandFace() const;
    islandroot::CompactFace compactFaceKind() const;
    QString face() const;
    QVariantMap faceInfo() const;
    QString compactFace() const;
    QVariantMap compactFaceInfo() const;
    bool reduceMotion() const;
    double faceFadeSeconds() const;
    double closedHeight() const;
    QSizeF expandedSize() const;
    double expandedWidth() const { return expandedSize().width(); }
    double expandedHeight() const { return expandedSize().height(); }
    double panelRadius() const { return islandroot::openPanelRadius; }
    double panelShoulder() const { return islandroot::openPanelShoulder; }
    double collapsedRefreshInterval() const;
    QColor timerTint() const;
    QColor stopwatchTint() const;
    QColor panelStopwatchTint() const;
    QVariantList menuEntries() const;
    QString activeTabTitle() const;
    QString activeTabSymbol() const;
    PanelState* panel() { return &m_panel; }
    PanelActions* actions() { return m_actions.get(); }
    QObject* panelObject() { return &m_panel; }
    QObject* actionsObject() { return m_actions.get(); }
    // The camera card's live preview is on screen.
    bool cameraMirrorVisible() const;

    // The faces' geometry at a size of the surface, the model's state read once.
    struct FacesGeometry {
        islandroot::Backing backing;
        islandroot::CrossFade fade;
        islandroot::OpenPanelPlace place;
        double morphProgress = 0;
        islandroot::IslandFace face = islandroot::IslandFace::compact;
    };
    FacesGeometry facesGeometry(QSizeF extent) const;
    // The surface's layers for the panel's or the closed island's fill.
    Q_INVOKABLE QVariantMap surfaceLook(bool panel) const;

    // The pointer entered or left the island.
    Q_INVOKABLE void pointerChanged(bool inside);
    Q_INVOKABLE void chooseMenuEntry(const QString& action);
    // While the context menu is up the island counts as in an interaction.
    Q_INVOKABLE void menuShown(bool open);

    // Whether a face file is in the island module (the faces of other
    // parts come one by one; the root draws a least form meanwhile).
    Q_INVOKABLE bool hasFace(const QUrl& file) const;

    Q_INVOKABLE void beginHomeEditing();
    Q_INVOKABLE void closeMenus() { m_panel.closeMenus(); }

Q_SIGNALS:
    void changed();
    void faceChanged();

private:
    class Operations;
    void modelChanged();
    void runHooks();
    QString translated(const QString& english) const;

    AppModel& m_model;
    SystemModule& m_system;
    Shell m_shell;
    PanelState m_panel;
    std::unique_ptr<Operations> m_ops;
    std::unique_ptr<PanelActions> m_actions;
    int m_revision = 0;
    QString m_face;
    void announce();
    bool m_wasExpanded = false;
    QString m_lastTab;
    bool m_wasTransient = false;
};

// The view-model as the IslandRootModel singleton of Tarvio.Island; the
// composition root sets the instance before the island loads.
struct IslandRootModelSingleton : QmlSingleton<IslandRootModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::IslandRootModel)
    QML_NAMED_ELEMENT(IslandRootModel)
    QML_SINGLETON
};

} // namespace tarvio
