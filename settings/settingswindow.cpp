#include "settings/settingswindow.h"

#include "settings/controls/settingsguide.h"
#include "island/state/onboarding.h"
#include "island/state/appmodel.h"
#include "model/extrapreferences.h"
#include "model/localizer.h"
#include "model/settingsfields.h"
#include "platform/permissions.h"
#include "platform/windowserver.h"
#include "platform/workspace.h"
#include "settings/pages/settingspage.h"
#include "settings/pages/settingssidebar.h"
#include "settings/pages/tarvio/featurepageviews.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>

#include <algorithm>

#ifndef TARVIO_PROJECT_URL
#define TARVIO_PROJECT_URL "https://code.orbiquellanta.com/applications/tarvio"
#endif
#ifndef TARVIO_SUPPORT_URL
#define TARVIO_SUPPORT_URL TARVIO_PROJECT_URL
#endif

namespace tarvio {

// ---- SettingsShell -----------------------------------------------------------

namespace {

constexpr auto moduleFolder = "qrc:/qt/qml/Tarvio/Settings/qml/";

QUrl moduleFile(const char* name)
{
    const QUrl url(QString::fromLatin1(moduleFolder) + QString::fromLatin1(name));
    return QFile::exists(QLatin1Char(':') + url.path()) ? url : QUrl();
}

// Per-page reset where no page table is given: the `extra` fields among the
// page's reset fields.
std::optional<QString> restoreExtraKeys(const QString& page, TarvioSettings& record)
{
    static const TarvioSettings defaults;
    if (const SettingsPageDescriptor* descriptor = findSettingsPageDescriptor(page))
        for (const SettingsField* field : descriptor->resetFields)
            if (field->inExtra())
                copySetting(record, defaults, *field);
    return std::nullopt;
}

bool hasExtraResetFields(const QString& page)
{
    const SettingsPageDescriptor* descriptor = findSettingsPageDescriptor(page);
    return descriptor
        && std::ranges::any_of(descriptor->resetFields, [](const SettingsField* f) { return f->inExtra(); });
}

} // namespace

QUrl SettingsShell::projectPage(const QString& path)
{
    return QUrl(QStringLiteral(TARVIO_PROJECT_URL) + path, QUrl::StrictMode);
}

QUrl SettingsShell::supportPage() { return QUrl(QStringLiteral(TARVIO_SUPPORT_URL), QUrl::StrictMode); }

SettingsShell::SettingsShell(AppModel& model, Services services, Pages pages, QObject* parent)
    : QObject(parent), m_model(model), m_services(std::move(services)), m_pages(std::move(pages))
{
    if (!m_pages.hasResetKeys)
        m_pages.hasResetKeys = hasExtraResetFields;
    if (!m_pages.restore)
        m_pages.restore = restoreExtraKeys;
    if (!m_pages.sidebarPages)
        m_pages.sidebarPages = [] { return sidebar::pageOrder(); };
    m_shownPage = page();
    m_shownTitle = windowTitle();
    m_shownGuide = guideOpen();
    m_shownSidebar = sidebarPages();
    m_shownRtl = rightToLeft();
    connect(&model, &AppModel::featuresChanged, this, &SettingsShell::followModel);
    connect(&model, &AppModel::settingsChanged, this, &SettingsShell::followModel);
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                refreshPermissionStatuses();
        });
    }
}

QString SettingsShell::tr(const QString& english) const
{
    return Localizer::translate(english, m_model.settings().language);
}

void SettingsShell::followModel()
{
    const QString p = page();
    const QString title = windowTitle();
    const bool guide = guideOpen();
    const QStringList sidebar = sidebarPages();
    const bool rtl = rightToLeft();
    const bool rtlMoved = rtl != m_shownRtl;
    m_shownRtl = rtl;
    const bool pageMoved = p != m_shownPage;
    const bool titleMoved = title != m_shownTitle;
    const bool guideMoved = pageMoved || guide != m_shownGuide || sidebar != m_shownSidebar;
    m_shownPage = p;
    m_shownTitle = title;
    m_shownGuide = guide;
    m_shownSidebar = sidebar;
    if (pageMoved)
        Q_EMIT pageChanged();
    if (titleMoved || pageMoved || rtlMoved)
        Q_EMIT windowTitleChanged();
    if (guideMoved)
        Q_EMIT guideChanged();
}

QString SettingsShell::page() const { return m_model.settingsPage(); }

void SettingsShell::setPage(const QString& page) { m_model.setSettingsPage(page); }

QString SettingsShell::headerTitle() const
{
    const QString p = page();
    return tr(settingsPageTitle(p));
}

QString SettingsShell::headerDetail() const
{
    const QString detail = m_pages.detail ? m_pages.detail(page()) : QString();
    return detail.isEmpty() ? QString() : tr(detail);
}

QString SettingsShell::windowTitle() const { return tr(page()); }

bool SettingsShell::showsRestore() const { return m_pages.hasResetKeys(page()); }

void SettingsShell::setStatus(const QString& status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void SettingsShell::setConfirmPageDefaults(bool on)
{
    if (m_confirmPage == on)
        return;
    m_confirmPage = on;
    Q_EMIT confirmationsChanged();
}

void SettingsShell::setConfirmTimerDefaults(bool on)
{
    if (m_confirmTimer == on)
        return;
    m_confirmTimer = on;
    Q_EMIT confirmationsChanged();
}

QString SettingsShell::pageConfirmationTitle() const
{
    return tr(QStringLiteral("Restore defaults?")) + QLatin1Char(' ') + tr(page());
}

bool SettingsShell::guideOpen() const { return m_model.onboarding().settingsGuideOpen(); }

void SettingsShell::setGuideOpen(bool open) { m_model.onboarding().setSettingsGuideOpen(open); }

QStringList SettingsShell::sidebarPages() const { return m_pages.sidebarPages(); }

QStringList SettingsShell::guidePages() const { return settingsguide::pages(sidebarPages()); }

int SettingsShell::guidePosition() const { return settingsguide::position(guidePages(), page()); }

QString SettingsShell::guideCounter() const { return settingsguide::counter(guidePosition(), guideCount()); }

bool SettingsShell::guideShowsBack() const { return settingsguide::showsBack(guidePosition()); }

QString SettingsShell::guideForwardTitle() const
{
    return settingsguide::onLastPage(guidePosition(), guideCount()) ? QStringLiteral("Done") : QStringLiteral("Next");
}

bool SettingsShell::rightToLeft() const { return m_model.contentDirection() == Qt::RightToLeft; }

QUrl SettingsShell::sidebarSource() const { return moduleFile("SettingsSidebar.qml"); }

QUrl SettingsShell::contentSource() const
{
    // The pages drawn by a view of their own, by exact identifier.
    static const std::pair<const char*, const char*> views[] = {
        {"Features", "FeaturesPage.qml"},
        {"AI usage", "AIUsageSettings.qml"},
        {"Windows & spaces", "WindowsSpacesPage.qml"},
        {"About", "AboutPage.qml"},
    };
    for (const auto& [id, file] : views)
        if (page() == QLatin1String(id))
            return moduleFile(file);
    if (const char* file = featurePageView(page()))
        return moduleFile(file);
    // The calls area draws its own page content.
    if (page() == QLatin1String("Calls & messages"))
        return QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Calls/CallsSettings.qml"));
    // The custom-engine editor is the tools area's view.
    if (page() == QLatin1String("Quick Search"))
        return QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Tools/QuickSearchSettingsContent.qml"));
    return QUrl();
}

void SettingsShell::toggleSection(const QString& title)
{
    if (!m_collapsed.removeAll(title))
        m_collapsed.append(title);
    Q_EMIT collapsedSectionsChanged();
}

void SettingsShell::selectPage(const QString& page)
{
    setPage(page);
    setStatus(QString());
}

void SettingsShell::guideBack()
{
    if (const auto target = settingsguide::back(guidePages(), page()))
        setPage(*target);
}

void SettingsShell::guideForward()
{
    if (const auto target = settingsguide::next(guidePages(), page()))
        setPage(*target);
    else
        setGuideOpen(false);
}

void SettingsShell::guideSkip() { setGuideOpen(false); }

void SettingsShell::restore(const QString& page)
{
    TarvioSettings copy = m_model.settings();
    if (const auto error = m_pages.restore(page, copy)) {
        setStatus(*error);
        return;
    }
    m_model.updateSettings(copy);
}

void SettingsShell::restorePage()
{
    setConfirmPageDefaults(false);
    restore(page());
}

void SettingsShell::restoreTimerDefaults()
{
    setConfirmTimerDefaults(false);
    restore(QStringLiteral("Timer"));
}

void SettingsShell::refreshPermissionStatuses()
{
    if (Permissions* p = m_services.permissions) {
        QPointer<SettingsShell> self(this);
        const auto apply = [self](bool SettingsShell::*flag) {
            return [self, flag](bool granted) {
                if (!self || self->*flag == granted)
                    return;
                self->*flag = granted;
                Q_EMIT self->permissionsChanged();
            };
        };
        p->readAccessibilityTrusted(apply(&SettingsShell::m_accessibility));
        p->readDeviceAuthorized(Permissions::Device::microphone, apply(&SettingsShell::m_microphone));
        p->readDeviceAuthorized(Permissions::Device::camera, apply(&SettingsShell::m_camera));
        p->readDeviceAuthorized(Permissions::Device::bluetooth, apply(&SettingsShell::m_bluetooth));
    }
    if (m_services.refreshCalendar)
        m_services.refreshCalendar();
}

void SettingsShell::openProjectPage(const QString& path)
{
    const QUrl url = projectPage(path);
    if (m_services.workspace && url.isValid())
        m_services.workspace->open(url);
}

void SettingsShell::openSupportPage()
{
    const QUrl url = supportPage();
    if (m_services.workspace && url.isValid())
        m_services.workspace->open(url);
}

void SettingsShell::quit()
{
    if (m_services.quit)
        m_services.quit();
    else
        QCoreApplication::quit();
}

void SettingsShell::shown()
{
    Q_EMIT windowTitleChanged();
    refreshPermissionStatuses();
}

// ---- SettingsWindow ----------------------------------------------------------

SettingsWindow::SettingsWindow(AppModel& model, SettingsShell& shell, WindowServer* windowServer,
                               QQmlEngine* sharedEngine, const std::function<void(QQmlEngine&)>& prepareEngine,
                               QScreen* screen)
    : QQuickView(sharedEngine, nullptr)
    , m_shell(shell)
    , m_windowServer(windowServer)
{
    setObjectName(QString::fromLatin1(identifier));
    // The title follows the page and the language (_NET_WM_NAME on X11).
    setTitle(shell.windowTitle());
    connect(&shell, &SettingsShell::windowTitleChanged, this, [this] { setTitle(m_shell.windowTitle()); });
    setColor(QColor(30, 30, 30));
    setResizeMode(QQuickView::SizeRootObjectToView);
    if (screen)
        setScreen(screen);

    std::optional<ScreenRect> visible;
    if (screen) {
        const QRect r = screen->availableGeometry();
        visible = ScreenRect{double(r.x()), double(r.y()), double(r.width()), double(r.height())};
    }
    m_size = settingsWindowSize(visible);
    const QSize outer(qRound(m_size.width), qRound(m_size.height));
    resize(outer);
    setMinimumSize(QSize(qRound(m_size.minimumWidth), qRound(m_size.minimumHeight)));
    if (screen) {
        const QPoint centre = screen->availableGeometry().center();
        setFramePosition(QPoint(centre.x() - outer.width() / 2, centre.y() - outer.height() / 2));
    }

    if (!sharedEngine && prepareEngine)
        prepareEngine(*engine());
    engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // A property of the root, not of the engine's context: the engine may
    // be shared with the island.
    m_rendering.follow(this);
    connect(&m_rendering, &SurfaceRenderingState::activeChanged, this, [this](bool active) {
        if (QQuickItem* root = rootObject())
            root->setProperty("surfaceRenderingActive", active);
    });

    QStringList actions;
    for (GlobalShortcutAction a : allGlobalShortcutActions())
        actions << rawValue(a);
    setInitialProperties({{QStringLiteral("shortcutActions"), actions},
                          {QStringLiteral("surfaceRenderingActive"), m_rendering.active()}});
    setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Settings/qml/TarvioSettingsView.qml")));
}

void SettingsWindow::present(bool inTaskbar)
{
    if (!isVisible()) {
        // Window managers that follow the toolkit hint draw a dark title bar.
        if (m_windowServer)
            m_windowServer->setDecoratedLook(winId(), {QByteArray(identifier), true, inTaskbar});
        show();
        m_shell.shown();
    }
    // A minimised window stays "visible" to Qt, and raising it does not
    // bring it back; without a taskbar entry nothing else would.
    if (windowStates() & Qt::WindowMinimized)
        setWindowStates(windowStates() & ~Qt::WindowMinimized);
    raise();
    requestActivate();
}

void SettingsWindow::orderOut()
{
    if (isVisible())
        hide();
}

bool SettingsWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Close) {
        // The window lives for the whole process: closing only hides it.
        event->ignore();
        hide();
        return true;
    }
    return QQuickView::event(event);
}

void SettingsWindow::exposeEvent(QExposeEvent* event)
{
    QQuickView::exposeEvent(event);
    if (isExposed())
        fitFrame();
}

void SettingsWindow::fitFrame()
{
    // The size rule measures the window with its title bar; the frame is
    // known only once the window manager has decorated the window.
    if (m_frameFitted)
        return;
    m_frameFitted = true;
    const QMargins m = frameMargins();
    if (m.isNull())
        return;
    const int dw = m.left() + m.right();
    const int dh = m.top() + m.bottom();
    setMinimumSize(QSize(qRound(m_size.minimumWidth) - dw, qRound(m_size.minimumHeight) - dh));
    resize(qRound(m_size.width) - dw, qRound(m_size.height) - dh);
}

} // namespace tarvio
