#pragma once

#include <functional>

namespace tarvio {

// Runs blocking `work` off the main thread; the step it returns runs on the
// main thread afterwards. Tests run both at a moment of their choosing.
using OffMain = std::function<void(std::function<std::function<void()>()> work)>;

// The thread pool, with the result posted back to the application's thread.
OffMain threadPoolOffMain();

} // namespace tarvio
