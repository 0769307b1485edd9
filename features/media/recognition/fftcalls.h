#pragma once

// kissfft's functions, taken from tarvio-fft.so the first time a song is
// recognised: no start maps the library.
#include <kissfft/kiss_fft.h>

namespace tarvio {

struct FftCalls {
    decltype(&::kiss_fft_alloc) alloc;
    decltype(&::kiss_fft) transform;
    decltype(&::kiss_fft_free) free;
};

} // namespace tarvio
