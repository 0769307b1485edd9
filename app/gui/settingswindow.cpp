#include "app/gui/settingswindow.h"

#include "app/shell/shortcutrecorder.h"
#include "model/appmodel.h"
#include "model/localizer.h"
#include "platform/linux/keyeventcode.h"
#include "platform/linux/xcbatoms.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QtQml/qqml.h>
#include <xcb/xcb.h>

namespace tarvio {

namespace {

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

SettingsWindow::SettingsWindow(AppModel& model, QQmlEngine* sharedEngine,
                               const std::function<void(QQmlEngine&)>& prepareEngine, QScreen* screen)
    : QQuickView(sharedEngine, nullptr)
{
    static const bool registered = [] {
        qmlRegisterType<ShortcutRecorder>("Tarvio.SettingsWindow", 1, 0, "ShortcutRecorderState");
        ShortcutRecorder::setKeyReader(macKeyCodeForKeyEvent);
        return true;
    }();
    Q_UNUSED(registered);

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
    setInitialProperties({{QStringLiteral("appModel"), QVariant::fromValue(static_cast<QObject*>(&model))},
                          {QStringLiteral("shortcutActions"), actions},
                          {QStringLiteral("surfaceRenderingActive"), m_rendering.active()}});
    setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/SettingsWindow/qml/settings/TarvioSettingsView.qml")));
}

void SettingsWindow::setX11Properties(bool inTaskbar)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    const XcbAtoms atoms(c, {"WM_WINDOW_ROLE", "STRING", "_GTK_THEME_VARIANT", "UTF8_STRING", "_NET_WM_STATE",
                             "_NET_WM_STATE_SKIP_TASKBAR"});
    const auto w = static_cast<xcb_window_t>(winId());
    const auto setString = [&](const char* name, const char* type, const QByteArray& value) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atoms[name], atoms[type], 8,
                            static_cast<std::uint32_t>(value.size()), value.constData());
    };
    setString("WM_WINDOW_ROLE", "STRING", QByteArray(identifier));
    // Window managers that follow the toolkit hint draw a dark title bar.
    setString("_GTK_THEME_VARIANT", "UTF8_STRING", QByteArrayLiteral("dark"));
    // Read by the window manager when the window is mapped; Qt keeps states
    // it does not manage itself.
    const xcb_atom_t skip = atoms["_NET_WM_STATE_SKIP_TASKBAR"];
    if (inTaskbar)
        xcb_delete_property(c, w, atoms["_NET_WM_STATE"]);
    else
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atoms["_NET_WM_STATE"], XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(c);
}

void SettingsWindow::present(bool inTaskbar)
{
    if (!isVisible()) {
        setX11Properties(inTaskbar);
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
