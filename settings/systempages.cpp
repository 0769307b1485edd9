#include "settings/systempages.h"

#include "island/state/appmodel.h"
#include "model/globalshortcut.h"
#include "model/localizer.h"
#include "platform/biometrics.h"
#include "platform/screencapture.h"

#include <QPointer>
#include <QVariantMap>

namespace tarvio {

SystemPagesModel::SystemPagesModel(AppModel& model, Previews previews, QObject* parent)
    : QObject(parent), m_model(model), m_previews(std::move(previews))
{
    connect(&m_model, &AppModel::settingsChanged, this, &SystemPagesModel::photoOnLockChanged);
    refreshTouchId();
}

QString SystemPagesModel::tr(const QString& english) const
{
    return Localizer::translate(english, m_model.settings().language);
}

void SystemPagesModel::refreshTouchId()
{
    if (!m_previews.biometrics)
        return;
    const QPointer<SystemPagesModel> self(this);
    m_previews.biometrics->readAvailable([self](bool available) {
        if (!self || self->m_touchIdAvailable == available)
            return;
        self->m_touchIdAvailable = available;
        Q_EMIT self->touchIdChanged();
    });
}

void SystemPagesModel::verifyTouchId()
{
    const auto show = [this](const QString& text) {
        m_authenticationStatus = text;
        Q_EMIT touchIdChanged();
    };
    if (!m_previews.biometrics || !m_touchIdAvailable) {
        show(tr(QStringLiteral("Touch ID is not available on this Mac.")));
        return;
    }
    const QPointer<SystemPagesModel> self(this);
    m_previews.biometrics->verify(tr(QStringLiteral("Confirm your identity in Tarvio.")),
                                  [self](const Biometrics::Result& result) {
                                      if (!self)
                                          return;
                                      self->m_authenticationStatus =
                                          result.confirmed       ? self->tr(QStringLiteral("Touch ID confirmed in Tarvio."))
                                          : !result.error.isEmpty() ? result.error
                                                                  : self->tr(QStringLiteral("Authentication was cancelled."));
                                      Q_EMIT self->touchIdChanged();
                                  });
}

QVariantList SystemPagesModel::shortcutRows()
{
    QVariantList rows;
    for (GlobalShortcutAction a : allGlobalShortcutActions())
        rows.append(QVariantMap{{QStringLiteral("action"), rawValue(a)},
                                {QStringLiteral("symbol"), symbolName(a)},
                                {QStringLiteral("color"), a == GlobalShortcutAction::siri ? QStringLiteral("purple")
                                                                                           : QStringLiteral("cyan")}});
    return rows;
}

QVariantList SystemPagesModel::fixedShortcuts()
{
    // The island's own keys while it has the focus (Ctrl where a Mac has ⌘).
    struct Fixed {
        const char* title;
        const char* symbol;
        const char* color;
        const char* keys;
    };
    static const Fixed fixed[] = {
        {"Home tab", "house.fill", "cyan", "Ctrl+1"},
        {"Now playing tab", "music.note", "pink", "Ctrl+2"},
        {"Focus tab", "timer", "orange", "Ctrl+3"},
        {"Clipboard tab", "doc.on.clipboard.fill", "purple", "Ctrl+4"},
        {"Command palette", "command", "purple", "Ctrl+K"},
        {"Settings", "gearshape", "gray", "Ctrl+,"},
        {"Close island", "xmark", "secondary", "Esc"},
    };
    QVariantList rows;
    for (const Fixed& f : fixed)
        rows.append(QVariantMap{{QStringLiteral("title"), QString::fromUtf8(f.title)},
                                {QStringLiteral("symbol"), QString::fromUtf8(f.symbol)},
                                {QStringLiteral("color"), QString::fromUtf8(f.color)},
                                {QStringLiteral("keys"), QString::fromUtf8(f.keys)}});
    return rows;
}

void SystemPagesModel::restoreShortcuts()
{
    m_model.updateSettings([](TarvioSettings& s) { s.globalShortcuts = defaultGlobalShortcuts(); });
}

namespace {
void run(const std::function<void()>& f)
{
    if (f)
        f();
}
} // namespace

void SystemPagesModel::previewVolume() { run(m_previews.volume); }
void SystemPagesModel::previewBrightness() { run(m_previews.brightness); }
void SystemPagesModel::previewSpaceChange() { run(m_previews.spaceChange); }
void SystemPagesModel::previewBattery() { run(m_previews.battery); }
void SystemPagesModel::previewCamera() { run(m_previews.camera); }

void SystemPagesModel::previewGlow()
{
    if (!m_model.screenIsLocked())
        run(m_previews.greenGlow);
}

void SystemPagesModel::previewLockIsland(bool locked)
{
    if (m_previews.lockIsland)
        m_previews.lockIsland(locked);
}

void SystemPagesModel::previewLockSound(bool locked)
{
    if (m_previews.lockSound)
        m_previews.lockSound(locked);
}

void SystemPagesModel::lockScreen() { run(m_previews.lockScreen); }
void SystemPagesModel::openCameraPhotos() { run(m_previews.openCameraPhotos); }
void SystemPagesModel::takeLockPhoto() { run(m_previews.takeLockPhoto); }

bool SystemPagesModel::cameraInUse() const { return m_previews.cameraInUse && m_previews.cameraInUse(); }

bool SystemPagesModel::photoOnLock() const { return m_model.settings().lockScreenPhotos; }

QString SystemPagesModel::photoOnLockDetail() const
{
    return Localizer::translateVerbatim(QString::fromLatin1(photoOnLockText), m_model.settings().language);
}

void SystemPagesModel::setPhotoOnLock(bool on)
{
    if (!on || !m_previews.cameraAccess) {
        m_model.updateSettings([](TarvioSettings& s) { s.lockScreenPhotos = false; });
        Q_EMIT photoOnLockChanged();
        return;
    }
    const QPointer<SystemPagesModel> self(this);
    m_previews.cameraAccess([self](bool granted) {
        if (!self)
            return;
        self->m_model.updateSettings([granted](TarvioSettings& s) { s.lockScreenPhotos = granted; });
        Q_EMIT self->photoOnLockChanged();
    });
}

void SystemPagesModel::openCapture(bool video)
{
    using Mode = ScreenCapture::Mode;
    if (m_previews.openSystemCapture)
        return m_previews.openSystemCapture(video);
    auto failed = [this] {
        IslandBanner banner;
        banner.title = QStringLiteral("Screen capture could not start");
        banner.detail = QStringLiteral("No screenshot tool of this desktop could be started.");
        banner.symbol = QStringLiteral("exclamationmark.triangle.fill");
        banner.isWarning = true;
        m_model.showBanner(banner, false);
    };
    if (!m_previews.capture)
        return failed();
    QPointer<SystemPagesModel> self(this);
    m_previews.capture->openSystemCapture(video ? Mode::video : Mode::screenshot, [self, failed](bool opened) {
        if (self && !opened)
            failed();
    });
}

void SystemPagesModel::openShelf() { m_model.toggleExpanded(IslandTab::shelf); }

} // namespace tarvio
