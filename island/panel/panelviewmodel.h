#pragma once

#include "model/contentrecords.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace tarvio {

class AppModel;
class IslandRootModel;
class MediaState;

// The open panel as its QML sees it: the stack's insets, fill or scroll,
// the tab's view or its least form, the tab bar, the palette's list and the
// popover's place. Every number comes from the panel rules; QML only lays
// them out. Main thread.
class PanelViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(double notchSpacer READ notchSpacer NOTIFY changed)
    Q_PROPERTY(double headerPadding READ headerPadding NOTIFY changed)
    Q_PROPERTY(double contentPadding READ contentPadding NOTIFY changed)
    Q_PROPERTY(bool contentFills READ contentFills NOTIFY changed)
    Q_PROPERTY(QString scrollIdentity READ scrollIdentity NOTIFY changed)
    // Empty for settings.
    Q_PROPERTY(QString tabViewUrl READ tabViewUrl NOTIFY changed)
    Q_PROPERTY(bool tabViewAvailable READ tabViewAvailable NOTIFY changed)
    // {symbol, title, detail}, translated.
    Q_PROPERTY(QVariantMap leastTabForm READ leastTabForm NOTIFY changed)
    Q_PROPERTY(bool musicTab READ musicTab NOTIFY changed)
    Q_PROPERTY(double musicTabContentHeight READ musicTabContentHeight NOTIFY changed)
    Q_PROPERTY(bool tourOpen READ tourOpen NOTIFY changed)
    Q_PROPERTY(double tourContentTop READ tourContentTop NOTIFY changed)
    Q_PROPERTY(bool glass READ glass NOTIFY changed)
    Q_PROPERTY(bool monochrome READ monochrome NOTIFY changed)
    Q_PROPERTY(bool minimalInterface READ minimalInterface NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed)
    // [{raw, symbol, title, highlighted}]
    Q_PROPERTY(QVariantList primaryTabs READ primaryTabs NOTIFY changed)
    // [{raw, title, selected}], titles translated. A plain value: a list
    // property is a reference in QML, which reads the whole list again for
    // each entry a script takes from it.
    Q_PROPERTY(QVariant moreTabs READ moreTabsValue NOTIFY changed)
    // [{raw, title, symbol}] for the model's query.
    Q_PROPERTY(QVariantList paletteItems READ paletteItems NOTIFY changed)
    // {id, x, y, width, availableHeight}, or empty when none shows; for the
    // panel size last given to setPanelSize.
    Q_PROPERTY(QVariantMap popover READ popover NOTIFY popoverChanged)

public:
    // Without the media state the music tab is sized without lyrics.
    PanelViewModel(AppModel& model, IslandRootModel& root, const MediaState* media, QObject* parent = nullptr);

    int revision() const { return m_revision; }
    double notchSpacer() const;
    double headerPadding() const;
    double contentPadding() const;
    bool contentFills() const;
    QString scrollIdentity() const;
    QString tabViewUrl() const;
    bool tabViewAvailable() const;
    QVariantMap leastTabForm() const;
    bool musicTab() const;
    double musicTabContentHeight() const;
    bool tourOpen() const;
    double tourContentTop() const;
    bool glass() const;
    bool monochrome() const;
    bool minimalInterface() const;
    bool reduceMotion() const;
    QVariantList primaryTabs() const;
    QVariantList moreTabs() const;
    QVariant moreTabsValue() const { return moreTabs(); }
    QVariantList paletteItems() const;
    QVariantMap popover() const;

    Q_INVOKABLE void setPanelSize(double width, double height);
    Q_INVOKABLE QString tr(const QString& english) const;
    // The More-tabs menu: the island stays open while the menu is up.
    Q_INVOKABLE void menuTracking(bool open, bool inside);

Q_SIGNALS:
    void changed();
    // The panel's size and the actions' anchors move the popover only: a
    // growing panel does not rebuild the tab bar and the rest at every frame.
    void popoverChanged();

private:
    void refresh();
    // Told only when the placement differs: without a popover, a moving
    // panel's anchors change nothing.
    void placePopover();

    AppModel& m_model;
    const MediaState* m_media;
    IslandRootModel& m_root;
    int m_revision = 0;
    double m_panelWidth = 0;
    double m_panelHeight = 0;
    QVariantMap m_placed;
};

// The view-model as the PanelView singleton of Tarvio.Island, built over
// the model and the island root the composition root published.
struct PanelViewSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::PanelViewModel)
    QML_NAMED_ELEMENT(PanelView)
    QML_SINGLETON
public:
    static PanelViewModel* create(QQmlEngine* qml, QJSEngine* js);
};

} // namespace tarvio
