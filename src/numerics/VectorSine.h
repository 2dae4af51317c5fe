#pragma once

namespace orivane {

// out[i] = sin(in[i]) for i < count, eight at a time on a processor with AVX-512, four at a time
// on one with AVX2 and FMA (SLEEF's vector sines, within 1 ulp like the library's), one at a
// time through std::sin elsewhere.
// `in` and `out` may be the same array.
void SinEach(const double* in, double* out, int count);

}  // namespace orivane
