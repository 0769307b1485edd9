// The stored microphone restore record.
#include "features/system/audio/microphones.h"
#include "fuzz/fuzzsupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Deep or damaged records read as empty rather than ending the program.
    for (const auto& [uid, controls] : decodeMicrophoneRestore(bytes))
        if (controls.size() > std::size_t(bytes.size()))
            std::abort();
    return 0;
}
