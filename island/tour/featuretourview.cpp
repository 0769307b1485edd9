#include "island/tour/featuretourview.h"

#include "island/header/headerrules.h"
#include "island/state/onboarding.h"
#include "island/tour/tourlayout.h"
#include "island/tour/toursteps.h"
#include "island/state/appmodel.h"
#include "model/localizer.h"

#include <QQmlEngine>

namespace tarvio {

FeatureTourView::FeatureTourView(AppModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
    for (auto signal : {&AppModel::featuresChanged, &AppModel::settingsChanged, &AppModel::islandLayoutChanged})
        connect(&model, signal, this, &FeatureTourView::changed);
}

QString FeatureTourView::translated(const QString& english) const
{
    return Localizer::translate(english, m_model.settings().language);
}

bool FeatureTourView::open() const { return m_model.whatsNewOpen(); }
bool FeatureTourView::releaseNotesOpen() const { return m_model.onboarding().releaseNotesOpen(); }
int FeatureTourView::page() const { return tour::clampedPage(m_model.onboarding().whatsNewPage()); }
int FeatureTourView::stepCount() const { return tour::stepCount; }
QString FeatureTourView::symbol() const { return QString::fromLatin1(tour::step(page()).symbol); }
QString FeatureTourView::color() const { return header::headerColor(QString::fromLatin1(tour::step(page()).color)).name(); }
QString FeatureTourView::title() const { return translated(QString::fromUtf8(tour::step(page()).title)); }
QString FeatureTourView::detail() const { return translated(QString::fromUtf8(tour::step(page()).detail)); }
QString FeatureTourView::target() const { return QString::fromLatin1(tour::step(page()).target); }
bool FeatureTourView::offersSettings() const { return tour::step(page()).offersSettings; }
QString FeatureTourView::counter() const { return tour::counter(page()); }
QString FeatureTourView::progressLabel() const { return tour::progressLabel(page()); }
QString FeatureTourView::leadingButton() const { return translated(tour::buttonRow(page()).leading); }
QString FeatureTourView::secondSkip() const
{
    return tour::buttonRow(page()).secondSkip ? translated(QStringLiteral("Skip")) : QString();
}
QString FeatureTourView::trailingButton() const { return translated(tour::buttonRow(page()).trailing); }
QString FeatureTourView::settingsLink() const { return translated(QStringLiteral("Open Settings")); }
QString FeatureTourView::accent() const { return m_model.accentName(); }

void FeatureTourView::showPage(int page)
{
    const tour::Step& s = tour::step(page);
    m_model.onboarding().setFeatureTourPage(page, s.tab, s.showsCommandPalette);
}

void FeatureTourView::leading()
{
    if (page() == 0)
        skip();
    else
        back();
}

void FeatureTourView::back() { showPage(tour::previousPage(page())); }

void FeatureTourView::next()
{
    if (tour::isLastPage(page()))
        m_model.dismissWhatsNew();
    else
        showPage(tour::nextPage(page()));
}

void FeatureTourView::skip() { m_model.dismissWhatsNew(); }

void FeatureTourView::openSettings()
{
    m_model.dismissWhatsNew();
    m_model.setSettingsPage(QStringLiteral("Features"));
    if (m_model.onOpenSettings)
        m_model.onOpenSettings();
}

FeatureTourView* FeatureTourSingleton::create(QQmlEngine*, QJSEngine*)
{
    AppModel* model = QmlInstance<AppModel>::get();
    if (!model)
        return nullptr;
    // It goes with the model it reads, never with an engine.
    auto* view = new FeatureTourView(*model, model);
    QJSEngine::setObjectOwnership(view, QJSEngine::CppOwnership);
    return view;
}

FeatureTourTargets* FeatureTourTargetsSingleton::create(QQmlEngine*, QJSEngine*)
{
    static FeatureTourTargets targets;
    QJSEngine::setObjectOwnership(&targets, QJSEngine::CppOwnership);
    return &targets;
}

namespace {

QVariantMap rectMap(const QRectF& r)
{
    return {{QStringLiteral("x"), r.x()}, {QStringLiteral("y"), r.y()}, {QStringLiteral("width"), r.width()},
            {QStringLiteral("height"), r.height()}};
}

// A rect from QML, or a map with its four fields; anything else is none.
std::optional<QRectF> optionalRect(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QRectF || v.metaType().id() == QMetaType::QRect)
        return v.toRectF();
    if (v.metaType().id() == QMetaType::QVariantMap) {
        const QVariantMap m = v.toMap();
        return QRectF(m.value(QStringLiteral("x")).toDouble(), m.value(QStringLiteral("y")).toDouble(),
                      m.value(QStringLiteral("width")).toDouble(), m.value(QStringLiteral("height")).toDouble());
    }
    return std::nullopt;
}

QVariantMap measurementsMap(const tour::CardMeasurements& m)
{
    return {{QStringLiteral("header"), m.header}, {QStringLiteral("content"), m.content}, {QStringLiteral("footer"), m.footer}};
}

} // namespace

double TourLayout::initialCardHeight() const { return tour::initialCardHeight; }

QVariantMap TourLayout::initialMeasurements() const { return measurementsMap(tour::initialMeasurements); }

QVariantMap TourLayout::overlay(double width, double height, double contentTop, bool releaseNotes, double cardHeight,
                                const QVariant& target) const
{
    const tour::OverlayLayout l =
        tour::layoutOverlay({width, height}, contentTop, releaseNotes, cardHeight, optionalRect(target));
    QVariantMap out{{QStringLiteral("cardWidth"), l.cardWidth},
                    {QStringLiteral("cardHeight"), l.cardHeight},
                    {QStringLiteral("maximumHeight"), l.maximumHeight},
                    {QStringLiteral("centerX"), l.cardCenter.x()},
                    {QStringLiteral("centerY"), l.cardCenter.y()}};
    if (l.hole)
        out.insert(QStringLiteral("hole"), rectMap(*l.hole));
    if (l.ring)
        out.insert(QStringLiteral("ring"), rectMap(*l.ring));
    return out;
}

QString TourLayout::shadePath(double width, double height, const QVariant& hole) const
{
    return tour::shadePath({width, height}, optionalRect(hole));
}

double TourLayout::keptCardHeight(double previous, double reported) const { return tour::keptCardHeight(previous, reported); }

QVariantMap TourLayout::measure(double header, double content, double footer) const
{
    return measurementsMap(tour::measure(header, content, footer));
}

double TourLayout::bodyHeight(double maximumHeight, const QVariantMap& measured) const
{
    const tour::CardMeasurements m{measured.value(QStringLiteral("header")).toDouble(),
                                   measured.value(QStringLiteral("content")).toDouble(),
                                   measured.value(QStringLiteral("footer")).toDouble()};
    return tour::bodyHeight(maximumHeight, m);
}

} // namespace tarvio
