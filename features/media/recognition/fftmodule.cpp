// The audio signature's Fourier transform (tarvio-fft.so): kissfft, opened
// when a song is first recognised.
#include "features/media/recognition/fftcalls.h"

extern "C" __attribute__((visibility("default"))) const tarvio::FftCalls* tarvio_fft_calls()
{
    static const tarvio::FftCalls calls{&::kiss_fft_alloc, &::kiss_fft, &::kiss_fft_free};
    return &calls;
}
