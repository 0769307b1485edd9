// The paste tier end to end: the accessibility write is refused, so the
// text goes to the real X clipboard, real XTest keys paste it into a Qt
// fixture window, and the formats another client owned come back byte for
// byte.
#include "features/tools/textinsertion.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeaccessibility.h"
#include "platform/fake/fakeactiveapplication.h"
#include "platform/linux/linuxpasteboard.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/xtestsyntheticinput.h"
#include "tests/support/testprogram.h"
#include "tests/support/wait.h"

#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>

using namespace tarvio;

namespace {

struct Child {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    ~Child()
    {
        process->closeWriteChannel();
        if (!process->waitForFinished(2000))
            process->kill();
        process->waitForFinished(2000);
    }
    bool start(const QString& program, const QStringList& args)
    {
        process->start(program, args);
        return process->waitForStarted(5000) && process->waitForReadyRead(10000)
            && process->readLine().trimmed() == QByteArray("ready");
    }
    // The fixture's line edit as it is now.
    QString text()
    {
        process->write("\n");
        if (!process->waitForReadyRead(5000))
            return QStringLiteral("(no answer)");
        return QString::fromUtf8(process->readLine().trimmed());
    }
};

std::optional<PasteboardFormats> readAll(LinuxPasteboard& pasteboard)
{
    std::optional<Pasteboard::FormatsRead> out;
    pasteboard.readFormats(TextInsertionService::maxSnapshotBytes, [&](Pasteboard::FormatsRead r) { out = std::move(r); });
    if (!QTest::qWaitFor([&] { return out.has_value(); }, 5000) || !out->formats)
        return std::nullopt;
    return out->formats;
}

} // namespace

TEST(PasteX11, ARefusedFieldGetsThePasteAndTheClipboardComesBack)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server (run under scripts/with-test-session)";
    QtClock clock;
    LinuxPasteboard pasteboard{clock};
    XTestSyntheticInput input;
    ASSERT_TRUE(input.canPaste()) << "no XTEST extension";

    for (const QStringList& formats : {QStringList{QStringLiteral("png")}, QStringList{QStringLiteral("text"), QStringLiteral("naïve ☕")}}) {
        Child owner;
        ASSERT_TRUE(owner.start(tarvio::test::testProgram(CLIPBOARD_OWNER), formats));
        const auto before = readAll(pasteboard);
        ASSERT_TRUE(before && !before->formats.isEmpty()) << formats.join(' ').toStdString();

        Child fixture;
        ASSERT_TRUE(fixture.start(tarvio::test::testProgram(LINE_EDIT_FIXTURE), {}));
        // The window manager gives the new window the keyboard focus.
        QTest::qWait(800);
        ASSERT_EQ(fixture.text(), QStringLiteral("ab"));

        FakeIslandContext island;
        FakeActiveApplication apps;
        const ApplicationInfo target{QStringLiteral("lineeditfixture"), QStringLiteral("Fixture"),
                                     qint64(fixture.process->processId()), 0, true};
        apps.setCurrent(target);
        FakeAccessibility accessibility; // a text field that refuses the write
        accessibility.apps[target.pid] = {.element = FocusedElement{QStringLiteral("AXTextField"), QString()},
                                          .writable = false};
        std::int64_t adopted = -1;
        TextInsertionService service{clock, island,
                                     {.applications = &apps,
                                      .accessibility = &accessibility,
                                      .input = &input,
                                      .pasteboard = &pasteboard,
                                      .copyText = [&](const QString& t) { pasteboard.writeText(t); },
                                      .adoptChangeCount = [&](std::int64_t n) { adopted = n; },
                                      .ownPid = qint64(QCoreApplication::applicationPid())}};
        service.start();
        service.insert(QStringLiteral("🎉"));
        ASSERT_TRUE(service.inserting());
        TARVIO_ASSERT_SOON(!service.inserting(), 5000);
        TARVIO_ASSERT_SOON(fixture.text() == QStringLiteral("a🎉b"), 5000);
        EXPECT_TRUE(island.banners.isEmpty());
        EXPECT_EQ(adopted, pasteboard.changeCount());

        const auto after = readAll(pasteboard);
        ASSERT_TRUE(after);
        for (const auto& [mime, bytes] : before->formats) {
            const auto it = std::find_if(after->formats.begin(), after->formats.end(),
                                         [&, mime = mime](const auto& f) { return f.first == mime; });
            ASSERT_NE(it, after->formats.end()) << mime.toStdString();
            EXPECT_EQ(it->second, bytes) << mime.toStdString();
        }
    }
}
