#pragma once

#include "platform/clock.h"
#include "platform/colorsampler.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QVariantMap>
#include <QWindow>

namespace tarvio {

// The desktop portal's colour picker (Screenshot.PickColor); where no
// portal answers, our own overlay over a still of the screens: a click
// takes the pixel under the pointer, Escape cancels.
class PortalColorSampler final : public QObject, public ColorSampler {
    Q_OBJECT
public:
    static constexpr double answerLimit = 60;

    explicit PortalColorSampler(Clock& clock, QObject* parent = nullptr);
    void sample(std::function<void(std::optional<SampledColor>)> done) override;

    // The portal's answer: the picked colour on success, nothing otherwise.
    static std::optional<SampledColor> colorFromResponse(uint response, const QVariantMap& results);

private:
    Clock& m_clock;
};

// The fallback picker: one full-screen overlay per screen showing a still
// of it; answers once.
class OverlayColorSampler final : public QObject, public ColorSampler {
    Q_OBJECT
public:
    using QObject::QObject;
    ~OverlayColorSampler() override;
    void sample(std::function<void(std::optional<SampledColor>)> done) override;

    // The colour of a pixel of a still; nothing outside it.
    static std::optional<SampledColor> pixel(const QImage& still, QPoint at);
    // The overlay windows while a pick runs (for tests).
    QList<QObject*> overlays() const;

private:
    void finish(std::optional<SampledColor> color);
    QList<QWindow*> m_overlays;
    std::function<void(std::optional<SampledColor>)> m_done;
};

} // namespace tarvio
