#include "features/calls/qml/meetingalertwindow.h"

#include "features/calls/meetingalertview.h"
#include "model/tarviosettings.h"
#include "platform/screens.h"
#include "ui/qmlinstance.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

namespace tarvio {

namespace {

QVariantMap lineMap(const std::optional<MeetingAlertView::Line>& line)
{
    if (!line)
        return {};
    return {{QStringLiteral("symbol"), line->symbol}, {QStringLiteral("text"), line->text},
            {QStringLiteral("verbatim"), line->verbatim}};
}

} // namespace

QuickMeetingAlertPanel::QuickMeetingAlertPanel(Clock& clock, Host host) : m_clock(clock), m_host(std::move(host))
{
    QmlInstance<QuickMeetingAlertPanel>::set(this);
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, &QuickMeetingAlertPanel::ticked);
}

QuickMeetingAlertPanel::~QuickMeetingAlertPanel()
{
    m_window.reset();
    if (QmlInstance<QuickMeetingAlertPanel>::get() == this)
        QmlInstance<QuickMeetingAlertPanel>::set(nullptr);
}

void QuickMeetingAlertPanel::show(const MeetingAlertEvent& event, bool preview, std::function<void()> onJoin,
                                  std::function<void()> onDismiss, std::function<void()> onSnooze)
{
    dismiss(false);
    const quint32 displayID = m_host.settings ? m_host.settings().displayID : 0;
    const std::vector<ScreenInfo> screens = m_host.screens ? m_host.screens->screens() : std::vector<ScreenInfo>{};
    QScreen* target = nullptr;
    if (const auto i = MeetingAlertView::screen(screens, displayID))
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == screens[*i].name)
                target = s;
    if (!target)
        target = QGuiApplication::primaryScreen();
    if (!target)
        return; // no screen: nothing shown, no action ever runs

    m_previous = m_host.activeWindow ? m_host.activeWindow() : 0;
    m_event = event;
    m_preview = preview;
    m_onJoin = std::move(onJoin);
    m_onDismiss = std::move(onDismiss);
    m_onSnooze = std::move(onSnooze);
    Q_EMIT changed();
    Q_EMIT ticked();

    m_window = std::make_unique<QQuickView>();
    if (m_prepare)
        m_prepare(*m_window->engine());
    else
        m_window->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_window->setTitle(QStringLiteral("Tarvio meeting alert"));
    m_window->setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_window->setColor(QColor::fromRgbF(0.06, 0.06, 0.06, 1));
    m_window->setScreen(target);
    m_window->setGeometry(target->geometry());
    m_window->setResizeMode(QQuickView::SizeRootObjectToView);
    m_window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Calls/MeetingAlertView.qml")));
    if (m_host.decorate)
        m_host.decorate(*m_window);
    m_window->showFullScreen();
    m_window->requestActivate();
    // Return and Escape go to the alert as soon as its window has the keyboard.
    if (QQuickItem* root = m_window->rootObject())
        root->forceActiveFocus();
    m_tick.start();
}

void QuickMeetingAlertPanel::dismiss(bool restoreFocus)
{
    if (m_window) {
        m_tick.stop();
        m_window->hide();
        // Released after this event, as a control of the window may be
        // what closes it.
        m_window.release()->deleteLater();
    }
    if (restoreFocus && m_previous && m_host.activate)
        m_host.activate(m_previous);
    m_previous = 0;
}

void QuickMeetingAlertPanel::run(const std::function<void()>& action)
{
    if (!m_window)
        return;
    const std::function<void()> copy = action; // dismissal forgets nothing the action needs
    dismiss(true);
    if (copy)
        copy();
}

QString QuickMeetingAlertPanel::countdownKey() const
{
    return MeetingAlertView::countdown(m_event.start, m_clock.now()).key;
}

QString QuickMeetingAlertPanel::countdownClock() const
{
    return MeetingAlertView::countdown(m_event.start, m_clock.now()).clock;
}

QVariantMap QuickMeetingAlertPanel::timeLine() const
{
    if (!m_host.settings || !m_event.start.isValid())
        return {};
    return lineMap(MeetingAlertView::timeLine(m_event, m_host.settings()));
}

QVariantMap QuickMeetingAlertPanel::placeLine() const { return lineMap(MeetingAlertView::placeLine(m_event)); }

QVariantMap QuickMeetingAlertPanel::callLine() const { return lineMap(MeetingAlertView::callLine(m_event, m_preview)); }

} // namespace tarvio
