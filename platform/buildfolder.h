#pragma once

namespace tarvio {

// The build folder this code was compiled in, where the build's own tests
// and benches find the on-demand modules. Defined in a file of its own, so
// the files that ask compile the same in every clone.
const char* buildFolder();

} // namespace tarvio
