// The shortcuts tool's list output and its exit reports.
#include "features/apps/shortcuts/appleshortcut.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    (void)AppleShortcutCommand::parseList(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
    ChildOutcome outcome;
    outcome.output = bytes;
    outcome.error = bytes;
    (void)AppleShortcutCommand::interpret(outcome);
    outcome.status = 1;
    if (const auto r = AppleShortcutCommand::interpret(outcome); r.error)
        (void)r.error->description();
    return 0;
}
