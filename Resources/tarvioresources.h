#pragma once

namespace tarvio {

// Registers the compiled-in data (":/tarvio/..."). Linking the library is
// normally enough; call this where a linker might drop the registration.
void initResources();

} // namespace tarvio
