#include "island/whatsnew/releasenotes.h"

#include "island/state/onboarding.h"
#include "island/state/appmodel.h"
#include "model/localizer.h"
#include "platform/storedform.h"

namespace tarvio {

ReleaseNotes::ReleaseNotes(AppModel& model, std::function<QString()> version, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_version(std::move(version))
    , m_wasOpen(open())
{
    connect(&m_model, &AppModel::featuresChanged, this, &ReleaseNotes::modelChanged);
    connect(&m_model, &AppModel::settingsChanged, this, &ReleaseNotes::modelChanged);
    updateTimeline();
}

bool ReleaseNotes::open() const { return m_model.onboarding().releaseNotesOpen(); }

void ReleaseNotes::modelChanged()
{
    const bool nowOpen = open();
    if (nowOpen && !m_wasOpen)
        m_page = 0;
    m_wasOpen = nowOpen;
    updateTimeline();
    Q_EMIT changed();
}

QString ReleaseNotes::translated(const char* english) const
{
    return Localizer::translate(QString::fromUtf8(english), m_model.settings().language);
}

QString ReleaseNotes::symbol() const { return QString::fromLatin1(releasenotes::update(m_page).symbol); }
QString ReleaseNotes::title() const { return translated(releasenotes::headerTitle(m_page)); }
QString ReleaseNotes::detail() const { return translated(releasenotes::update(m_page).detail); }
QString ReleaseNotes::versionLine() const { return releasenotes::versionLine(m_version ? m_version() : QString()); }
QString ReleaseNotes::counter() const { return releasenotes::counter(m_page); }

QVariantList ReleaseNotes::actions() const
{
    QVariantList row;
    for (releasenotes::Action a : releasenotes::actionRow(m_page))
        row.append(QVariantMap{{QStringLiteral("id"), releasenotes::actionId(a)},
                               {QStringLiteral("title"), translated(releasenotes::actionTitle(a))}});
    return row;
}

QStringList ReleaseNotes::actionIds() const
{
    QStringList ids;
    for (releasenotes::Action a : releasenotes::actionRow(m_page))
        ids.append(releasenotes::actionId(a));
    return ids;
}

QString ReleaseNotes::forwardTitle() const { return translated(releasenotes::forwardTitle(m_page)); }
QString ReleaseNotes::skipTitle() const { return translated("Skip"); }
QString ReleaseNotes::backLabel() const { return translated("Back"); }
bool ReleaseNotes::showsCompanion() const { return m_page == 1; }
QString ReleaseNotes::character() const { return m_model.settings().pomodoroCharacter; }
QString ReleaseNotes::customImagePath() const { return m_model.settings().pomodoroCustomImagePath; }
bool ReleaseNotes::reduceMotion() const { return m_model.settings().reduceMotion; }

void ReleaseNotes::setPage(int page)
{
    const int clamped = releasenotes::clampedPage(page);
    if (clamped == m_page)
        return;
    m_page = clamped;
    updateTimeline();
    Q_EMIT changed();
}

void ReleaseNotes::back() { setPage(m_page - 1); }

void ReleaseNotes::forward()
{
    if (m_page == releasenotes::lastPage)
        close();
    else
        setPage(m_page + 1);
}

void ReleaseNotes::leave()
{
    m_model.onboarding().setReleaseNotesOpen(false);
    m_model.setTransientInteraction(false);
    m_model.layoutChanged();
}

void ReleaseNotes::close() { leave(); }

void ReleaseNotes::act(const QString& id)
{
    const std::optional<releasenotes::Action> action = releasenotes::actionFromId(id);
    if (!action || !releasenotes::actionRow(m_page).contains(*action))
        return;
    const releasenotes::Update& u = releasenotes::update(m_page);
    switch (*action) {
    case releasenotes::Action::tryIt:
        leave();
        m_model.setActiveTab(*u.tab);
        m_model.setExpanded(true);
        m_model.layoutChanged();
        break;
    case releasenotes::Action::openSettings:
        leave();
        m_model.setSettingsPage(QString::fromLatin1(u.settings));
        if (m_model.onOpenSettings)
            m_model.onOpenSettings();
        break;
    case releasenotes::Action::takeTour:
        m_model.replayFeatureTour();
        break;
    case releasenotes::Action::settingsGuide:
        m_model.onboarding().startSettingsGuide();
        break;
    }
}

void ReleaseNotes::updateTimeline()
{
    const bool moving = open() && showsCompanion() && !reduceMotion();
    if (moving == m_timeline.isActive())
        return;
    if (!moving) {
        m_timeline.cancel();
        return;
    }
    tick();
    m_timeline.repeat(m_model.clock(), companionFrameSeconds, [this] { tick(); });
}

void ReleaseNotes::tick()
{
    m_companionTime = storedform::secondsSince2001(m_model.clock().now());
    Q_EMIT companionTimeChanged();
}

} // namespace tarvio
