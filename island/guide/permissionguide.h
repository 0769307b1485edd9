#pragma once

#include "platform/clock.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>

namespace tarvio {

class AppModel;
class Permissions;
class SettingsPanes;

namespace guide {

// The guide's look in each state, apart from the view so tests reach it.
struct Look {
    int completed = 0; // steps done, of one
    QString progressKey; // "0 of 1 complete": the whole text is the translation key
    QString badgeKey;
    QString primaryKey;
    bool showsSkip = false;
    QColor shield;
    QColor badge;
};
Look look(bool granted);

// Height above the header: under the notch when hanging from the edge.
double topSpacer(bool attached, double notchHeight);
// The capsule of the guide's own buttons.
QColor buttonFill(bool primary, bool pressed);

} // namespace guide

// The one-step setup card the island shows while the model's onboarding is
// open: whether Accessibility is granted, kept current while it shows, the
// texts of both states and the actions that end it. Main thread.
class PermissionGuide final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool accessibilityGranted READ accessibilityGranted NOTIFY grantedChanged)
    Q_PROPERTY(int completedCount READ completedCount NOTIFY grantedChanged)
    Q_PROPERTY(bool showsSkip READ showsSkip NOTIFY grantedChanged)
    Q_PROPERTY(QColor shieldColor READ shieldColor NOTIFY grantedChanged)
    Q_PROPERTY(QColor badgeColor READ badgeColor NOTIFY grantedChanged)
    Q_PROPERTY(QColor blue READ blue CONSTANT)
    Q_PROPERTY(bool attached READ attached NOTIFY layoutChanged)
    Q_PROPERTY(double topSpacer READ topSpacer NOTIFY layoutChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString progress READ progress NOTIFY textsChanged)
    Q_PROPERTY(QString laterTitle READ laterTitle NOTIFY textsChanged)
    Q_PROPERTY(QString stepTitle READ stepTitle NOTIFY textsChanged)
    Q_PROPERTY(QString badge READ badge NOTIFY textsChanged)
    Q_PROPERTY(QString detail READ detail NOTIFY textsChanged)
    Q_PROPERTY(QString note READ note NOTIFY textsChanged)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY textsChanged)
    Q_PROPERTY(QString skipTitle READ skipTitle NOTIFY textsChanged)

public:
    static constexpr double pollSeconds = 0.4;

    // Without `permissions` Accessibility reads as not granted; without
    // `panes` "Allow" opens nothing.
    PermissionGuide(AppModel& model, Permissions* permissions, SettingsPanes* panes, Clock& clock,
                    QObject* parent = nullptr);
    ~PermissionGuide() override;

    bool shown() const { return m_shown; }
    bool accessibilityGranted() const { return m_granted; }
    int completedCount() const { return guide::look(m_granted).completed; }
    bool showsSkip() const { return guide::look(m_granted).showsSkip; }
    QColor shieldColor() const { return guide::look(m_granted).shield; }
    QColor badgeColor() const { return guide::look(m_granted).badge; }
    QColor blue() const;
    bool attached() const;
    double topSpacer() const;

    QString title() const;
    QString progress() const;
    QString laterTitle() const;
    QString stepTitle() const;
    QString badge() const;
    QString detail() const;
    QString note() const;
    QString primaryTitle() const;
    QString skipTitle() const;

    Q_INVOKABLE QColor buttonFill(bool primary, bool pressed) const { return guide::buttonFill(primary, pressed); }

    // "Continue" once granted, else "Allow": ask, read again, and open the
    // desktop's Accessibility settings while still not granted.
    Q_INVOKABLE void primary();
    Q_INVOKABLE void skip();
    // Both "Later" buttons.
    Q_INVOKABLE void later();

    // The application became active: the user may come back from the settings.
    void applicationStateChanged(Qt::ApplicationState state);

Q_SIGNALS:
    void shownChanged();
    void grantedChanged();
    void layoutChanged();
    void textsChanged();

private:
    void followModel();
    void poll();
    // Reads the grant; the answer may come later, and `then` sees it first.
    void read(std::function<void(bool)> then = {});
    void setGranted(bool granted);
    QString translated(const QString& english) const;

    AppModel& m_model;
    Permissions* m_permissions;
    SettingsPanes* m_panes;
    Clock& m_clock;
    ClockTask m_poll;
    bool m_shown = false;
    bool m_granted = false;
    bool m_pollReading = false;
};

} // namespace tarvio
