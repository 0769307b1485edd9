#include "features/notes/noteeditorbridge.h"

#include <gtest/gtest.h>

using tarvio::NoteEditorBridge;

// As root the web engine ends the program unless its sandbox is off, by
// either of the two ways it reads.
TEST(NoteEditorEngine, StartsAsRootOnlyWithoutItsSandbox)
{
    struct Case {
        bool root;
        const char* disableSandbox;
        const char* flags;
        bool starts;
    };
    const Case cases[] = {
        {false, "", "", true},
        {true, "", "", false},
        {true, "1", "", true},
        {true, "", "--disable-gpu --no-sandbox", true},
        {true, "", "--no-sandboxing", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoteEditorBridge::engineCanStartWith(c.root, c.disableSandbox, c.flags), c.starts)
            << c.root << " '" << c.disableSandbox << "' '" << c.flags << "'";
}
