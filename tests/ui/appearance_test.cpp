#include "ui/appearance.h"

#include "platform/fake/fakeclock.h"
#include "tests/support/tempfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

QString script(const test::TempFolder& folder, const QByteArray& body)
{
    const QString path = folder.write(QStringLiteral("gsettings"), "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

TEST(SystemAppearance, ParsesGsettingsOutput)
{
    EXPECT_EQ(SystemAppearance::parseEnableAnimations("true\n"), true);
    EXPECT_EQ(SystemAppearance::parseEnableAnimations("false"), false);
    EXPECT_EQ(SystemAppearance::parseEnableAnimations("No such schema"), std::nullopt);
}

TEST(SystemAppearance, AnimationsOffMeansReduceMotion)
{
    test::TempFolder folder;
    FakeClock clock;
    SystemAppearance appearance(clock);
    EXPECT_FALSE(appearance.reduceMotion());
    EXPECT_FALSE(appearance.reduceTransparency());
    QSignalSpy done(&appearance, &SystemAppearance::refreshed);
    appearance.refresh(script(folder, "echo false"));
    ASSERT_TRUE(done.wait(5000));
    EXPECT_TRUE(appearance.reduceMotion());
}

TEST(SystemAppearance, FailuresKeepTheDefault)
{
    test::TempFolder folder;
    FakeClock clock;
    SystemAppearance appearance(clock);
    QSignalSpy done(&appearance, &SystemAppearance::refreshed);
    appearance.refresh(script(folder, "echo false; exit 1"));
    ASSERT_TRUE(done.wait(5000));
    appearance.refresh(folder.file(QStringLiteral("missing-program")));
    ASSERT_TRUE(done.wait(5000));
    EXPECT_FALSE(appearance.reduceMotion());
}

TEST(SystemAppearance, DeadlineEndsAHangingQuery)
{
    test::TempFolder folder;
    FakeClock clock;
    SystemAppearance appearance(clock);
    QSignalSpy done(&appearance, &SystemAppearance::refreshed);
    QSignalSpy changed(&appearance, &SystemAppearance::changed);
    appearance.refresh(script(folder, "exec sleep 30"));
    QCoreApplication::processEvents();
    EXPECT_EQ(done.count(), 0);
    clock.advance(SystemAppearance::kDeadlineSeconds);
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(changed.count(), 0);
}

} // namespace
} // namespace tarvio
