// The About page's actions on fakes and a temporary folder: the diagnostics
// report, the version line, and the backup's dialogs and status line.
#include "settings/settingsdata.h"

#include "island/state/appmodel.h"
#include "model/globalshortcut.h"
#include "model/localizer.h"
#include "platform/fake/fakebiometrics.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakesettingspanes.h"
#include "platform/fake/fakefilechooser.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakeworkspace.h"
#include "platform/fake/memorydefaults.h"
#include "settings/diagnosticsreport.h"
#include "settings/permissionspage.h"
#include "settings/systempages.h"
#include "settings/settingswindow.h"
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QSysInfo>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

const QDateTime kNow(QDate(2026, 12, 14), QTime(1, 26, 37), QTimeZone::utc());

SystemInfo system(QString version, QString build)
{
    return {std::move(version), std::move(build), "Debian GNU/Linux 13 (trixie), kernel linux 6.12.1", "x86_64"};
}

TEST(DiagnosticsReport, ElevenLinesOfFixedLabels)
{
    DiagnosticsFacts facts;
    facts.now = kNow.toTimeZone(QTimeZone(3600 * 9)); // written in UTC whatever the zone
    facts.system = system("0.1.0", "");
    facts.accessibility = true;
    facts.calendarNeedsPermission = true;
    const QByteArray report = diagnostics::report(facts);
    EXPECT_EQ(report, "Tarvio diagnostics\n"
                      "Date: 2026-12-14T01:26:37Z\n"
                      "Version: 0.1.0 (Unknown)\n"
                      "macOS: Debian GNU/Linux 13 (trixie), kernel linux 6.12.1\n"
                      "Architecture: x86_64\n"
                      "Accessibility: granted\n"
                      "Camera: not granted\n"
                      "Microphone: not granted\n"
                      "Bluetooth: not granted\n"
                      "Calendar: not granted\n"
                      "Location: not granted");

    facts = {};
    facts.now = kNow;
    facts.camera = facts.microphone = facts.bluetooth = facts.location = true;
    facts.calendarNeedsPermission = false;
    const QList<QByteArray> lines = diagnostics::report(facts).split('\n');
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[2], "Version: Unknown (Unknown)");
    EXPECT_EQ(lines[5], "Accessibility: not granted");
    for (int i = 6; i < 11; ++i)
        EXPECT_TRUE(lines[i].endsWith(": granted")) << lines[i].toStdString();
}

TEST(DiagnosticsReport, VersionText)
{
    const auto english = [](const QString& e) { return e; };
    const auto shouting = [](const QString& e) { return e.toUpper(); };
    struct Case {
        SystemInfo info;
        std::function<QString(const QString&)> tr;
        const char* expected;
    };
    const Case cases[] = {
        {system("2.4", "118"), english, "Version 2.4 (Build 118) \u00B7 Developer preview"},
        {system("2.4", ""), english, "Version 2.4 \u00B7 Developer preview"},
        {system("", "7"), english, "Version Unknown (Build 7) \u00B7 Developer preview"},
        // Words translated, numbers as they are.
        {system("2.4", "118"), shouting, "VERSION 2.4 (BUILD 118) \u00B7 DEVELOPER PREVIEW"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(diagnostics::versionText(c.info, c.tr), QString::fromUtf8(c.expected));
}

class SettingsDataTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths()};
    FakePermissions permissions;
    FakeWorkspace workspace;
    FakeFileChooser chooser;
    SettingsShell shell{model, {&permissions, &workspace, {}, [] {}}};
    int closes = 0;
    bool calendarNeedsPermission = true;
    bool location = false;

    SettingsDataActions::Services services()
    {
        SettingsDataActions::Services s;
        s.chooser = &chooser;
        s.permissions = &permissions;
        s.workspace = &workspace;
        s.system = system("0.1.0", "42");
        s.now = [] { return kNow; };
        s.exporter.settings = [this] { return model.settings(); };
        s.exporter.content = [this] { return model.content(); };
        s.importer.restoreContent = [this](const TarvioSettings& settings, QList<Clip> clips, QList<ShelfItem> shelf,
                                           QList<QuickNote> notes) {
            model.restoreBackup(settings, {clips, shelf, notes});
        };
        s.calendarNeedsPermission = [this] { return calendarNeedsPermission; };
        s.locationGranted = [this] { return location; };
        s.closeWindow = [this] { ++closes; };
        s.site = QUrl("https://tarvio.example.org/");
        s.supportMail = "help@example.org";
        return s;
    }
};

TEST_F(SettingsDataTest, DiagnosticsAreSavedWhereTheUserChose)
{
    SettingsDataActions actions(model, shell, services());
    shell.setStatus("earlier");
    actions.exportDiagnostics(); // cancelled
    EXPECT_EQ(chooser.proposedNames, QStringList{"Tarvio Diagnostics.txt"});
    EXPECT_EQ(shell.status(), "earlier");

    permissions.trusted = true;
    location = true; // while in use counts
    chooser.saveAnswer = folder.file("report.txt");
    folder.write("report.txt", "an older, longer report that is replaced whole\n\n\n");
    actions.exportDiagnostics();
    EXPECT_EQ(shell.status(), "Diagnostics exported.");
    const QByteArray report = folder.read("report.txt");
    EXPECT_TRUE(report.startsWith("Tarvio diagnostics\nDate: 2026-12-14T01:26:37Z\nVersion: 0.1.0 (42)\n"));
    EXPECT_TRUE(report.contains("\nAccessibility: granted\nCamera: not granted\n"));
    EXPECT_TRUE(report.endsWith("\nCalendar: not granted\nLocation: granted"));

    // A folder that cannot take the file: the system's words.
    chooser.saveAnswer = folder.file("no/such/folder/report.txt");
    actions.exportDiagnostics();
    EXPECT_NE(shell.status(), "Diagnostics exported.");
    EXPECT_FALSE(shell.status().isEmpty());
}

TEST_F(SettingsDataTest, TheReportWaitsForEveryGrant)
{
    permissions.answerLater = true;
    SettingsDataActions actions(model, shell, services());
    chooser.saveAnswer = folder.file("report.txt");
    actions.exportDiagnostics();
    EXPECT_FALSE(QFile::exists(folder.file("report.txt")));
    permissions.camera = true;
    permissions.answer();
    EXPECT_TRUE(folder.read("report.txt").contains("\nCamera: granted\n"));
}

TEST_F(SettingsDataTest, BackupExportAndImportReportOnTheStatusLine)
{
    SettingsDataActions actions(model, shell, services());
    shell.setStatus("earlier");
    actions.exportBackup(); // cancelled
    EXPECT_EQ(shell.status(), "earlier");
    EXPECT_EQ(chooser.proposedNames, QStringList{"Tarvio Backup 2026-12-14.json"});

    chooser.saveAnswer = folder.file("backup.json");
    actions.exportBackup();
    EXPECT_EQ(shell.status(), "Backup exported.");
    EXPECT_EQ(test::modeOf(folder.file("backup.json")), 0600);

    model.updateSettings([](TarvioSettings& s) { s.bannerDuration = 7; });
    chooser.answer = folder.file("backup.json");
    actions.importBackup();
    EXPECT_EQ(shell.status(), "Backup imported.");
    EXPECT_NE(model.settings().bannerDuration, 7);

    chooser.answer = folder.write("other.json", R"({"formatVersion": 2, "createdAt": 1, "settings": {}, "clips": [],
        "shelf": [], "notes": []})");
    model.updateSettings([](TarvioSettings& s) { s.bannerDuration = 7; });
    actions.importBackup();
    EXPECT_EQ(shell.status(), "This backup version is not supported.");
    EXPECT_EQ(model.settings().bannerDuration, 7);

    // The success reads in the language the imported settings chose.
    model.updateSettings([](TarvioSettings& s) { s.language = "de"; });
    chooser.saveAnswer = folder.file("german.json");
    actions.exportBackup();
    EXPECT_EQ(shell.status(), "Backup exportiert.");
    model.updateSettings([](TarvioSettings& s) { s.language = "fr"; });
    chooser.answer = folder.file("german.json");
    actions.importBackup();
    EXPECT_EQ(shell.status(), "Backup importiert.");
}

TEST_F(SettingsDataTest, ImportStatusNamesWhatWasWritten)
{
    SettingsBackupImport::Outcome outcome{false, "Saved clipboard lists could not be restored.", true, {"Parlo script"}};
    EXPECT_EQ(SettingsDataActions::importStatus(outcome, "en"),
              "Saved clipboard lists could not be restored. Already restored: Parlo script");
    outcome = {false, "notes[0].id: expected an identifier", false, {}};
    EXPECT_EQ(SettingsDataActions::importStatus(outcome, "de"), "notes[0].id: expected an identifier");
}

TEST_F(SettingsDataTest, PagesAndMailOpenFromTheBuildsSettings)
{
    SettingsDataActions actions(model, shell, services());
    actions.openReleases();
    actions.reportIssue();
    ASSERT_EQ(workspace.opened.size(), 2u);
    EXPECT_EQ(workspace.opened[0].toString(), "https://tarvio.example.org/download/");
    EXPECT_EQ(workspace.opened[1].toString(), "mailto:help@example.org");

    auto s = services();
    s.site = QUrl("http://plain.example.org");
    s.supportMail = "help@example.org?subject=x";
    SettingsDataActions refused(model, shell, s);
    refused.openReleases();
    refused.reportIssue();
    EXPECT_EQ(workspace.opened.size(), 2u);

    actions.showWhatsNew();
    EXPECT_EQ(closes, 1);
}

TEST(SettingsMail, OnlyOneBareAddress)
{
    EXPECT_EQ(Workspace::mailAddress(" help@example.org ").toString(), "mailto:help@example.org");
    for (const char* bad : {"", "help", "@example.org", "help@", "a@b@c", "help@example.org,x@y.z",
                            "help@example.org?cc=x@y.z", "Help <help@example.org>", "a b@c.d", "a@b.c\nx"})
        EXPECT_FALSE(Workspace::mailAddress(QString::fromUtf8(bad)).isValid()) << bad;
}

TEST_F(SettingsDataTest, BuiltForNamesThisBuildsProcessorAndDesktop)
{
    SettingsDataActions actions(model, shell, services());
    const QString line = actions.builtForText();
    EXPECT_TRUE(line.contains(QSysInfo::buildCpuArchitecture())) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral("X11 desktops"))) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("Apple"))) << line.toStdString();
}

TEST_F(SettingsDataTest, PhotoOnLockNamesTheRealFolder)
{
    SystemPagesModel pages(model, {});
    EXPECT_TRUE(pages.photoOnLockDetail().endsWith(QStringLiteral("Pictures/Tarvio."))) << pages.photoOnLockDetail().toStdString();
    EXPECT_NE(Localizer::translate(QString::fromLatin1(SystemPagesModel::photoOnLockText), QStringLiteral("en")),
              pages.photoOnLockDetail());
}

TEST_F(SettingsDataTest, ShortcutsRestoreAndFixedKeys)
{
    SystemPagesModel pages(model, {});
    model.updateSettings([](TarvioSettings& s) {
        s.globalShortcuts[rawValue(GlobalShortcutAction::home)] = GlobalShortcutBinding{11, 6400, true};
        s.globalShortcuts[rawValue(GlobalShortcutAction::nextSpace)] = GlobalShortcutBinding{124, 4096, true};
    });
    pages.restoreShortcuts();
    // Those off by default are off again.
    EXPECT_EQ(model.settings().globalShortcuts, defaultGlobalShortcuts());
    EXPECT_FALSE(bindingFor(model.settings().globalShortcuts, GlobalShortcutAction::nextSpace).enabled);

    const QVariantList rows = SystemPagesModel::shortcutRows();
    ASSERT_EQ(rows.size(), 16);
    EXPECT_EQ(rows[9].toMap()["action"].toString(), "siri");
    EXPECT_EQ(rows[9].toMap()["color"].toString(), "purple");
    EXPECT_EQ(rows[0].toMap()["color"].toString(), "cyan");
    QStringList keys;
    for (const QVariant& row : SystemPagesModel::fixedShortcuts())
        keys << row.toMap()["keys"].toString();
    EXPECT_EQ(keys, (QStringList{"Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4", "Ctrl+K", "Ctrl+,", "Esc"}));
}

TEST_F(SettingsDataTest, GlowPreviewWaitsForAnUnlockedScreen)
{
    int glows = 0;
    bool locked = true;
    model.systemHooks().screenIsLocked = [&] { return locked; };
    SystemPagesModel::Previews previews;
    previews.greenGlow = [&] { ++glows; };
    SystemPagesModel pages(model, previews);
    pages.previewGlow();
    EXPECT_EQ(glows, 0);
    locked = false;
    model.updateSettings([](TarvioSettings& s) { s.batteryScreenGlow = false; }); // the switch does not matter
    pages.previewGlow();
    EXPECT_EQ(glows, 1);
    SystemPagesModel(model, SystemPagesModel::Previews{}).previewGlow(); // no glow installed yet
}

TEST_F(SettingsDataTest, TouchIdReplies)
{
    FakeBiometrics bio;
    SystemPagesModel::Previews previews;
    previews.biometrics = &bio;
    {
        SystemPagesModel pages(model, previews);
        EXPECT_FALSE(pages.touchIdAvailable());
        EXPECT_TRUE(pages.authenticationStatus().isEmpty());
        pages.verifyTouchId();
        EXPECT_EQ(pages.authenticationStatus(), Localizer::translate("Touch ID is not available on this Mac.", "en"));
        EXPECT_TRUE(bio.reasons.isEmpty());
    }
    bio.available = true;
    SystemPagesModel pages(model, previews);
    ASSERT_TRUE(pages.touchIdAvailable());
    struct Case {
        Biometrics::Result result;
        const char* status;
    };
    const Case cases[] = {
        {{true, {}}, "Touch ID confirmed in Tarvio."},
        {{false, "The fingerprint did not match."}, "The fingerprint did not match."},
        {{false, {}}, "Authentication was cancelled."},
    };
    for (const Case& c : cases) {
        bio.result = c.result;
        pages.verifyTouchId();
        EXPECT_EQ(pages.authenticationStatus(), Localizer::translate(c.status, "en"));
    }
    EXPECT_EQ(bio.reasons.last(), Localizer::translate("Confirm your identity in Tarvio.", "en"));
    // Nothing is granted by a check.
    EXPECT_EQ(model.settings(), TarvioSettings());
}

TEST_F(SettingsDataTest, PhotoOnLockOnlyWithTheCamera)
{
    bool camera = false;
    int asked = 0;
    SystemPagesModel::Previews previews;
    previews.cameraAccess = [&](std::function<void(bool)> done) {
        ++asked;
        done(camera);
    };
    SystemPagesModel pages(model, previews);
    pages.setPhotoOnLock(true);
    EXPECT_FALSE(model.settings().lockScreenPhotos);
    camera = true;
    pages.setPhotoOnLock(true);
    EXPECT_TRUE(model.settings().lockScreenPhotos);
    pages.setPhotoOnLock(false); // turning off asks nothing
    EXPECT_FALSE(model.settings().lockScreenPhotos);
    EXPECT_EQ(asked, 2);
}

TEST_F(SettingsDataTest, PermissionControls)
{
    EXPECT_EQ(PermissionsPageModel::buttonTitle(true, true), ""); // granted wins
    EXPECT_EQ(PermissionsPageModel::buttonTitle(false, true), "Open Settings");
    EXPECT_EQ(PermissionsPageModel::buttonTitle(false, false), "Allow");

    FakeSettingsPanes panes;
    PermissionsPageModel page(shell, {.permissions = &permissions,
                                      .panes = &panes,
                                      .locationGranted = [this] { return location; },
                                      .calendarNeedsPermission = [this] { return calendarNeedsPermission; }});
    const auto row = [&](const char* kind) {
        for (const QVariant& r : page.rows())
            if (r.toMap()["kind"].toString() == QLatin1String(kind))
                return r.toMap();
        return QVariantMap();
    };
    EXPECT_EQ(row("shortcuts")["granted"].toBool(), true); // automation needs nothing here
    EXPECT_EQ(row("shortcuts")["grantedText"].toString(), "Allowed");
    EXPECT_EQ(row("camera")["grantedText"].toString(), "Granted");
    EXPECT_EQ(row("camera")["button"].toString(), "Open Settings");
    EXPECT_EQ(row("accessibility")["button"].toString(), "Allow");
    EXPECT_EQ(row("calendar")["button"].toString(), "Allow");

    permissions.camera = true;
    permissions.trusted = true;
    page.request("camera");
    EXPECT_EQ(panes.opened.value(0), SettingsPanes::privacyPane("Camera"));
    EXPECT_EQ(row("camera")["granted"].toBool(), true);
    EXPECT_EQ(row("camera")["button"].toString(), "");
    location = true;
    calendarNeedsPermission = false;
    EXPECT_EQ(row("location")["granted"].toBool(), true);
    EXPECT_EQ(row("calendar")["granted"].toBool(), true);

    // Accessibility asks, and opens the pane only while still not trusted.
    page.request("accessibility");
    EXPECT_EQ(permissions.prompts, 1);
    EXPECT_EQ(panes.opened.size(), 1);
}

TEST_F(SettingsDataTest, MicrophonesListInOrderAndReadMutedOnlyWhenAllAre)
{
    using Mic = PermissionsPageModel::Microphone;
    std::vector<Mic> devices;
    int toggles = 0;
    PermissionsPageModel page(shell, {.microphones = [&] { return devices; }, .toggleMicrophone = [&] { ++toggles; }});
    struct Case {
        std::vector<Mic> devices;
        bool muted;
    };
    const Case cases[] = {
        {{}, false},
        {{{"Headset", true}}, true},
        {{{"Headset", true}, {"Built-in <b>mic</b>", false}}, false},
        {{{"Headset", true}, {"Webcam", true}}, true},
    };
    for (const Case& c : cases) {
        devices = c.devices;
        EXPECT_EQ(page.microphoneMuted(), c.muted) << devices.size();
        const QVariantList rows = page.microphones();
        ASSERT_EQ(rows.size(), qsizetype(devices.size()));
        for (std::size_t i = 0; i < devices.size(); ++i) {
            EXPECT_EQ(rows[qsizetype(i)].toMap()["name"].toString(), devices[i].name); // outside text, as it is
            EXPECT_EQ(rows[qsizetype(i)].toMap()["muted"].toBool(), devices[i].muted);
        }
    }
    page.toggleMicrophone();
    EXPECT_EQ(toggles, 1);
    EXPECT_FALSE(PermissionsPageModel(shell, {}).microphoneMuted()) << "no input devices known";
}

} // namespace
} // namespace tarvio
