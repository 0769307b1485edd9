#include "island/guide/permissionguide.h"

#include "island/state/onboarding.h"
#include "island/root/rootrules.h"
#include "island/state/appmodel.h"
#include "model/localizer.h"
#include "platform/permissions.h"
#include "platform/settingspanes.h"

#include <QGuiApplication>
#include <QPointer>

namespace tarvio {

namespace {

QColor systemColor(const char* name)
{
    const SrgbColor c = islandroot::systemColor(QString::fromLatin1(name));
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(c.opacity));
}

QColor white(double opacity) { return QColor::fromRgbF(1, 1, 1, float(opacity)); }

} // namespace

namespace guide {

Look look(bool granted)
{
    Look l;
    l.completed = granted ? 1 : 0;
    l.progressKey = QString::number(l.completed) + QStringLiteral(" of 1 complete");
    l.badgeKey = granted ? QStringLiteral("Granted") : QStringLiteral("Required");
    l.primaryKey = granted ? QStringLiteral("Continue") : QStringLiteral("Allow");
    l.showsSkip = !granted;
    l.shield = granted ? systemColor("green") : white(0.65);
    l.badge = granted ? systemColor("green") : white(0.54);
    return l;
}

double topSpacer(bool attached, double notchHeight) { return attached ? notchHeight + 5 : 12; }

QColor buttonFill(bool primary, bool pressed)
{
    if (primary) {
        QColor blue = systemColor("blue");
        blue.setAlphaF(pressed ? 0.75f : 1.0f);
        return blue;
    }
    return white(pressed ? 0.2 : 0.1);
}

} // namespace guide

PermissionGuide::PermissionGuide(AppModel& model, Permissions* permissions, SettingsPanes* panes, Clock& clock,
                                 QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_permissions(permissions)
    , m_panes(panes)
    , m_clock(clock)
{
    connect(&m_model, &AppModel::islandFlagsChanged, this, &PermissionGuide::followModel);
    connect(&m_model, &AppModel::islandLayoutChanged, this, &PermissionGuide::layoutChanged);
    connect(&m_model, &AppModel::settingsChanged, this, &PermissionGuide::layoutChanged);
    connect(&m_model, &AppModel::settingsChanged, this, &PermissionGuide::textsChanged);
    connect(this, &PermissionGuide::grantedChanged, this, &PermissionGuide::textsChanged);
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &PermissionGuide::applicationStateChanged);
    // The last answer is what the guide opens with until the fresh one comes.
    followModel();
    if (!m_shown)
        read();
}

PermissionGuide::~PermissionGuide() = default;

void PermissionGuide::followModel()
{
    const bool shown = m_model.onboardingOpen();
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (shown) {
        read();
        m_poll.repeat(m_clock, pollSeconds, [this] { poll(); });
    } else {
        m_poll.cancel();
    }
    Q_EMIT shownChanged();
}

void PermissionGuide::poll()
{
    // One poll question at a time: a slow answer never piles up others.
    if (m_pollReading)
        return;
    m_pollReading = true;
    read([this](bool) { m_pollReading = false; });
}

void PermissionGuide::applicationStateChanged(Qt::ApplicationState state)
{
    if (m_shown && state == Qt::ApplicationActive)
        read();
}

void PermissionGuide::read(std::function<void(bool)> then)
{
    QPointer<PermissionGuide> self(this);
    auto answered = [self, then = std::move(then)](bool trusted) {
        if (!self)
            return;
        if (then)
            then(trusted);
        self->setGranted(trusted);
    };
    if (m_permissions)
        m_permissions->readAccessibilityTrusted(std::move(answered));
    else
        answered(false);
}

void PermissionGuide::setGranted(bool granted)
{
    if (granted == m_granted)
        return;
    m_granted = granted;
    Q_EMIT grantedChanged();
}

void PermissionGuide::primary()
{
    if (m_granted) {
        m_model.onboarding().finishPermissionGuide();
        return;
    }
    if (m_permissions)
        m_permissions->promptAccessibility();
    SettingsPanes* panes = m_panes;
    read([panes](bool trusted) {
        if (!trusted && panes)
            panes->open(SettingsPanes::privacyPane("Accessibility"));
    });
}

void PermissionGuide::skip() { m_model.onboarding().finishPermissionGuide(); }

void PermissionGuide::later() { m_model.onboarding().deferPermissionGuide(); }

QColor PermissionGuide::blue() const { return systemColor("blue"); }

bool PermissionGuide::attached() const { return m_model.isAttachedToEdge(); }

double PermissionGuide::topSpacer() const
{
    return guide::topSpacer(m_model.isAttachedToEdge(), m_model.notchGeometry().notchHeight);
}

QString PermissionGuide::translated(const QString& english) const
{
    return Localizer::translate(english, m_model.settings().language);
}

QString PermissionGuide::title() const { return translated(QStringLiteral("Permission setup")); }
QString PermissionGuide::progress() const { return translated(guide::look(m_granted).progressKey); }
QString PermissionGuide::laterTitle() const { return translated(QStringLiteral("Later")); }
QString PermissionGuide::stepTitle() const { return translated(QStringLiteral("Accessibility")); }
QString PermissionGuide::badge() const { return translated(guide::look(m_granted).badgeKey); }
QString PermissionGuide::detail() const
{
    return translated(QStringLiteral("Keyboard cleaning and Lock Screen shortcuts need Accessibility."));
}
QString PermissionGuide::note() const
{
    return translated(QStringLiteral("You can enable it in System Settings and return to Tarvio."));
}
QString PermissionGuide::primaryTitle() const { return translated(guide::look(m_granted).primaryKey); }
QString PermissionGuide::skipTitle() const { return translated(QStringLiteral("Skip")); }

} // namespace tarvio
