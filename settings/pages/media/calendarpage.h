#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

namespace tarvio {

class HomeCalendar;

// The Calendar page over the desktop's calendar: the source switch, access,
// the calendars to switch off and the next event. The calendar answers
// later, so the page reads it again while shown (poll). Main thread.
class CalendarPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool systemSourceEnabled READ systemSourceEnabled WRITE setSystemSourceEnabled NOTIFY changed)
    Q_PROPERTY(bool needsPermission READ needsPermission NOTIFY changed)
    // [{id, title, account, enabled}] in the calendar's order; titles and
    // accounts come from data.
    Q_PROPERTY(QVariantList calendars READ calendars NOTIFY changed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(QString nextTitle READ nextTitle NOTIFY changed)
    Q_PROPERTY(QString nextDate READ nextDate NOTIFY changed)
public:
    struct Host {
        HomeCalendar* calendar = nullptr; // may be null: access is missing
        // The desktop's calendar application; its result is not awaited.
        std::function<void()> openCalendar;
        // The full-screen meeting alert with its sample meeting.
        std::function<void()> previewAlert;
        std::function<QLocale()> locale;
    };

    explicit CalendarPage(Host host, QObject* parent = nullptr);

    bool systemSourceEnabled() const;
    void setSystemSourceEnabled(bool on);
    bool needsPermission() const;
    QVariantList calendars() const;
    bool hasNext() const;
    QString nextTitle() const;
    // Short date and time in the locale; empty without a next event.
    QString nextDate() const;

    // The page came on screen: the calendar reads its sources again.
    Q_INVOKABLE void shown();
    // Tells the view when the calendar's latest answer differs from the last.
    Q_INVOKABLE void poll();
    Q_INVOKABLE void requestAccess();
    Q_INVOKABLE void setCalendar(const QString& id, bool enabled);
    Q_INVOKABLE void openCalendar();
    Q_INVOKABLE void previewAlert();

Q_SIGNALS:
    void changed();

private:
    QVariantList snapshot() const;

    Host m_host;
    QVariantList m_last;
};

} // namespace tarvio
