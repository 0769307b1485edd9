#include "island/qml/firststartcard.h"

#include "model/appmodel.h"
#include "model/localizer.h"
#include "island/onboarding.h"

#include <QQmlEngine>
#include <algorithm>
#include <array>

namespace tarvio {

namespace {


struct TourStep {
    const char* title;
    const char* detail;
};

// The tour's steps in their order.
constexpr std::array<TourStep, 7> tourSteps{{
    {"Explore Tarvio", "Open the island to see your tabs and tools. The highlighted row is the main navigation."},
    {"Music and live activity", "The player lives in its own tab. Start playback in a music app, then return here "
                                "to use the real transport and track controls."},
    {"Timer and Pomodoro", "Choose a duration or Pomodoro, then start it. The timer stays available as a compact "
                           "activity when the island closes."},
    {"System controls", "Hover the speaker control to open the output panel. Its slider adjusts the selected Mac "
                        "output; the brightness HUD appears when you use the hardware brightness keys."},
    {"File shelf", "Open the Shelf tab, drop files onto it, then drag a saved file back to another app."},
    {"Find a tool quickly", "The command palette is open behind this card. Search for a tab and select it; \u2318K "
                            "opens the same palette later."},
    {"Make it yours", "Choose visible tabs, home widgets, alert behavior, island size and appearance in Settings."},
}};

int currentPage(AppModel& model)
{
    return std::clamp(model.onboarding().whatsNewPage(), 0, int(tourSteps.size()) - 1);
}

const TourStep& currentStep(AppModel& model) { return tourSteps[static_cast<size_t>(currentPage(model))]; }

} // namespace

FirstStartCard::FirstStartCard(AppModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
    connect(&m_model, &AppModel::islandFlagsChanged, this, &FirstStartCard::changed);
    connect(&m_model, &AppModel::featuresChanged, this, &FirstStartCard::changed);
    connect(&m_model, &AppModel::settingsChanged, this, &FirstStartCard::changed);
    connect(&m_model, &AppModel::islandLayoutChanged, this, &FirstStartCard::changed);
}

FirstStartCard::Kind FirstStartCard::kind() const
{
    if (m_model.onboardingOpen())
        return Kind::permissionGuide;
    if (m_model.whatsNewOpen())
        return Kind::featureTour;
    return Kind::none;
}

QString FirstStartCard::translated(const char* english) const
{
    return Localizer::translate(QString::fromUtf8(english), m_model.settings().language);
}

QString FirstStartCard::symbol() const
{
    switch (kind()) {
    case Kind::permissionGuide: return QStringLiteral("checkmark.shield.fill");
    case Kind::featureTour: return QStringLiteral("sparkles");
    case Kind::none: break;
    }
    return {};
}

QString FirstStartCard::title() const
{
    switch (kind()) {
    case Kind::permissionGuide: return translated("Permission setup");
    case Kind::featureTour: return translated(currentStep(m_model).title);
    case Kind::none: break;
    }
    return {};
}

QString FirstStartCard::detail() const
{
    switch (kind()) {
    case Kind::permissionGuide: return translated("Keyboard cleaning and Lock Screen shortcuts need Accessibility.");
    case Kind::featureTour: return translated(currentStep(m_model).detail);
    case Kind::none: break;
    }
    return {};
}

QString FirstStartCard::progress() const
{
    switch (kind()) {
    case Kind::permissionGuide: return translated("0 of 1 complete");
    case Kind::featureTour:
        return QStringLiteral("%1 / %2").arg(currentPage(m_model) + 1).arg(tourSteps.size());
    case Kind::none: break;
    }
    return {};
}

QString FirstStartCard::wayOut() const
{
    switch (kind()) {
    case Kind::permissionGuide: return translated("Later");
    case Kind::featureTour: return translated("Skip");
    case Kind::none: break;
    }
    return {};
}

double FirstStartCard::topInset() const
{
    return m_model.isAttachedToEdge() ? m_model.notchGeometry().notchHeight + 5 : 12;
}

void FirstStartCard::answer()
{
    switch (kind()) {
    case Kind::permissionGuide:
        m_model.onboarding().deferPermissionGuide();
        break;
    case Kind::featureTour:
        m_model.dismissWhatsNew();
        break;
    case Kind::none:
        break;
    }
}

} // namespace tarvio
