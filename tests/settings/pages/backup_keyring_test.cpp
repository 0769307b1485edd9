// A backup exported and imported through the program's own stores, in the
// temporary home that tests/platform/with-keyring makes, with an AI key in
// its unlocked Secret Service: the key never enters the file, and the
// import brings back what was exported.
#include "features/ai/assistant/aicontroller.h"
#include "features/apps/launcher/applauncherstore.h"
#include "features/clipboard/clipboardsavedlists.h"
#include "features/info/weather.h"
#include "features/notes/localtodostore.h"
#include "features/notes/parlostore.h"
#include "features/tools/quicksearch.h"
#include "features/tools/translateworkbench.h"
#include "island/state/appmodel.h"
#include "platform/apppaths.h"
#include "platform/linux/jsonfiledefaults.h"
#include "platform/linux/keyringsecretstore.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/qthttptransport.h"
#include "settings/pages/settingsbackup.h"
#include "settings/pages/tarvio/aiconnectionpage.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

constexpr char kKey[] = "sk-backup-secret-7f3a9c";

TEST(BackupKeyring, TheKeyStaysInTheKeyringAndTheRestComesBack)
{
    if (qEnvironmentVariable("TARVIO_KEYRING") != QLatin1String("1"))
        GTEST_SKIP() << "no Secret Service of the test's own";
    const AppPaths paths = AppPaths::fromEnvironment();
    for (const QString& folder : {paths.dataFolder(), paths.configFolder()})
        ASSERT_TRUE(folder.startsWith(QDir::homePath() + QLatin1Char('/'))) << "the temporary home only";
    ASSERT_TRUE(QDir().mkpath(paths.dataFolder()));

    QtClock clock;
    JsonFileDefaultsDomains domains(paths);
    Defaults& defaults = domains.standard();
    AppModel model(domains, clock, paths);
    ParloStore parlo(defaults, clock, paths.dataFolder());
    LocalTodoStore todos(defaults, clock);
    ClipboardSavedListStore lists(paths.dataFolder() + QStringLiteral("/clipboard-lists.json"), clock);
    HomeWeather weather(clock, defaults, nullptr, nullptr);
    QuickSearchStore quickSearch(defaults);
    AppLauncherStore launcher(defaults, {model, {}, {}, {}});
    TranslateWorkbench translation(clock, defaults, QStringLiteral("en"), 0.55, {});
    const SettingsBackupStores stores{&parlo, &lists, &todos, &weather, &quickSearch, &launcher, &translation, &defaults};

    // The key goes in as a user saves it.
    KeyringSecretStore secrets;
    QtHttpTransport http;
    AIController ai(defaults, secrets, http, nullptr);
    AIConnectionPage page(&ai);
    page.setProvider(QStringLiteral("Custom"));
    ai.setBaseURL(QStringLiteral("http://127.0.0.1:9/v1"));
    ai.setModel(QStringLiteral("backup-model"));
    page.setApiKey(QString::fromLatin1(kKey));
    page.save();
    TARVIO_ASSERT_SOON(!ai.configurationStatus().isEmpty(), 10000);
    ASSERT_EQ(ai.configurationStatus(), QStringLiteral("Connection settings saved"));

    parlo.restore({"exported script", 50, 22, true, 0.7});
    weather.setCityOverride(QStringLiteral("Lisbon"));
    ASSERT_TRUE(translation.restore({"fr", "ja"}));
    ASSERT_TRUE(todos.add(QStringLiteral("exported task")));
    model.updateSettings([](TarvioSettings& s) {
        s.language = QStringLiteral("fr");
        s.bannerDuration = 9;
    });

    SettingsBackupExport exporter;
    exporter.settings = [&] { return model.settings(); };
    exporter.content = [&] { return model.content(); };
    exporter.stores = stores;
    const QString file = QDir::homePath() + QStringLiteral("/backup.json");
    ASSERT_EQ(exporter.write(file, clock.now()), std::nullopt);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.contains("exported script")) << "the file holds the stores' parts";
    for (const QByteArray& form : {QByteArray(kKey), QByteArray(kKey).toBase64(), QByteArray("backup-secret")})
        EXPECT_FALSE(bytes.contains(form)) << "the key in the backup as " << form.toStdString();

    // Everything changes; the import brings it back, the key stays put.
    parlo.restore({"changed", 40, 20, false, 1});
    weather.setCityOverride(QStringLiteral("Elsewhere"));
    ASSERT_TRUE(translation.restore({"en", "de"}));
    ASSERT_TRUE(todos.add(QStringLiteral("a later task")));
    model.updateSettings([](TarvioSettings& s) {
        s.language = QStringLiteral("en");
        s.bannerDuration = 4;
    });
    SettingsBackupImport importer;
    importer.restoreContent = [&](const TarvioSettings& settings, QList<Clip> clips, QList<ShelfItem> shelf,
                                  QList<QuickNote> notes) {
        model.restoreBackup(settings, {std::move(clips), std::move(shelf), std::move(notes)});
    };
    importer.stores = stores;
    importer.alertSoundsFolder = paths.alertSoundsFolder();
    importer.dataFolder = paths.dataFolder();
    const auto outcome = importer.importPath(file);
    ASSERT_TRUE(outcome.imported) << outcome.message.toStdString();
    EXPECT_EQ(parlo.preferences().script, QStringLiteral("exported script"));
    EXPECT_EQ(weather.cityOverride(), QStringLiteral("Lisbon"));
    EXPECT_EQ(translation.preferences(), (TranslationPreferences{"fr", "ja"}));
    ASSERT_EQ(todos.archive().tasks.size(), 1);
    EXPECT_EQ(model.settings().language, QStringLiteral("fr"));
    EXPECT_EQ(model.settings().bannerDuration, 9);

    std::optional<QByteArray> kept;
    bool answered = false;
    secrets.read(QString::fromLatin1(APIKeyStore::service), QStringLiteral("http://127.0.0.1:9/v1"),
                 [&](std::optional<QByteArray> v) {
                     kept = std::move(v);
                     answered = true;
                 });
    TARVIO_ASSERT_SOON(answered, 10000);
    EXPECT_EQ(kept, QByteArray(kKey));
}

} // namespace
} // namespace tarvio
