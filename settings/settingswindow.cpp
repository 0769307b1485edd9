#include "settings/settingswindow.h"

#include "model/appmodel.h"
#include "model/localizer.h"
#include "platform/windowserver.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>

namespace tarvio {

SettingsWindow::SettingsWindow(AppModel& model, WindowServer* windowServer, QQmlEngine* sharedEngine,
                               const std::function<void(QQmlEngine&)>& prepareEngine, QScreen* screen)
    : QQuickView(sharedEngine, nullptr)
    , m_windowServer(windowServer)
{
    setObjectName(QString::fromLatin1(identifier));
    setTitle(Localizer::translate(model.settingsPage(), model.settings().language));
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
    }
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
