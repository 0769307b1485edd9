#pragma once

#include "ui/surfacerendering.h"
#include "settings/settingswindowsize.h"
#include "model/tarviosettings.h"

#include <QQuickView>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <functional>
#include <optional>

class QScreen;

namespace tarvio {

class AppModel;
class Permissions;
class WindowServer;
class Workspace;

// The settings window's own state and hooks, around the page shown: the
// header, the guide, the Restore section and its confirmations, the status
// line, the permission flags, the title and the layout direction. The page
// is the model's settingsPage, so the two are always in step.
class SettingsShell : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY pageChanged)
    Q_PROPERTY(QString headerDetail READ headerDetail NOTIFY pageChanged)
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY windowTitleChanged)
    Q_PROPERTY(bool showsRestore READ showsRestore NOTIFY pageChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(bool confirmPageDefaults READ confirmPageDefaults WRITE setConfirmPageDefaults NOTIFY confirmationsChanged)
    Q_PROPERTY(bool confirmTimerDefaults READ confirmTimerDefaults WRITE setConfirmTimerDefaults NOTIFY confirmationsChanged)
    // Already translated.
    Q_PROPERTY(QString pageConfirmationTitle READ pageConfirmationTitle NOTIFY windowTitleChanged)
    Q_PROPERTY(bool guideOpen READ guideOpen WRITE setGuideOpen NOTIFY guideChanged)
    Q_PROPERTY(int guidePosition READ guidePosition NOTIFY guideChanged)
    Q_PROPERTY(int guideCount READ guideCount NOTIFY guideChanged)
    Q_PROPERTY(QString guideCounter READ guideCounter NOTIFY guideChanged)
    Q_PROPERTY(bool guideShowsBack READ guideShowsBack NOTIFY guideChanged)
    // "Next" or "Done", in English.
    Q_PROPERTY(QString guideForwardTitle READ guideForwardTitle NOTIFY guideChanged)
    Q_PROPERTY(QStringList sidebarPages READ sidebarPages NOTIFY guideChanged)
    Q_PROPERTY(bool accessibilityGranted READ accessibilityGranted NOTIFY permissionsChanged)
    Q_PROPERTY(bool microphoneGranted READ microphoneGranted NOTIFY permissionsChanged)
    Q_PROPERTY(bool cameraGranted READ cameraGranted NOTIFY permissionsChanged)
    Q_PROPERTY(bool bluetoothAuthorized READ bluetoothAuthorized NOTIFY permissionsChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY windowTitleChanged)
    // The sidebar and page views where they exist in the module.
    Q_PROPERTY(QUrl sidebarSource READ sidebarSource CONSTANT)
    Q_PROPERTY(QUrl contentSource READ contentSource NOTIFY pageChanged)
    // English titles of the folded sections; empty in a new window.
    Q_PROPERTY(QStringList collapsedSections READ collapsedSections NOTIFY collapsedSectionsChanged)
public:
    struct Services {
        Permissions* permissions = nullptr;
        Workspace* workspace = nullptr;
        std::function<void()> refreshCalendar;
        std::function<void()> quit; // the application's quit sequence
    };
    // What the page table, per-page reset and the sidebar know. Each unset
    // member takes a least form: no description, reset of the `extra` keys
    // a page shows, every page of the sidebar order.
    struct Pages {
        std::function<QString(const QString& page)> detail;
        std::function<bool(const QString& page)> hasResetKeys;
        // Restores the page's keys in `record`; an error text on failure.
        std::function<std::optional<QString>(const QString& page, TarvioSettings& record)> restore;
        std::function<QStringList()> sidebarPages;
    };

    // The project's https pages, set at build time.
    static QUrl projectPage(const QString& path = QString());
    static QUrl supportPage();

    SettingsShell(AppModel& model, Services services, Pages pages = {}, QObject* parent = nullptr);

    QString page() const;
    void setPage(const QString& page);
    QString headerTitle() const;
    QString headerDetail() const;
    QString windowTitle() const;
    bool showsRestore() const;
    QString status() const { return m_status; }
    void setStatus(const QString& status);
    bool confirmPageDefaults() const { return m_confirmPage; }
    void setConfirmPageDefaults(bool on);
    bool confirmTimerDefaults() const { return m_confirmTimer; }
    void setConfirmTimerDefaults(bool on);
    QString pageConfirmationTitle() const;
    bool guideOpen() const;
    void setGuideOpen(bool open);
    int guidePosition() const;
    int guideCount() const { return int(guidePages().size()); }
    QString guideCounter() const;
    bool guideShowsBack() const;
    QString guideForwardTitle() const;
    QStringList sidebarPages() const;
    QStringList guidePages() const;
    bool accessibilityGranted() const { return m_accessibility; }
    bool microphoneGranted() const { return m_microphone; }
    bool cameraGranted() const { return m_camera; }
    bool bluetoothAuthorized() const { return m_bluetooth; }
    bool rightToLeft() const;
    QUrl sidebarSource() const;
    QUrl contentSource() const;

    QStringList collapsedSections() const { return m_collapsed; }
    // Folds a section title, or unfolds it when it is folded.
    Q_INVOKABLE void toggleSection(const QString& title);

    // A page picked in the sidebar or a search result: the status clears.
    Q_INVOKABLE void selectPage(const QString& page);
    Q_INVOKABLE void guideBack();
    Q_INVOKABLE void guideForward();
    Q_INVOKABLE void guideSkip();
    // The Restore button asks first; the confirmations run these.
    Q_INVOKABLE void askRestore() { setConfirmPageDefaults(true); }
    Q_INVOKABLE void restorePage();
    Q_INVOKABLE void restoreTimerDefaults();
    Q_INVOKABLE void refreshPermissionStatuses();
    Q_INVOKABLE void openProjectPage(const QString& path = QString());
    Q_INVOKABLE void openSupportPage();
    Q_INVOKABLE void quit();
    // The window came on screen.
    void shown();

Q_SIGNALS:
    void pageChanged();
    void windowTitleChanged();
    void statusChanged();
    void confirmationsChanged();
    void guideChanged();
    void permissionsChanged();
    void collapsedSectionsChanged();

private:
    void restore(const QString& page);
    void followModel();
    QString tr(const QString& english) const;

    AppModel& m_model;
    Services m_services;
    Pages m_pages;
    QString m_status;
    bool m_confirmPage = false;
    bool m_confirmTimer = false;
    bool m_accessibility = false;
    bool m_microphone = false;
    bool m_camera = false;
    bool m_bluetooth = false;
    // What the announcements last said, so each fires on a change only.
    QStringList m_collapsed;
    QString m_shownPage;
    QString m_shownTitle;
    bool m_shownRtl = false;
    bool m_shownGuide = false;
    QStringList m_shownSidebar;
};

// The one settings window: an ordinary decorated, resizable window, created
// once, sized from its screen and centred on it. Closing only hides it, so
// the next showing has the same place, size and page.
class SettingsWindow final : public QQuickView {
    Q_OBJECT
public:
    static constexpr auto identifier = "TarvioSettings";

    // The kit's singletons serve one engine per process, so the window
    // loads its views in `sharedEngine` (the island's) when there is one;
    // only an engine of its own is given `prepareEngine`. Without a screen
    // the fallback size applies. The views reach the model as the AppModel
    // singleton, which must be `model`.
    // The window's title follows `shell`, which must outlive it and be the
    // SettingsShell singleton of the views.
    SettingsWindow(AppModel& model, SettingsShell& shell, WindowServer* windowServer, QQmlEngine* sharedEngine,
                   const std::function<void(QQmlEngine&)>& prepareEngine, QScreen* screen);

    const SettingsWindowSize& sizeRule() const { return m_size; }
    const SurfaceRenderingState& rendering() const { return m_rendering; }

    // Shows it in front and gives it the keyboard; `inTaskbar` decides its
    // taskbar entry while it was hidden.
    void present(bool inTaskbar);
    void orderOut();

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;

private:
    void fitFrame();

    SettingsShell& m_shell;
    WindowServer* m_windowServer;
    SettingsWindowSize m_size;
    SurfaceRenderingState m_rendering;
    bool m_frameFitted = false;
};


} // namespace tarvio
