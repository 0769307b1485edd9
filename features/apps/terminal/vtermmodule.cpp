// The terminal emulation's module (tarvio-vterm.so): libvterm, opened with
// the first terminal.
#include "features/apps/terminal/vtermcalls.h"

extern "C" __attribute__((visibility("default"))) const tarvio::VTermCalls* tarvio_vterm_calls()
{
#define TARVIO_VTERM_ADDRESS(name) &::name,
    static const tarvio::VTermCalls calls{TARVIO_VTERM_CALLS(TARVIO_VTERM_ADDRESS)};
#undef TARVIO_VTERM_ADDRESS
    return &calls;
}
