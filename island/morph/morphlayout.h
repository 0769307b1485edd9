#pragma once

#include "island/morph/morphvalues.h"
#include "island/morph/unlockslider.h"

#include <QObject>
#include <QString>
#include <limits>

namespace tarvio::morph {

// A preview's morph values for the size it is offered. The progress comes
// from the height, or from `morphProgress` when the caller gives a number.
class MorphLayout : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString activity READ activity WRITE setActivity NOTIFY changed)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY changed)
    Q_PROPERTY(double morphProgress READ morphProgress WRITE setMorphProgress NOTIFY changed)
    Q_PROPERTY(double closedWidth READ closedWidth WRITE setClosedWidth NOTIFY changed)
    Q_PROPERTY(double closedHeight READ closedHeight WRITE setClosedHeight NOTIFY changed)
    Q_PROPERTY(bool hasLiveActivity READ hasLiveActivity WRITE setHasLiveActivity NOTIFY changed)

    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(double rowTopPadding READ rowTopPadding NOTIFY changed)
    Q_PROPERTY(double rowWidth READ rowWidth NOTIFY changed)
    Q_PROPERTY(double detailsOpacity READ detailsOpacity NOTIFY changed)
    Q_PROPERTY(double detailsOffset READ detailsOffset NOTIFY changed)
    Q_PROPERTY(double growth READ growth NOTIFY changed)
    Q_PROPERTY(double sideInset READ sideInset NOTIFY changed)
    Q_PROPERTY(bool controlsEnabled READ controlsEnabled NOTIFY changed)
    Q_PROPERTY(double leadingSize READ leadingSize NOTIFY changed)
    Q_PROPERTY(double leadingBox READ leadingBox NOTIFY changed)
    Q_PROPERTY(double trailingSize READ trailingSize NOTIFY changed)
    Q_PROPERTY(double trailingBox READ trailingBox NOTIFY changed)
    Q_PROPERTY(double circleSize READ circleSize NOTIFY changed)
    Q_PROPERTY(double circleOpacity READ circleOpacity NOTIFY changed)
    Q_PROPERTY(double companionWidth READ companionWidth NOTIFY changed)
    Q_PROPERTY(double companionHeight READ companionHeight NOTIFY changed)
    Q_PROPERTY(double artworkSize READ artworkSize NOTIFY changed)
    Q_PROPERTY(double artworkRadius READ artworkRadius NOTIFY changed)

public:
    using QObject::QObject;

    QString activity() const { return m_activity; }
    void setActivity(const QString& activity);
    double width() const { return m_width; }
    void setWidth(double width);
    double height() const { return m_height; }
    void setHeight(double height);
    double morphProgress() const { return m_morphProgress; }
    void setMorphProgress(double progress);
    double closedWidth() const { return m_closed.width; }
    void setClosedWidth(double width);
    double closedHeight() const { return m_closed.height; }
    void setClosedHeight(double height);
    bool hasLiveActivity() const { return m_live; }
    void setHasLiveActivity(bool live);

    const Morph& values() const { return m_morph; }
    const Look& sizes() const { return m_look; }
    double progress() const { return m_morph.progress; }
    double rowTopPadding() const { return m_morph.rowTopPadding; }
    double rowWidth() const { return m_morph.rowWidth; }
    double detailsOpacity() const { return m_morph.detailsOpacity; }
    double detailsOffset() const { return m_look.detailsOffset; }
    double growth() const { return m_morph.growth; }
    double sideInset() const { return m_morph.sideInset; }
    bool controlsEnabled() const { return m_morph.controlsEnabled; }
    double leadingSize() const { return m_look.leadingSize; }
    double leadingBox() const { return m_look.leadingBox; }
    double trailingSize() const { return m_look.trailingSize; }
    double trailingBox() const { return m_look.trailingBox; }
    double circleSize() const { return m_look.circleSize; }
    double circleOpacity() const { return m_look.circleOpacity; }
    double companionWidth() const { return m_look.companionWidth; }
    double companionHeight() const { return m_look.companionHeight; }
    double artworkSize() const { return m_look.artworkSize; }
    double artworkRadius() const { return m_look.artworkRadius; }

Q_SIGNALS:
    void changed();

private:
    void update();

    QString m_activity = QStringLiteral("timer");
    double m_width = 0;
    double m_height = 0;
    double m_morphProgress = std::numeric_limits<double>::quiet_NaN();
    ClosedSize m_closed;
    bool m_live = true;
    Morph m_morph = morphValues(0, 0, {}, true);
    Look m_look = look(MiniActivity::timer, 0);
};

// The unlock slider's state for its view: the drag, the knob, the spring back.
class UnlockSliderModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY changed)
    Q_PROPERTY(double offset READ offset NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool dragging READ dragging NOTIFY changed)
    Q_PROPERTY(bool snappingBack READ snappingBack NOTIFY changed)
    Q_PROPERTY(QString knobSymbol READ knobSymbol NOTIFY changed)
    Q_PROPERTY(double labelOpacity READ labelOpacity NOTIFY changed)
    Q_PROPERTY(double fillWidth READ fillWidth NOTIFY changed)
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY changed)

public:
    using QObject::QObject;

    double width() const { return m_width; }
    void setWidth(double width);
    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool on);
    double offset() const { return m_slider.offset(); }
    double progress() const { return m_slider.progress(m_width); }
    bool dragging() const { return m_slider.dragging(); }
    bool snappingBack() const { return m_slider.snappingBack(); }
    QString knobSymbol() const { return UnlockSlider::knobSymbol(progress()); }
    double labelOpacity() const { return UnlockSlider::labelOpacity(progress()); }
    double fillWidth() const { return m_slider.fillWidth(); }
    QString accessibleValue() const { return UnlockSlider::accessibilityValue(progress()); }

    Q_INVOKABLE void press(double x);
    Q_INVOKABLE void move(double dx, double dy);
    // Emits unlocked() or starts the spring back.
    Q_INVOKABLE void release();
    // Per displayed frame while snappingBack: seconds since the release.
    Q_INVOKABLE void advance(double seconds);
    // The accessibility action: unlocks at once.
    Q_INVOKABLE void activate();

Q_SIGNALS:
    void changed();
    void unlocked();

private:
    UnlockSlider m_slider;
    double m_width = 300;
    bool m_reduceMotion = false;
};

} // namespace tarvio::morph
