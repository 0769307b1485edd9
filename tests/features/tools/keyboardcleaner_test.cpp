// Without a keyboard grab, starting keyboard cleaning fails with the reason
// the header's banner shows, and never counts as active.
#include "features/tools/keyboardcleaner.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

TEST(KeyboardCleanerTest, StartFailsWithTheReasonAndStopIsHarmless)
{
    KeyboardCleaner cleaner;
    QSignalSpy changed(&cleaner, &KeyboardCleaner::changed);
    cleaner.stop();
    EXPECT_EQ(changed.count(), 0);
    cleaner.start();
    EXPECT_FALSE(cleaner.isActive());
    EXPECT_EQ(cleaner.error(), QStringLiteral("Keyboard access is unavailable. Check Accessibility permissions."));
    EXPECT_EQ(changed.count(), 1);
    cleaner.start();
    EXPECT_EQ(changed.count(), 1) << "the same reason is not announced again";
}
