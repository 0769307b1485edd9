#include "features/notes/noteeditorbridge.h"

#include <gtest/gtest.h>

using tarvio::NoteEditorBridge;
using tarvio::NoteEditorCommands;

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

// A command from the toolbar or a menu first has the web view take the
// keyboard, then runs in the page; one for no page, or unknown, does neither.
TEST(NoteEditorCommandsTest, ACommandGivesThePageTheKeyboardFirst)
{
    NoteEditorCommands commands;
    NoteEditorBridge bridge;
    QStringList seen;
    QObject::connect(&bridge, &NoteEditorBridge::keyboardWanted, [&] { seen << "keyboard"; });
    QObject::connect(&bridge, &NoteEditorBridge::runScript, [&](const QString&, int) { seen << "script"; });
    commands.apply("find");
    bridge.setCommands(&commands);
    commands.apply("find");
    bridge.setNoteID("8F0C2A52-6E8B-4C3A-9D7E-1B2C3D4E5F60");
    commands.apply("shout");
    commands.apply("find");
    EXPECT_EQ(seen, (QStringList{"keyboard", "script"}));
}
