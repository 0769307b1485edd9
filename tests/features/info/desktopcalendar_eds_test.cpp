// Against Evolution Data Server on the test session's bus, with its data in a
// temporary folder: an event written to the local calendar by another client
// reaches the next event without anyone asking for a refresh.
// GLib names members "signals", which Qt defines.
#pragma push_macro("signals")
#undef signals
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <libecal/libecal.h>
#pragma GCC diagnostic pop
#pragma pop_macro("signals")

#include "features/info/desktopcalendar.h"
#include "platform/fake/memorydefaults.h"
#include "platform/linux/edscalendarstore.h"
#include "platform/linux/qtclock.h"
#include "tests/support/wait.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(CalendarEds, ALocalCalendarsChangeRefreshesByItself)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    if (!bus.interface()->activatableServiceNames().value().contains(QStringLiteral("org.gnome.evolution.dataserver.Sources5")))
        GTEST_SKIP() << "Evolution Data Server is not installed";
    if (bus.interface()->isServiceRegistered(QStringLiteral("org.gnome.evolution.dataserver.Sources5")))
        GTEST_SKIP() << "Evolution Data Server already runs on this bus with data outside a temporary folder";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The services started from now on keep their data in the temporary folder.
    QDBusMessage env = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                      QStringLiteral("org.freedesktop.DBus"),
                                                      QStringLiteral("UpdateActivationEnvironment"));
    QMap<QString, QString> vars{{QStringLiteral("HOME"), home.path()},
                                {QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data")},
                                {QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config")},
                                {QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache")}};
    qDBusRegisterMetaType<QMap<QString, QString>>();
    env << QVariant::fromValue(vars);
    ASSERT_EQ(bus.call(env).type(), QDBusMessage::ReplyMessage);

    QtClock clock;
    MemoryDefaults defaults;
    EdsCalendarStore store(clock);
    DesktopCalendar calendar(clock, defaults, store);
    store.loadWhenAsked();
    TARVIO_ASSERT_SOON(store.hasAccess() && !store.calendars().isEmpty(), 20000);
    calendar.refresh();
    EXPECT_FALSE(calendar.needsPermission());
    ASSERT_FALSE(calendar.availableCalendars().isEmpty());

    // Another client writes an event into the local calendar.
    GError* error = nullptr;
    ESourceRegistry* registry = e_source_registry_new_sync(nullptr, &error);
    ASSERT_TRUE(registry) << (error ? error->message : "");
    ESource* local = e_source_registry_ref_builtin_calendar(registry);
    ASSERT_TRUE(local);
    EClient* client = e_cal_client_connect_sync(local, E_CAL_CLIENT_SOURCE_TYPE_EVENTS, 30, nullptr, &error);
    ASSERT_TRUE(client) << (error ? error->message : "");
    const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(3600);
    const QByteArray ics = "BEGIN:VEVENT\r\nUID:tarvio-test-event\r\nSUMMARY:Planning\r\nDTSTART:" +
                           start.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1() + "\r\nDTEND:" +
                           start.addSecs(1800).toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1() +
                           "\r\nLOCATION:https://meet.jit.si/tarvio-test\r\nEND:VEVENT\r\n";
    ICalComponent* event = i_cal_component_new_from_string(ics.constData());
    ASSERT_TRUE(event);
    gchar* uid = nullptr;
    ASSERT_TRUE(e_cal_client_create_object_sync(E_CAL_CLIENT(client), event, E_CAL_OPERATION_FLAG_NONE, &uid, nullptr,
                                                &error))
        << (error ? error->message : "");
    g_free(uid);
    g_object_unref(event);

    TARVIO_ASSERT_SOON(calendar.nextEvent() && calendar.nextEvent()->title == QStringLiteral("Planning"), 20000);
    EXPECT_EQ(calendar.nextEvent()->startDate.toSecsSinceEpoch(), start.toSecsSinceEpoch());
    ASSERT_TRUE(calendar.nextMeeting());
    EXPECT_EQ(calendar.nextMeeting()->joinURL, QUrl(QStringLiteral("https://meet.jit.si/tarvio-test")));

    g_object_unref(client);
    g_object_unref(local);
    g_object_unref(registry);
}

} // namespace
