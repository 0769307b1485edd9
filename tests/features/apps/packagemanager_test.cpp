// The Homebrew manager: its two documents, the refresh and action flows over
// a scripted brew, and a fixture brew that records what it was given.
#include "features/apps/packages/packagemanager.h"
#include "tests/support/tempfolder.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

QStringList names(const QList<BrewPackage>& list)
{
    QStringList out;
    for (const BrewPackage& p : list)
        out << p.id();
    return out;
}

TEST(BrewDocumentTest, InstalledDocumentReadsLeniently)
{
    const auto doc = parseBrewInstalled(R"({"formulae":[
        {"name":"wget","installed":[{"version":"1.1"},{"version":"1.2"},{"version":3}],"versions":{"stable":"1.3"}},
        {"name":"jq","installed":[{"version":"1.6"}]},
        {"name":"lib10","installed":[{"version":"2"}],"versions":{"stable":null}},
        {"installed":[]},
        {"name":"Lib9"}],
      "casks":[{"token":"firefox","installed":null,"version":"120"},{"token":"jq","installed":"9","version":9},
               {"name":"no token"}]})");
    ASSERT_TRUE(doc.packages);
    EXPECT_EQ(names(*doc.packages), (QStringList{"cask:firefox", "formula:jq", "cask:jq", "formula:Lib9",
                                                 "formula:lib10", "formula:wget"}));
    const auto find = [&](const QString& id) {
        return *std::find_if(doc.packages->begin(), doc.packages->end(), [&](const BrewPackage& p) { return p.id() == id; });
    };
    EXPECT_EQ(find("formula:wget").version, QStringLiteral("1.1, 1.2"));
    EXPECT_EQ(find("formula:wget").available, QStringLiteral("1.3"));
    EXPECT_EQ(find("formula:jq").available, QStringLiteral("1.6")) << "no stable version: the installed one";
    EXPECT_EQ(find("formula:lib10").available, QStringLiteral("2"));
    EXPECT_EQ(find("cask:firefox").version, QString());
    EXPECT_EQ(find("cask:firefox").available, QStringLiteral("120"));
    EXPECT_EQ(find("cask:jq").available, QString());

    const struct {
        const char* name;
        QByteArray json;
        int count;
    } shapes[] = {
        {"a list at the top", "[1,2]", 0},
        {"one non-object spoils the formulae", R"({"formulae":[{"name":"a"},7],"casks":[{"token":"b"}]})", 1},
        {"formulae not a list", R"({"formulae":{"name":"a"}})", 0},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.name);
        const auto d = parseBrewInstalled(s.json);
        ASSERT_TRUE(d.packages);
        EXPECT_EQ(d.packages->size(), s.count);
    }
    const auto broken = parseBrewInstalled("{\"formulae\":");
    EXPECT_FALSE(broken.packages);
    EXPECT_FALSE(broken.error.isEmpty());
}

// A brew whose every call the test answers.
struct ScriptedBrew {
    struct Call {
        QStringList arguments;
        double timeout;
        std::function<void(PackageManager::Answer)> done;
    };
    std::vector<Call> calls;
    PackageManager::Command command()
    {
        return [this](const QStringList& args, double timeout, std::function<void(PackageManager::Answer)> done) {
            calls.push_back({args, timeout, std::move(done)});
        };
    }
    void answer(const QByteArray& json) { take().done({json, {}}); }
    void fail(const QString& error) { take().done({std::nullopt, error}); }
    Call take()
    {
        Call c = calls.front();
        calls.erase(calls.begin());
        return c;
    }
};

const QByteArray installedJson = R"({"formulae":[{"name":"wget","installed":[{"version":"1.0"}],"versions":{"stable":"1.1"}},
    {"name":"jq","installed":[{"version":"1.6"}]}],"casks":[{"token":"wget","installed":"2","version":"3"}]})";

class PackageManagerTest : public ::testing::Test {
protected:
    ScriptedBrew brew;
    PackageManager manager{brew.command(), [] { return std::optional<QString>(QStringLiteral("/x/brew")); }};
    void refreshWith(const QByteArray& installed, const QByteArray& outdated)
    {
        manager.refresh();
        brew.answer(installed);
        brew.answer(outdated);
    }
};

TEST_F(PackageManagerTest, RefreshMatchesOutdatedByKindAndKeepsOldOnFailure)
{
    manager.refresh();
    ASSERT_EQ(brew.calls.size(), 1u);
    EXPECT_EQ(brew.calls[0].arguments, (QStringList{"info", "--json=v2", "--installed"}));
    EXPECT_EQ(brew.calls[0].timeout, 120);
    manager.refresh();
    EXPECT_EQ(brew.calls.size(), 1u) << "a refresh while busy was not dropped";
    brew.answer(installedJson);
    ASSERT_EQ(brew.calls.size(), 1u);
    EXPECT_EQ(brew.calls[0].arguments, (QStringList{"outdated", "--json=v2"}));
    brew.answer(R"({"formulae":[{"name":"wget"},{"name":"gone"}],"casks":[{"name":"jq"}]})");
    EXPECT_FALSE(manager.busy());
    EXPECT_EQ(names(manager.installed()), (QStringList{"formula:jq", "formula:wget", "cask:wget"}));
    EXPECT_EQ(names(manager.outdated()), QStringList{"formula:wget"}) << "a cask report marked a formula";

    // The outdated step fails: new installed list, previous outdated one.
    manager.refresh();
    brew.answer(R"({"formulae":[{"name":"wget","installed":[{"version":"1.1"}]}]})");
    brew.fail(QStringLiteral("Homebrew command failed. Check the package in Terminal."));
    EXPECT_EQ(names(manager.installed()), QStringList{"formula:wget"});
    EXPECT_EQ(names(manager.outdated()), QStringList{"formula:wget"});
    EXPECT_EQ(manager.error(), QStringLiteral("Homebrew command failed. Check the package in Terminal."));
    EXPECT_FALSE(manager.busy());

    manager.refresh();
    EXPECT_TRUE(manager.error().isEmpty());
    brew.answer("not json");
    EXPECT_FALSE(manager.error().isEmpty());
    EXPECT_EQ(names(manager.installed()), QStringList{"formula:wget"});
}

TEST_F(PackageManagerTest, ActionsCheckTheirRequestAndKeepTheirFailure)
{
    refreshWith(installedJson, "{}");
    const BrewPackage wget{QStringLiteral("wget"), {}, {}, false};
    for (const auto& [action, name] : {std::pair{"install", "wget"}, std::pair{"upgrade", "-wget"},
                                       std::pair{"upgrade", "a..b"}, std::pair{"upgrade", "a b"},
                                       std::pair{"uninstall", ""}}) {
        SCOPED_TRACE(std::string(action) + " " + name);
        manager.perform(QLatin1String(action), BrewPackage{QLatin1String(name), {}, {}, false});
        EXPECT_TRUE(brew.calls.empty());
        EXPECT_FALSE(manager.busy());
    }
    EXPECT_TRUE(PackageManager::validName(QStringLiteral("node@20")));
    EXPECT_TRUE(PackageManager::validName(QStringLiteral("homebrew/cask/a-b_c.d+")));

    manager.perform(QStringLiteral("upgrade"), wget);
    ASSERT_EQ(brew.calls.size(), 1u);
    EXPECT_EQ(brew.calls[0].arguments, (QStringList{"upgrade", "--formula", "wget"}));
    EXPECT_EQ(brew.calls[0].timeout, 1800);
    brew.fail(QStringLiteral("Homebrew command failed. Check the package in Terminal."));
    refreshWith(installedJson, "{}");
    EXPECT_EQ(manager.error(), QStringLiteral("Homebrew command failed. Check the package in Terminal."))
        << "the follow-up refresh cleared the action's failure";

    manager.perform(QStringLiteral("uninstall"), BrewPackage{QStringLiteral("firefox"), {}, {}, true});
    EXPECT_EQ(brew.calls[0].arguments, (QStringList{"uninstall", "--cask", "firefox"}));
    EXPECT_TRUE(manager.error().isEmpty());
    brew.answer("");
    refreshWith(installedJson, "{}");
    EXPECT_TRUE(manager.error().isEmpty());
    EXPECT_FALSE(manager.busy());
}

class FixtureBrewTest : public ::testing::Test {
protected:
    test::TempFolder temp;
    QString write(const QString& name, const QByteArray& body)
    {
        const QString path = temp.write(name, "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
};

TEST_F(FixtureBrewTest, FirstCandidateRunsWithItsEnvironment)
{
    const QString record = temp.file(QStringLiteral("record"));
    const QString first = write(QStringLiteral("a/brew"),
                                "printf '%s|' \"$@\" > '" + record.toUtf8() +
                                    "'\necho \"$HOMEBREW_NO_AUTO_UPDATE$HOMEBREW_NO_ANALYTICS$HOMEBREW_NO_INSTALL_CLEANUP\" >> '" +
                                    record.toUtf8() + "'\necho noise >&2\necho '{}'\n");
    write(QStringLiteral("b/brew"), "exit 9\n");
    const QStringList candidates{temp.file(QStringLiteral("none/brew")), first, temp.file(QStringLiteral("b/brew"))};
    EXPECT_EQ(PackageManager::findExecutable(candidates), first);
    EXPECT_FALSE(PackageManager::findExecutable({temp.file(QStringLiteral("none/brew"))}));

    const auto executable = [candidates] { return PackageManager::findExecutable(candidates); };
    PackageManager manager(PackageManager::toolCommand(executable), executable);
    manager.refresh();
    TARVIO_ASSERT_SOON(!manager.busy(), 10000);
    EXPECT_TRUE(manager.error().isEmpty()) << manager.error().toStdString();
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "outdated|--json=v2|111\n");
}

TEST_F(FixtureBrewTest, MissingToolFailedExitAndTheTimeLimit)
{
    const auto none = [] { return std::optional<QString>(); };
    PackageManager missing(PackageManager::toolCommand(none), none);
    missing.refresh();
    TARVIO_ASSERT_SOON(!missing.busy(), 5000);
    EXPECT_EQ(missing.error(), QStringLiteral("Homebrew is not installed."));
    EXPECT_FALSE(missing.hasExecutable());

    const QString failing = write(QStringLiteral("fail/brew"), "exit 1\n");
    const auto failingPath = [failing] { return std::optional<QString>(failing); };
    PackageManager failed(PackageManager::toolCommand(failingPath), failingPath);
    failed.refresh();
    TARVIO_ASSERT_SOON(!failed.busy(), 5000);
    EXPECT_EQ(failed.error(), QStringLiteral("Homebrew command failed. Check the package in Terminal."));

    // The limits are minutes; scaled down here, the path is the same.
    const QString stuck = write(QStringLiteral("stuck/brew"), "trap '' TERM\nwhile :; do sleep 0.05; done\n");
    const auto stuckPath = [stuck] { return std::optional<QString>(stuck); };
    const auto real = PackageManager::toolCommand(stuckPath);
    PackageManager slow([real](const QStringList& args, double, auto done) { real(args, 0.3, std::move(done)); },
                        stuckPath);
    slow.refresh();
    EXPECT_TRUE(slow.busy());
    TARVIO_ASSERT_SOON(!slow.busy(), 5000);
    EXPECT_EQ(slow.error(), QStringLiteral("Homebrew command did not finish in time."));
}

} // namespace
