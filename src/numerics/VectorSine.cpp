#include "numerics/VectorSine.h"

#include <immintrin.h>

#include <cmath>

// SLEEF's header declares its AVX2 functions only where the whole program is built for AVX; here
// only one function is, and it runs only after the processor was asked, so the one function
// used is declared as the library exports it (with its target, which clang needs to pass AVX
// values to it).
extern "C" __attribute__((target("avx2,fma"))) __m256d Sleef_sind4_u10avx2(__m256d);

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

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return has;
}

}  // namespace

void SinEach(const double* in, double* out, int count) {
    if (HasAvx2()) {
        SinEachAvx2(in, out, count);
        return;
    }
    for (int i = 0; i < count; ++i) out[i] = std::sin(in[i]);
}

}  // namespace orivane
