// Other clients' window properties as the X server hands them over.
#include "platform/linux/x11windowmanager.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    // Five properties, each: type byte, format byte, length byte, bytes.
    ewmh::Property parts[5];
    std::size_t at = 0;
    for (ewmh::Property& p : parts) {
        if (at + 3 > size)
            break;
        p.type = data[at] % 8; // small numbers, so the atoms below match
        p.format = data[at + 1];
        const std::size_t length = std::min<std::size_t>(data[at + 2], size - at - 3);
        p.bytes = QByteArray(reinterpret_cast<const char*>(data + at + 3), qsizetype(length));
        at += 3 + length;
    }
    ewmh::Atoms atoms;
    atoms.cardinal = 6;
    atoms.atom = 4;
    atoms.typeNormal = 1;
    atoms.typeDialog = 2;
    atoms.stateFullscreen = 3;
    atoms.stateHidden = 5;
    atoms.stateMaxVert = 7;
    atoms.stateMaxHorz = 1;
    atoms.actionMove = 2;
    atoms.actionResize = 3;
    const ewmh::WindowFacts f = ewmh::decode({parts[0], parts[1], parts[2], parts[3], parts[4]}, atoms);
    if (f.left > 4096 || f.right > 4096 || f.top > 4096 || f.bottom > 4096)
        std::abort();
    if (ewmh::items32(parts[3], 2).size() > 2)
        std::abort();
    return 0;
}
