#include "island/banner/bannerview.h"

#include "island/banner/bannerartwork.h"
#include "island/banner/bannerdismiss.h"
#include "island/banner/bannerlinks.h"
#include "island/banner/bannerrules.h"
#include "island/banner/greeting.h"
#include "island/state/appmodel.h"
#include "model/localizer.h"

#include <QUrl>

namespace tarvio {

namespace rules = bannerrules;

BannerView::BannerView(AppModel& model, QObject* parent) : QObject(parent), m_model(model)
{
    connect(&model, &AppModel::bannerChanged, this, &BannerView::changed);
    connect(&model, &AppModel::settingsChanged, this, &BannerView::changed);
    connect(&model, &AppModel::islandLayoutChanged, this, &BannerView::changed);
}

BannerView* BannerViewSingleton::create(QQmlEngine* qml, QJSEngine* js)
{
    // The artwork comes through the engine's own provider.
    if (qml && !qml->imageProvider(QLatin1String(BannerArtworkProvider::id)))
        qml->addImageProvider(QLatin1String(BannerArtworkProvider::id), new BannerArtworkProvider);
    return QmlInstance<BannerView>::create(qml, js);
}

QString BannerView::translated(const QString& english) const
{
    return Localizer::translate(english, m_model.settings().language);
}

QString BannerView::face() const
{
    const auto& b = m_model.banner();
    if (!b)
        return {};
    if (b->isPomodoroCompletion)
        return QStringLiteral("pomodoro");
    switch (rules::faceOf(*b)) {
    case rules::Face::capsLock:
        return QStringLiteral("capsLock");
    case rules::Face::greeting:
        return QStringLiteral("greeting");
    case rules::Face::spaceChange:
        return QStringLiteral("spaceChange");
    case rules::Face::installer:
        return QStringLiteral("installer");
    case rules::Face::standard:
        break;
    }
    return QStringLiteral("standard");
}

QString BannerView::title() const
{
    const auto& b = m_model.banner();
    if (!b)
        return {};
    if (b->verbatimTitle || rules::faceOf(*b) == rules::Face::installer)
        return b->title;
    return translated(b->title);
}

QString BannerView::secondLine() const
{
    const auto& b = m_model.banner();
    if (!b)
        return {};
    if (!b->accessoryLevels.isEmpty())
        return rules::accessoryLine(b->accessoryLevels);
    return b->detail.isEmpty() ? QString() : translated(b->detail);
}

bool BannerView::secondLineIsLevels() const
{
    const auto& b = m_model.banner();
    return b && !b->accessoryLevels.isEmpty();
}

QString BannerView::symbol() const
{
    const auto& b = m_model.banner();
    return b ? b->symbol : QString();
}

QString BannerView::tint() const
{
    const auto& b = m_model.banner();
    return rules::tintColor(b ? rules::tintOf(*b) : rules::Tint::green);
}

QString BannerView::discColor() const
{
    const auto& b = m_model.banner();
    if (b && b->sampledColorHex)
        return colorFromHex(*b->sampledColorHex).name();
    // The tint at 0.12.
    QString t = tint();
    return t.size() == 7 ? QStringLiteral("#1f") + t.mid(1) : QStringLiteral("#1fffffff");
}

QString BannerView::inkColor() const
{
    const auto& b = m_model.banner();
    if (b && b->sampledColorHex)
        return b->sampledColorNeedsDarkInk() ? QStringLiteral("#d9000000") : QStringLiteral("#f2ffffff");
    return tint();
}

QString BannerView::ring() const
{
    const auto& b = m_model.banner();
    if (!b)
        return {};
    if (b->isNeutral)
        return QStringLiteral("neutral");
    if (b->isAIQuota)
        return QStringLiteral("quota");
    return {};
}

bool BannerView::showChevron() const
{
    const auto& b = m_model.banner();
    return b && b->isAIQuota;
}

QString BannerView::artworkSource() const
{
    const auto& b = m_model.banner();
    if (!b || !b->artworkURL)
        return {};
    if (bannerlinks::artworkSource(*b->artworkURL) == bannerlinks::ArtworkSource::none)
        return {};
    return BannerArtworkProvider::sourceFor(*b->artworkURL);
}

QString BannerView::artworkPlaceholder() const
{
    const auto& b = m_model.banner();
    if (b && b->artworkURL && b->artworkURL->isLocalFile())
        return QStringLiteral("shippingbox.fill");
    return QStringLiteral("music.note");
}

QVariantList BannerView::actions() const
{
    const auto& b = m_model.banner();
    if (!b)
        return {};
    const bool installer = rules::faceOf(*b) == rules::Face::installer;
    QVariantList out;
    for (const auto& button : installer ? rules::installerButtons(*b) : rules::actionButtons(*b)) {
        out.append(QVariantMap{{QStringLiteral("which"), button.which},
                               {QStringLiteral("title"), translated(button.title)},
                               {QStringLiteral("prominent"), button.prominent},
                               {QStringLiteral("tint"), button.red ? rules::tintColor(rules::Tint::red)
                                                                   : rules::tintColor(rules::Tint::blue)}});
    }
    return out;
}

bool BannerView::actionsOwnRow() const
{
    const auto& b = m_model.banner();
    return b && rules::actionsOnOwnRow(*b, m_model.hasLiveActivity());
}

QString BannerView::capsGlyphColor() const
{
    const auto& b = m_model.banner();
    return rules::capsLockGlyphColor(b && b->capsLockState.value_or(false), m_model.settings().monochromeUI);
}

double BannerView::capsGlyphOffset() const
{
    const NotchGeometry& g = m_model.notchGeometry();
    return rules::capsLockGlyphOffset(attached(), g.hasNotch, g.notchWidth);
}

double BannerView::surfaceRadius() const
{
    const auto& b = m_model.banner();
    return b ? rules::surfaceOf(*b, attached()).radius : 28;
}

double BannerView::surfaceShoulder() const
{
    const auto& b = m_model.banner();
    return b ? rules::surfaceOf(*b, attached()).shoulder : 0;
}

bool BannerView::continuousCorners() const
{
    const auto& b = m_model.banner();
    return b && rules::surfaceOf(*b, attached()).continuousCorners;
}

bool BannerView::attached() const { return m_model.isAttachedToEdge(); }

double BannerView::topSpacer() const { return rules::topSpacer(attached(), m_model.notchGeometry().notchHeight); }

double BannerView::textScale() const
{
    const double s = m_model.settings().textScale;
    return std::isfinite(s) && s > 0 ? s : 1;
}

QString BannerView::greetingWord() const
{
    return greeting::word(Localizer::resolvedLanguage(m_model.settings().language));
}

QString BannerView::greetingFamily() const { return QLatin1String(greeting::family); }

bool BannerView::greetingFromRight() const
{
    return greeting::revealsFromRight(Localizer::resolvedLanguage(m_model.settings().language));
}

double BannerView::greetingSeconds() const { return greeting::revealDelay + greeting::revealDuration; }

bool BannerView::reduceMotion() const { return m_model.settings().reduceMotion; }

QString BannerView::pomodoroAccent() const
{
    const auto& b = m_model.banner();
    return rules::pomodoroAccent(b ? b->title : QString());
}

void BannerView::trigger(int which) { m_model.triggerBannerAction(which); }

void BannerView::openIsland() { m_model.openIslandFromBanner(); }

void BannerView::dismiss() { m_model.dismissBanner(); }

bool BannerView::dragEnded(double dx, double dy)
{
    if (!m_model.hasBanner() || !BannerDismissDrag::dismisses(dx, dy))
        return false;
    m_model.dismissBanner();
    return true;
}

double BannerView::greetingProgress(double seconds) const
{
    return greeting::revealProgress(seconds, reduceMotion());
}

} // namespace tarvio
