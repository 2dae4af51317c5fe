#include "numerics/VectorSine.h"

#include <immintrin.h>

#include <cmath>

// SLEEF's header declares its AVX2 functions only where the whole program is built for AVX; here
// only one function is, and it runs only after the processor was asked, so the one function
// used is declared as the library exports it (with its target, which clang needs to pass AVX
// values to it).
extern "C" __attribute__((target("avx2,fma"))) __m256d Sleef_sind4_u10avx2(__m256d);
extern "C" __attribute__((target("avx512f"))) __m512d Sleef_sind8_u10avx512f(__m512d);

namespace orivane {
namespace {

__attribute__((target("avx2,fma"))) void SinEachAvx2(const double* in, double* out, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        _mm256_storeu_pd(out + i, Sleef_sind4_u10avx2(_mm256_loadu_pd(in + i)));
    }
    if (i < count) {
        alignas(32) double rest[4] = {0, 0, 0, 0};
        for (int k = i; k < count; ++k) rest[k - i] = in[k];
        _mm256_store_pd(rest, Sleef_sind4_u10avx2(_mm256_load_pd(rest)));
        for (int k = i; k < count; ++k) out[k] = rest[k - i];
    }
}

// Eight at a time; the last few through a mask, so that no lane reads or writes past the ends.
__attribute__((target("avx512f"))) void SinEachAvx512(const double* in, double* out, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        _mm512_storeu_pd(out + i, Sleef_sind8_u10avx512f(_mm512_loadu_pd(in + i)));
    }
    if (i < count) {
        const auto mask = static_cast<__mmask8>((1U << (count - i)) - 1);
        const __m512d rest = _mm512_maskz_loadu_pd(mask, in + i);
        _mm512_mask_storeu_pd(out + i, mask, Sleef_sind8_u10avx512f(rest));
    }
}

bool HasAvx512() {
    static const bool has = __builtin_cpu_supports("avx512f");
    return has;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return has;
}

}  // namespace

void SinEach(const double* in, double* out, int count) {
    if (HasAvx512()) {
        SinEachAvx512(in, out, count);
        return;
    }
    if (HasAvx2()) {
        SinEachAvx2(in, out, count);
        return;
    }
    for (int i = 0; i < count; ++i) out[i] = std::sin(in[i]);
}

}  // namespace orivane
