// Renders every component of the interface kit, in its states, to one PNG:
//   tarvio_ui_gallery out.png
#include "platform/linux/qtclock.h"
#include "island/panel/quicksettings.h"
#include "ui/uikit.h"
#include "features/system/qml/volumepanel.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <map>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_SystemPlugin)

namespace {

class DemoVolume final : public tarvio::VolumePanelBackend {
public:
    double outputVolume() const override { return m_volume; }
    bool outputMuted() const override { return m_muted; }
    void toggleMute() override { m_muted = !m_muted; }
    void setVolume(double v) override { m_volume = v; }
    void setTransientInteraction(bool) override {}
    void pointerChanged(bool) override {}
    std::vector<Output> outputs() const override { return {{41, QStringLiteral("Built-in Audio")}, {42, QStringLiteral("USB Headset")}}; }
    std::uint32_t defaultOutput() const override { return m_default; }
    bool setDefaultOutput(std::uint32_t id) override { m_default = id; return true; }
    double systemVolume() const override { return m_volume; }
    bool systemMuted() const override { return m_muted; }
    void setOutputState(double v, bool m) override { m_volume = v; m_muted = m; }
    double m_volume = 0.64;
    bool m_muted = false;
    std::uint32_t m_default = 41;
};

class DemoSettings final : public tarvio::QuickSettingsSource {
public:
    bool flag(const QString& f) const override { auto it = m_flags.find(f); return it != m_flags.end() && it->second; }
    void setFlag(const QString& f, bool on) override { m_flags[f] = on; }
    double textScale() const override { return 1.0; }
    bool interfaceIsEnglish() const override { return true; }
    void openSettings() override {}
    std::map<QString, bool> m_flags{{QStringLiteral("openOnHover"), true}, {QStringLiteral("clipboardEnabled"), true},
                                    {QStringLiteral("hideInFullscreen"), true}};
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: tarvio_ui_gallery out.png\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);

    tarvio::QtClock clock;
    tarvio::UiKit kit(clock);
    tarvio::registerHandwritingFont();
    DemoVolume volume;
    tarvio::VolumePanelModel volumeModel(volume);
    DemoSettings settings;
    tarvio::QuickSettingsModel quickModel(settings);

    QQmlApplicationEngine engine;
    tarvio::installUiKit(engine, kit);
    engine.setInitialProperties({{QStringLiteral("volumePanel"), QVariant::fromValue(&volumeModel)},
                                 {QStringLiteral("quickSettings"), QVariant::fromValue(&quickModel)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/UiGallery/Gallery.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    // Give images and fonts a few frames to settle, then grab.
    clock.after(1.5, [&] {
        const bool ok = window->grabWindow().save(out, "PNG");
        QCoreApplication::exit(ok ? 0 : 1);
    });
    return app.exec();
}
