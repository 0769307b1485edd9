#include "settings/pages/media/recognitionservicepage.h"

#include "features/ai/assistant/apikeystore.h"
#include "platform/fake/fakesecretstore.h"
#include "platform/fake/memorydefaults.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

const QString current = QString::fromLatin1(APIKeyStore::service);
const QString legacy = QString::fromLatin1(APIKeyStore::legacyService);
const QString keyAccount = QString::fromLatin1(RecognitionServicePage::keyAccount);
const QString secretAccount = QString::fromLatin1(RecognitionServicePage::secretAccount);

struct RecognitionRig {
    MemoryDefaults defaults;
    FakeSecretStore secrets;
    APIKeyStore keys{secrets};
    std::unique_ptr<RecognitionServicePage> page;
    QStringList statuses;
    RecognitionRig() { make(); }
    void make()
    {
        page = std::make_unique<RecognitionServicePage>(defaults, &keys);
        QObject::connect(page.get(), &RecognitionServicePage::finished, [this](const QString& s) { statuses << s; });
    }
};

TEST(RecognitionServicePage, HostRules)
{
    const QList<std::pair<QString, std::optional<QString>>> cases = {
        {" Identify-EU-West-1.ACRCloud.com\n", QStringLiteral("identify-eu-west-1.acrcloud.com")},
        {"acrcloud.com", std::nullopt},
        {"-x.acrcloud.com", std::nullopt},
        {"x.acrcloud.com.evil.org", std::nullopt},
        {"x.acrcloud.com/path", std::nullopt},
        {"user@x.acrcloud.com", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [typed, host] : cases)
        EXPECT_EQ(RecognitionServicePage::normalisedHost(typed), host) << typed.toStdString();
}

TEST(RecognitionServicePage, SaveStoresTrimmedSecretsThenTheHost)
{
    RecognitionRig rig;
    EXPECT_FALSE(rig.page->hasCredentials());
    // A bad host is refused first and nothing is stored; fields stay.
    rig.page->setHost(QStringLiteral("example.org"));
    rig.page->setKey(QStringLiteral("k"));
    rig.page->save();
    EXPECT_EQ(rig.statuses.last(), QStringLiteral("Use your HTTPS ACRCloud project host."));
    EXPECT_EQ(rig.page->key(), QStringLiteral("k"));
    // White space alone is no key.
    rig.page->setHost(QStringLiteral("id.acrcloud.com"));
    rig.page->setSecret(QStringLiteral(" \n"));
    rig.page->save();
    EXPECT_EQ(rig.statuses.last(), QStringLiteral("Configure ACRCloud in Music settings."));
    EXPECT_TRUE(rig.secrets.items.isEmpty());
    EXPECT_FALSE(rig.defaults.contains(QString::fromLatin1(RecognitionServicePage::hostKey)));

    // A failed keyring write leaves the host unwritten.
    rig.page->setKey(QStringLiteral(" key-1\n"));
    rig.page->setSecret(QStringLiteral("\tsecret-1 "));
    rig.secrets.writeError = QStringLiteral("locked");
    rig.page->save();
    EXPECT_EQ(rig.statuses.last(), QStringLiteral("locked"));
    EXPECT_FALSE(rig.page->hasCredentials());
    EXPECT_EQ(rig.page->secret(), QStringLiteral("\tsecret-1 "));

    rig.secrets.writeError.reset();
    rig.page->save();
    EXPECT_EQ(rig.statuses.last(), QStringLiteral("Recognition service saved."));
    EXPECT_EQ(rig.secrets.items.value({current, keyAccount}), "key-1");
    EXPECT_EQ(rig.secrets.items.value({current, secretAccount}), "secret-1");
    EXPECT_EQ(rig.defaults.stringValue(QString::fromLatin1(RecognitionServicePage::hostKey)),
              QStringLiteral("id.acrcloud.com"));
    EXPECT_TRUE(rig.page->key().isEmpty());
    EXPECT_TRUE(rig.page->secret().isEmpty());
    EXPECT_EQ(rig.page->host(), QStringLiteral("id.acrcloud.com"));
    EXPECT_TRUE(rig.page->hasCredentials());
    rig.make();
    EXPECT_EQ(rig.page->host(), QStringLiteral("id.acrcloud.com")) << "the host comes back, the secrets never";
    EXPECT_TRUE(rig.page->key().isEmpty());
}

TEST(RecognitionServicePage, RemoveTakesBothAccountsUnderBothServices)
{
    RecognitionRig rig;
    for (const QString& service : {current, legacy})
        for (const QString& account : {keyAccount, secretAccount})
            rig.secrets.items.insert({service, account}, "x");
    rig.defaults.setString(QString::fromLatin1(RecognitionServicePage::hostKey), QStringLiteral("id.acrcloud.com"));
    rig.make();
    rig.page->remove();
    EXPECT_TRUE(rig.secrets.items.isEmpty());
    EXPECT_FALSE(rig.page->hasCredentials());
    EXPECT_TRUE(rig.page->host().isEmpty());
    EXPECT_EQ(rig.statuses.last(), QStringLiteral("Recognition service removed."));
}

} // namespace
