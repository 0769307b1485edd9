#include "features/timer/characterimport.h"
#include "features/timer/characterpainter.h"
#include "features/timer/companionanimation.h"
#include "features/timer/companionmotion.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

using namespace tarvio;
using namespace tarvio::companion;

TEST(CompanionGait, WalkingRestingAndStill)
{
    const struct {
        double t;
        bool resting, reduced;
        Gait gait;
    } cases[] = {
        {0, false, false, {0, 5, 0, 0, true}},
        {0.2, false, false, {std::sin(1.36), 5 * std::cos(1.36), 0, -2 * std::sin(1.36), false}},
        {0.4, false, false, {std::sin(2.72), 0, -5 * std::cos(2.72), -2 * std::sin(2.72), false}},
        {1, true, false, {0, 0, 0, 0.8 * std::sin(2.2), false}},
        {4.15, true, false, {0, 0, 0, 0.8 * std::sin(2.2 * 4.15), true}},
        {4.1 * 3 + 0.05, false, true, {}},
        {0, true, true, {}},
        {std::nan(""), false, false, {}},
    };
    for (const auto& c : cases) {
        const Gait g = Gait::at(c.t, c.resting, c.reduced);
        EXPECT_NEAR(g.stride, c.gait.stride, 1e-9) << c.t;
        EXPECT_NEAR(g.liftLeft, c.gait.liftLeft, 1e-9) << c.t;
        EXPECT_NEAR(g.liftRight, c.gait.liftRight, 1e-9) << c.t;
        EXPECT_NEAR(g.bounce, c.gait.bounce, 1e-9) << c.t;
        EXPECT_EQ(g.blink, c.gait.blink) << c.t;
    }
}

TEST(CompanionGait, NamesReachTheirRoutines)
{
    const struct {
        const char* name;
        Routine routine;
    } cases[] = {
        {"Sorrel", Routine::sorrel}, {"Hazel", Routine::trio},     {"Poppy", Routine::trio},
        {"Cobalt", Routine::trio},   {"Willow", Routine::duo},     {"Juniper", Routine::duo},
        {"Panda", Routine::panda},   {"Pumpkin", Routine::pumpkin}, {"Birch", Routine::birch},
        {"sorrel", Routine::sorrel}, {"", Routine::sorrel},         {"Custom", Routine::sorrel},
        {"Pandas", Routine::sorrel},
    };
    for (const auto& c : cases)
        EXPECT_EQ(routineFor(QString::fromLatin1(c.name)), c.routine) << c.name;
    // Shared routines still differ by name.
    EXPECT_NE(schemeFor(QStringLiteral("Willow")).body, schemeFor(QStringLiteral("Juniper")).body);
    EXPECT_EQ(schemeFor(QStringLiteral("Hazel")).body, schemeFor(QStringLiteral("Cobalt")).body);
}

TEST(CompanionPainter, DrawsWhatTheRulesSay)
{
    const auto image = [](const char* name, double t, bool resting, bool reduced, QSize size = {120, 140}) {
        return characterImage(QString::fromLatin1(name), size, t, resting, reduced);
    };
    // Unknown names draw Sorrel; blinks change eyes but not Cedar's.
    EXPECT_EQ(image("nobody", 1, false, true), image("Sorrel", 1, false, true));
    EXPECT_NE(image("Sorrel", 0.05, false, false), image("Sorrel", 0.5, false, true));
    EXPECT_EQ(image("Cedar", 0.05, true, true), image("Cedar", 0.05 + 4.1 * 10, true, true));
    EXPECT_NE(image("Hazel", 1, false, true), image("Poppy", 1, false, true));
    EXPECT_NE(image("Hazel", 1, false, true), image("Cobalt", 1, false, true));
    // Reduced motion stands still whatever the time; resting adds the cup.
    EXPECT_EQ(image("Panda", 0.3, false, true), image("Panda", 7.7, false, true));
    EXPECT_NE(image("Panda", 0.3, true, true), image("Panda", 0.3, false, true));
    // A wide frame centres the box at scale 1.
    const QImage wide = image("Panda", 1, false, true, {240, 140});
    EXPECT_EQ(wide.copy(60, 0, 120, 140), image("Panda", 1, false, true));
    EXPECT_EQ(qAlpha(wide.pixel(10, 70)), 0);
    EXPECT_EQ(qAlpha(wide.pixel(230, 70)), 0);
    // A zero-sized frame draws nothing.
    EXPECT_TRUE(characterImage(QStringLiteral("Panda"), {0, 0}, 1, false, false).isNull());
}

TEST(PomodoroCompanion, ChoiceOrderBobArmsAndBlink)
{
    const struct {
        const char* name;
        bool isBreak;
        Choice available;
        Rendering rendering;
    } cases[] = {
        {"Panda", false, {true, false}, Rendering::animation},
        {"Panda", true, {false, false}, Rendering::drawn},
        {"Saffron", true, {false, true}, Rendering::drawn},
        {"Custom", true, {false, true}, Rendering::image},
        {"Custom", false, {false, false}, Rendering::focusBuddy},
        {"Custom", true, {false, false}, Rendering::teaCup},
        {"panda", false, {false, true}, Rendering::focusBuddy},
    };
    for (const auto& c : cases)
        EXPECT_EQ(choose(QString::fromLatin1(c.name), c.isBreak, c.available), c.rendering) << c.name;

    EXPECT_DOUBLE_EQ(bob(QStringLiteral("Custom"), 0, false), 0);
    EXPECT_DOUBLE_EQ(bob(QStringLiteral("Custom"), 1, false), 2.5 * std::sin(2.2));
    EXPECT_DOUBLE_EQ(bob(QStringLiteral("Custom"), 1, true), 0);
    EXPECT_DOUBLE_EQ(bob(QStringLiteral("Saffron"), 1, false), 0);
    EXPECT_DOUBLE_EQ(leftArmDegrees(0, false), -40);
    EXPECT_DOUBLE_EQ(rightArmDegrees(0, false), 40);
    EXPECT_DOUBLE_EQ(leftArmDegrees(1, false), 6 * std::sin(2.8) - 40);
    EXPECT_DOUBLE_EQ(leftArmDegrees(1, true), -40);
    EXPECT_DOUBLE_EQ(rightArmDegrees(1, true), 40);
    EXPECT_TRUE(buddyBlinks(4.2 * 100 + 0.1, false));
    EXPECT_FALSE(buddyBlinks(4.2 * 100 + 0.15, false));
    EXPECT_FALSE(buddyBlinks(4.2 * 100 + 0.1, true));
}

TEST(CompanionAnimation, DelaysFramesAndKeys)
{
    const struct {
        std::optional<double> delay;
        double seconds;
    } delays[] = {{0, 0.02}, {-1, 0.02}, {0.01, 0.02}, {std::nan(""), 0.1}, {std::nullopt, 0.1},
                  {INFINITY, 0.1}, {0.25, 0.25}};
    for (const auto& d : delays)
        EXPECT_DOUBLE_EQ(CompanionAnimation::normalisedDelay(d.delay), d.seconds);

    const std::vector<double> frames = {0.1, 0.2, 0.3};
    const struct {
        double elapsed;
        int index;
    } picks[] = {{0, 0}, {0.1, 1}, {0.65, 0}, {0.35, 2}, {-5, 0}, {std::nan(""), 0}, {INFINITY, 0}, {0.6, 0}};
    for (const auto& p : picks)
        EXPECT_EQ(CompanionAnimation::indexAt(frames, p.elapsed), p.index) << p.elapsed;
    EXPECT_EQ(CompanionAnimation::indexAt({}, 1), 0);

    EXPECT_EQ(CompanionAnimation::cacheKey(QStringLiteral("/a/Companions/panda.webp"), 7),
              QStringLiteral("/a/Companions/panda.webp:7"));
    EXPECT_EQ(CompanionAnimation::resourceNames().size(), 15u);
    EXPECT_EQ(CompanionAnimation::forCharacter(QStringLiteral("Saffron"), QStringLiteral("/nonexistent")), nullptr);
    EXPECT_EQ(CompanionAnimation::forCharacter(QStringLiteral("Panda"), QStringLiteral("/nonexistent")), nullptr);
}

TEST(CompanionAnimation, OpensAPictureAndCachesItsFrames)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("panda.webp"));
    QImageWriter writer(path, "webp");
    if (!writer.canWrite())
        GTEST_SKIP() << "no WebP writer";
    ASSERT_TRUE(writer.write(characterImage(QStringLiteral("Panda"), {208, 250}, 0, false, true)));
    QFile(dir.filePath(QStringLiteral("broken.webp"))).open(QIODevice::WriteOnly);

    const auto a = CompanionAnimation::forCharacter(QStringLiteral("Panda"), dir.path());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(CompanionAnimation::forCharacter(QStringLiteral("Panda"), dir.path()), a);
    EXPECT_EQ(a->durations().size(), 1u);
    const QImage frame = a->image(0.5);
    EXPECT_FALSE(frame.isNull());
    EXPECT_LE(std::max(frame.width(), frame.height()), 256);
    a->image(3);
    EXPECT_EQ(a->decodes(), 1);
    EXPECT_EQ(CompanionAnimation::open(dir.filePath(QStringLiteral("broken.webp"))), nullptr);
}

TEST(FrameCache, DropsTheLeastRecentlyUsedByCountAndCost)
{
    FrameCache cache(4 * 10 * 10 * 3, 2);
    QImage small(10, 10, QImage::Format_ARGB32);
    cache.put(QStringLiteral("a:0"), small);
    cache.put(QStringLiteral("a:1"), small);
    EXPECT_TRUE(cache.take(QStringLiteral("a:0")));
    cache.put(QStringLiteral("b:0"), small);
    EXPECT_EQ(cache.count(), 2);
    EXPECT_FALSE(cache.take(QStringLiteral("a:1")));
    EXPECT_TRUE(cache.take(QStringLiteral("a:0")));
    cache.put(QStringLiteral("big"), QImage(20, 20, QImage::Format_ARGB32));
    EXPECT_FALSE(cache.take(QStringLiteral("big")));
    EXPECT_EQ(cache.bytes(), 2 * 400);
}

class CharacterImport : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString folder = charactersFolder(root.path());
    QString picture(const QString& name)
    {
        const QString path = root.filePath(name);
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        image.save(path, "PNG");
        return path;
    }
};

TEST_F(CharacterImport, CopiesUnderANewNameEachTime)
{
    const QString png = picture(QStringLiteral("me.png"));
    const ImportResult first = importCharacterImage(png, folder);
    const ImportResult second = importCharacterImage(png, folder);
    ASSERT_TRUE(first.ok()) << first.error.toStdString();
    ASSERT_TRUE(second.ok());
    EXPECT_NE(first.path, second.path);
    EXPECT_TRUE(QFileInfo(first.path).fileName().endsWith(QStringLiteral(".png")));
    const QString stem = QFileInfo(first.path).completeBaseName();
    EXPECT_EQ(stem, stem.toUpper());
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                      | QFile::ExeOther;
    EXPECT_EQ(QFile(first.path).permissions() & (others | QFile::ExeOwner), QFileDevice::Permissions());
    EXPECT_EQ(QFile(folder).permissions() & others, QFileDevice::Permissions());
    EXPECT_TRUE(QFile::exists(png));

    const QString bare = picture(QStringLiteral("noext"));
    EXPECT_TRUE(importCharacterImage(bare, folder).path.endsWith(QStringLiteral(".png")));
    const QString jpeg = root.filePath(QStringLiteral("pic.JPEG"));
    QFile::copy(png, jpeg);
    EXPECT_TRUE(importCharacterImage(jpeg, folder).path.endsWith(QStringLiteral(".JPEG")));
}

TEST_F(CharacterImport, AFileThatIsNoPictureIsRefusedAndNothingCopied)
{
    const QString text = root.filePath(QStringLiteral("notes.png"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not an image");
    f.close();
    const ImportResult r = importCharacterImage(text, folder);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST_F(CharacterImport, OnlyRegularFilesInsideTheFolderAreDrawn)
{
    const ImportResult r = importCharacterImage(picture(QStringLiteral("me.png")), folder);
    ASSERT_TRUE(r.ok());
    const QString outside = picture(QStringLiteral("outside.png"));
    const QString link = QDir(folder).filePath(QStringLiteral("link.png"));
    QFile::link(outside, link);
    const QString inner = QDir(folder).filePath(QStringLiteral("inner.png"));
    QFile::link(r.path, inner);
    QDir(folder).mkdir(QStringLiteral("sub.png"));

    EXPECT_EQ(usableCustomImage(r.path, folder), QFileInfo(r.path).canonicalFilePath());
    EXPECT_TRUE(usableCustomImage(inner, folder));
    EXPECT_FALSE(usableCustomImage(outside, folder));
    EXPECT_FALSE(usableCustomImage(link, folder));
    EXPECT_FALSE(usableCustomImage(folder + QStringLiteral("/../outside.png"), folder));
    EXPECT_FALSE(usableCustomImage(QDir(folder).filePath(QStringLiteral("sub.png")), folder));
    EXPECT_FALSE(usableCustomImage(QDir(folder).filePath(QStringLiteral("missing.png")), folder));
    EXPECT_FALSE(usableCustomImage(QString(), folder));
}
