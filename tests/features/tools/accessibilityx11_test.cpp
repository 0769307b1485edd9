// Text written through the accessibility bus into another Qt program's
// focused line edit, at its caret.
#include "platform/linux/atspiaccessibility.h"
#include "tests/support/testprogram.h"
#include "tests/support/wait.h"

#include <QGuiApplication>
#include <QProcess>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace tarvio;

namespace {

const QStringList TextRoles{QStringLiteral("AXTextField"), QStringLiteral("AXTextArea")};

TEST(AccessibilityX11, WritesIntoTheFocusedLineEdit)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "needs an X server and a session bus (run under scripts/with-test-session)";
    QProcess fixture;
    fixture.start(tarvio::test::testProgram(LINE_EDIT_FIXTURE), {});
    ASSERT_TRUE(fixture.waitForStarted(5000));
    ASSERT_TRUE(fixture.waitForReadyRead(10000));
    ASSERT_EQ(fixture.readLine().trimmed(), QByteArray("ready"));
    QTest::qWait(1500); // the window is mapped, focused and on the bus

    AtspiAccessibility accessibility;
    std::optional<AccessibilityWrite> result;
    std::optional<FocusedElement> seen;
    for (int attempt = 0; attempt < 5 && !(result && result->writeCode == 0); ++attempt) {
        result.reset();
        accessibility.writeAtFocus(
            fixture.processId(), QString::fromUtf8("😀"), [](const FocusedElement&) { return true; },
            [&](AccessibilityWrite w) { result = w; });
        TARVIO_ASSERT_SOON(result.has_value(), 5000);
        if (result->writeCode != 0)
            QTest::qWait(500);
    }
    ASSERT_TRUE(result->element) << "read code " << result->readCode;
    // Qt gives its line edits the text role, which stands for a text area.
    EXPECT_TRUE(TextRoles.contains(result->element->role)) << result->element->role.toStdString();
    EXPECT_EQ(result->writeCode, 0);
    fixture.write("\n");
    ASSERT_TRUE(fixture.waitForReadyRead(5000));
    EXPECT_EQ(QString::fromUtf8(fixture.readLine().trimmed()), QString::fromUtf8("a😀b"));
    fixture.closeWriteChannel();
    if (!fixture.waitForFinished(3000))
        fixture.kill();
}

// With no accessibility bus the library fails to join once, and every
// later call on its missing connection aborted the whole program.
TEST(AccessibilityX11, WithoutABusReadsFindNothingAndWritesCannotComplete)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            qputenv("AT_SPI_BUS_ADDRESS", "unix:path=/nonexistent/tarvio-no-accessibility-bus");
            AtspiAccessibility accessibility;
            std::optional<bool> available;
            size_t windows = 1;
            accessibility.readTree(
                [&](AccessibleTree& tree) {
                    windows = tree.windows(getpid()).size();
                    available = tree.available();
                },
                [] {});
            std::optional<AccessibilityWrite> result;
            accessibility.writeAtFocus(
                getpid(), QStringLiteral("x"), [](const FocusedElement&) { return true; },
                [&](AccessibilityWrite w) { result = w; });
            for (int i = 0; i < 100 && !result; ++i)
                QTest::qWait(50);
            const bool ok = available == false && windows == 0 && result &&
                            result->readCode == AccessibilityWrite::cannotComplete && !result->element;
            std::_Exit(ok ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
