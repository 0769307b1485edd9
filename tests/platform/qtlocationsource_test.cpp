// The position through Qt Positioning: no source is "restricted", a first
// fix grants access, and the settings forget a refusal. The nmea plugin
// replays a fixture, so no GeoClue is needed.
#include "platform/fake/fakesettingspanes.h"
#include "platform/fake/memorydefaults.h"
#include "platform/linux/qtlocationsource.h"
#include "tests/support/loadedlibraries.h"
#include "tests/support/tempfolder.h"

#include <QSignalSpy>
#include "tests/support/wait.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;
using A = LocationSource::Authorization;

namespace {

// One NMEA sentence with its checksum.
QByteArray sentence(const QByteArray& body)
{
    quint8 sum = 0;
    for (char c : body)
        sum ^= quint8(c);
    return "$" + body + "*" + QByteArray::number(sum, 16).rightJustified(2, '0').toUpper() + "\r\n";
}

QByteArray berlinFixture()
{
    QByteArray out;
    for (int s = 0; s < 5; ++s) {
        const QByteArray time = "12000" + QByteArray::number(s) + ".00";
        out += sentence("GPGGA," + time + ",5231.200,N,01324.600,E,1,08,0.9,35.0,M,0.0,M,,");
        out += sentence("GPRMC," + time + ",A,5231.200,N,01324.600,E,0.0,0.0,161226,,,A");
    }
    return out;
}

TEST(QtLocationSource, NoSourceIsRestricted)
{
    MemoryDefaults defaults;
    QtLocationSource source(defaults, nullptr, QStringLiteral("no-such-plugin"));
    EXPECT_EQ(source.authorization(), A::restricted);
    source.requestLocation(); // nothing to ask, no fault
}

TEST(QtLocationSource, AFirstFixGrantsAccessAndIsHandedOn)
{
    test::TempFolder folder;
    const QString fixture = folder.write(QStringLiteral("berlin.nmea"), berlinFixture());
    MemoryDefaults defaults;
    FakeSettingsPanes panes;
    QtLocationSource source(defaults, &panes, QStringLiteral("nmea"), {{QStringLiteral("nmea.source"), fixture}});
    if (source.authorization() == A::restricted)
        GTEST_SKIP() << "Qt Positioning's nmea plugin is not installed";
    EXPECT_EQ(source.authorization(), A::notDetermined);
    EXPECT_FALSE(test::libraryLoaded("libQt6Positioning.so")) << "loaded before a position was asked for";

    int changes = 0;
    std::vector<Coordinate> got;
    source.onAuthorizationChange = [&] { ++changes; };
    source.onLocations = [&](const std::vector<Coordinate>& places) { got = places; };
    source.requestAuthorization();
    TARVIO_ASSERT_SOON(changes == 1, 10000);
    EXPECT_EQ(source.authorization(), A::authorized);
    EXPECT_TRUE(test::libraryLoaded("libQt6Positioning.so"));
    EXPECT_EQ(defaults.stringValue(QString::fromLatin1(QtLocationSource::accessKey)), QStringLiteral("authorized"));

    source.requestLocation();
    EXPECT_TRUE(got.empty()) << "handed on later, not inside the request";
    TARVIO_ASSERT_SOON(got.size() == std::size_t(1), 5000);
    EXPECT_NEAR(got[0].latitude, 52.52, 1e-3);
    EXPECT_NEAR(got[0].longitude, 13.41, 1e-3);

    defaults.setString(QString::fromLatin1(QtLocationSource::accessKey), QStringLiteral("denied"));
    EXPECT_EQ(source.authorization(), A::denied);
    source.openSettings();
    ASSERT_EQ(panes.opened.size(), 1);
    EXPECT_TRUE(panes.opened[0].endsWith(QStringLiteral("Privacy_LocationServices")));
    EXPECT_EQ(source.authorization(), A::notDetermined) << "the refusal is forgotten";
}

} // namespace
