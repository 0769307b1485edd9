#include "features/windows/windowsmodule.h"

#include "features/windows/qml/snappalettewindow.h"
#include "features/windows/qml/spacescardmodel.h"
#include "features/windows/qml/windowsnapsettingsmodel.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"
#include "ui/qmlinstance.h"

#include <QGuiApplication>

namespace tarvio {

WindowsModule::WindowsModule(Clock& clock, IslandContext& island, Platform platform)
    : m_spaces(platform.desktops ? std::make_unique<DesktopSpaces>(clock, island, *platform.desktops) : nullptr)
    , m_card(std::make_unique<SpacesCardModel>(clock, island, m_spaces.get()))
    , m_snap(std::make_unique<WindowSnapService>(
          island, WindowSnapService::Platform{platform.windows, platform.screens, platform.permissions, platform.input,
                                              &clock}))
    , m_settings(std::make_unique<WindowSnapSettingsModel>(island, platform.screens, platform.permissions,
                                                           std::move(platform.setSettingsPage), &clock,
                                                           m_spaces.get()))
    , m_screens(platform.screens)
    , m_island(island)
{
}

WindowsModule::~WindowsModule()
{
    m_snap->setPaletteSurface({});
    if (QmlInstance<SpacesCardModel>::get() == m_card.get())
        QmlInstance<SpacesCardModel>::set(nullptr);
    if (QmlInstance<WindowSnapSettingsModel>::get() == m_settings.get())
        QmlInstance<WindowSnapSettingsModel>::set(nullptr);
}

void WindowsModule::publish()
{
    QmlInstance<SpacesCardModel>::set(m_card.get());
    QmlInstance<WindowSnapSettingsModel>::set(m_settings.get());
    if (!m_screens)
        return;
    m_palette = std::make_unique<SnapPaletteWindow>(*m_snap, [this](const QString& english) {
        return Localizer::translate(english, m_island.settings().language);
    });
    m_snap->setPaletteSurface({[this](const PaletteLayout& layout, const ScreenInfo&) {
                                   m_palette->showLayout(layout, m_screens->space());
                               },
                               [this] { m_palette->hide(); }});
}

void WindowsModule::start()
{
    m_watch = m_island.watchSettings([this](const TarvioSettings&) { m_snap->sync(); });
    // Coming to the front is when a grant given meanwhile is read again.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        m_activation = QObject::connect(app, &QGuiApplication::applicationStateChanged, m_snap.get(),
                                        [this](Qt::ApplicationState state) {
                                            if (state == Qt::ApplicationActive)
                                                m_snap->sync();
                                        });
    m_snap->sync();
}

void WindowsModule::displaysChanged()
{
    m_snap->cancelDrag();
    if (m_spaces)
        m_spaces->refresh(true, [](std::optional<ManagedSpacesDisplay>) {});
}

void WindowsModule::screenLockChanged(bool locked)
{
    if (!locked)
        return;
    m_snap->cancelDrag();
    if (m_spaces)
        m_spaces->stop();
}

void WindowsModule::stop()
{
    m_watch.reset();
    QObject::disconnect(m_activation);
    m_snap->stop();
    m_snap->onPresentationChange = nullptr;
    m_snap->setPaletteSurface({});
    if (m_spaces)
        m_spaces->stop();
}

} // namespace tarvio
