#include "island/banner/bannerlayout.h"

#include "island/banner/bannerrules.h"
#include "island/state/appmodel.h"
#include "model/localizer.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

namespace {
using W = TextMeasure::Weight;

// Buttons count their label plus the capsule's padding, within bounds.
double buttonAllowance(double labelWidth) { return std::clamp(labelWidth + 28, 50.0, 116.0); }
} // namespace

BannerLayout BannerLayout::forBanner(const IslandBanner& b, const Inputs& in, const TextMeasure& measure,
                                     const Translate& translate)
{
    const auto tr = [&](const QString& s) { return translate ? translate(s) : s; };
    const double maxWidth = std::max(in.notch.screenFrame.width - 32, 1.0);
    const QString title = b.verbatimTitle ? b.title : tr(b.title);
    BannerLayout out;

    if (b.capsLockState) {
        const bool docked = in.attached && in.notch.hasNotch;
        out.width = std::min(docked ? in.notch.notchWidth + 68 : in.idlePillScale * 150, maxWidth);
        out.fixedHeight = docked ? std::max(in.notch.notchHeight + in.closedHeightAdjustment, 12.0) : 24.0;
        return out;
    }
    if (b.isSpaceChange) {
        const double minimum = in.attached ? std::max(in.notch.notchWidth + 56, 252.0) : 252.0;
        const double t = measure.width(title, 12, W::semibold);
        out.width = std::min(std::max(minimum, std::min(t + 64, 380.0)) + (in.attached ? 15 : 0), maxWidth);
        out.contentHeight = 36;
        return out;
    }
    if (b.isDiskInstaller) {
        if (b.replacingActivityWidth && *b.replacingActivityWidth > 0) {
            out.width = std::min(*b.replacingActivityWidth, maxWidth);
            out.contentHeight = 110;
        } else {
            out.width = std::min(450.0, maxWidth);
            out.contentHeight = 70;
        }
        return out;
    }

    const double titleWidth = measure.width(title, 14, W::bold);
    const double detailWidth = measure.width(tr(bannerrules::secondLine(b)), 11, W::medium);
    QList<double> buttons;
    if (bannerrules::hasPrimary(b))
        buttons.append(measure.width(tr(*b.primaryTitle), 12, W::semibold));
    if (bannerrules::hasSecondary(b))
        buttons.append(measure.width(tr(*b.secondaryTitle), 12, W::semibold));

    const double base = in.attached ? in.notch.notchWidth + 68 : 238;
    const double taken = b.replacingActivityWidth ? *b.replacingActivityWidth
                         : in.hasLiveActivity     ? in.collapsedIslandWidth
                                                  : 0;
    if (b.isGreeting) {
        out.width = std::min(taken > 0 ? taken : std::max(380.0, base), maxWidth);
        out.contentHeight = 70;
        return out;
    }
    if (b.isPomodoroCompletion) {
        // The card's buttons sit in one row under the texts; our labels run
        // wider than the activity's width allows, so the card grows to hold
        // them instead of cutting the last one off.
        double actions = 0;
        if (!buttons.isEmpty()) {
            QList<double> labels = buttons;
            if (bannerrules::hasPrimary(b))
                labels.first() = measure.width(pomodoroPrimaryMark + tr(*b.primaryTitle), 12, W::semibold);
            actions = 16 + 54 + 16 + 8 * double(labels.size() - 1);
            for (double w : labels)
                actions += w + 24;
            actions = std::ceil(actions);
        }
        out.width = std::min(std::max(taken > 0 ? taken : std::max(370.0, base), actions), maxWidth);
        out.contentHeight = 105;
        return out;
    }

    const qsizetype n = buttons.size();
    double actionsWidth = 0;
    for (double w : buttons)
        actionsWidth += buttonAllowance(w);
    if (n > 0)
        actionsWidth += 10.0 * double(n - 1);
    const double textWidth = std::max(titleWidth, detailWidth);
    const bool compact = textWidth < (n > 0 ? 220 : 235);

    double width = 0;
    double reserved = 0;
    if (taken > 0) {
        width = std::min(std::max(base, taken), maxWidth);
    } else if (n > 0) {
        const double wanted = (compact ? textWidth + 90 : 310) + 16 + actionsWidth;
        width = std::min({std::max({base, 252.0, wanted}), 500.0, maxWidth});
        reserved = 16 + actionsWidth;
    } else {
        width = std::min({compact ? std::max({base, 252.0, textWidth + 90}) : std::max(base, 325.0), 500.0, maxWidth});
    }

    if (taken > 0 && n > 0) {
        out.contentHeight = 106;
    } else {
        const double available = std::max(width - 90 - reserved, 1.0);
        out.contentHeight = detailWidth > available + 1 ? 76 : 64;
    }
    out.width = std::ceil(width);
    return out;
}

BannerLayout::Inputs BannerLayout::inputsFrom(const AppModel& model)
{
    Inputs in;
    in.attached = model.isAttachedToEdge();
    in.hasLiveActivity = model.hasLiveActivity();
    in.collapsedIslandWidth = model.collapsedIslandWidth();
    in.notch = model.notchGeometry();
    // Within the pill's own bounds; a non-finite value takes its default.
    const IslandSizing sizing = IslandSizing::from(model.settings()).normalised();
    in.idlePillScale = sizing.idleScale;
    in.closedHeightAdjustment = sizing.closedHeightAdjustment;
    return in;
}

BannerLayout BannerLayout::forBanner(const IslandBanner& banner, const AppModel& model)
{
    static const FontMetricsMeasure measure;
    const QString language = model.settings().language;
    return forBanner(banner, inputsFrom(model), measure,
                     [&language](const QString& s) { return Localizer::translate(s, language); });
}

double BannerLayout::surfaceHeight(bool attached, double notchHeight) const
{
    if (fixedHeight)
        return *fixedHeight;
    return contentHeight + (attached ? notchHeight : 12);
}

} // namespace tarvio
