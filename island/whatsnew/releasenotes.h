#pragma once

#include "island/whatsnew/releasenotespages.h"
#include "platform/clock.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

namespace tarvio {

class AppModel;

// The release notes card as its view sees it: the page shown, its
// translated texts, the buttons and what they do on the model. The page
// starts at the first one each time the notes open. Main thread.
class ReleaseNotes : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool open READ open NOTIFY changed)
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    // Shown under the title on the first page only.
    Q_PROPERTY(QString versionLine READ versionLine NOTIFY changed)
    Q_PROPERTY(QString counter READ counter NOTIFY changed)
    // [{id, title}] in row order.
    Q_PROPERTY(QVariantList actions READ actions NOTIFY changed)
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY changed)
    Q_PROPERTY(QString forwardTitle READ forwardTitle NOTIFY changed)
    Q_PROPERTY(QString skipTitle READ skipTitle NOTIFY changed)
    Q_PROPERTY(QString backLabel READ backLabel NOTIFY changed)
    // The companion preview of the second page.
    Q_PROPERTY(bool showsCompanion READ showsCompanion NOTIFY changed)
    Q_PROPERTY(QString character READ character NOTIFY changed)
    Q_PROPERTY(QString customImagePath READ customImagePath NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed)
    // Seconds since 2001-01-01 UTC; moves only while the preview shows and
    // motion is allowed.
    Q_PROPERTY(double companionTime READ companionTime NOTIFY companionTimeChanged)

public:
    // The companion is redrawn at most this often.
    static constexpr double companionFrameSeconds = 1.0 / 15;

    // `version` answers the program's version (empty when unset).
    ReleaseNotes(AppModel& model, std::function<QString()> version, QObject* parent = nullptr);

    bool open() const;
    int page() const { return m_page; }
    int pageCount() const { return releasenotes::pageCount; }
    QString symbol() const;
    QString title() const;
    QString detail() const;
    QString versionLine() const;
    QString counter() const;
    QVariantList actions() const;
    QStringList actionIds() const;
    bool showsBack() const { return releasenotes::showsBack(m_page); }
    QString forwardTitle() const;
    QString skipTitle() const;
    QString backLabel() const;
    bool showsCompanion() const;
    QString character() const;
    QString customImagePath() const;
    bool reduceMotion() const;
    double companionTime() const { return m_companionTime; }

    Q_INVOKABLE void back();
    // "Next", or "Done" on the last page.
    Q_INVOKABLE void forward();
    // "Skip" and "Done": the card goes, the panel stays as it is.
    Q_INVOKABLE void close();
    // A button of the action row by its id.
    Q_INVOKABLE void act(const QString& id);

Q_SIGNALS:
    void changed();
    void companionTimeChanged();

private:
    void modelChanged();
    void setPage(int page);
    void updateTimeline();
    void tick();
    // The first half of every way out that leaves the card for elsewhere.
    void leave();
    QString translated(const char* english) const;

    AppModel& m_model;
    std::function<QString()> m_version;
    int m_page = 0;
    bool m_wasOpen = false;
    ClockTask m_timeline;
    double m_companionTime = 0;
};

} // namespace tarvio
