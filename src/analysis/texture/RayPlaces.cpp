/*
 * Turns each ray's angle off the central ray into an incidence, its sine, a defocus and a position
 * on the measured peak, held as a whole index and a fraction. PlaceRays picks the vector or the
 * scalar form by what the processor offers. The two are twins: a change to the arithmetic of one
 * must be made in the other, or results would differ between machines.
 */
#include "analysis/texture/RayPlaces.h"

#include <immintrin.h>

#include <cmath>

#include "numerics/VectorSine.h"

// SLEEF's header declares its AVX-512 functions only where the whole program is built for
// AVX-512; here only one function is, run after the processor was asked.
extern "C" __attribute__((target("avx512f"))) __m512d Sleef_sind8_u10avx512f(__m512d);

namespace orivane {
namespace {

// One ray at a time.
void PlaceRaysScalar(const RayBeam& b, const RayArray& gammas, int count, RayPlaces& out) {
    RayArray sinHalf{};
    for (int k = 0; k < count; ++k) out.incidence[k] = b.alpha - gammas[k];
    SinEach(out.incidence.data(), out.S.data(), count);
    SinEach(gammas.data(), sinHalf.data(), count);
    for (int k = 0; k < count; ++k) {
        // The grouping sets the rounding, and the vector form follows it operation by operation.
        // Where S is 0 the division gives an infinity or NaN, which stays in delta.
        out.delta[k] = 2 * (sinHalf[k] * b.sinTheta / out.S[k] - b.sinOmega) * sinHalf[k] *
                       b.cosTheta / out.S[k];
    }
    if (b.displaced) {
        RayArray shifted{};
        // The displacement term is evaluated at the defocus found so far, before the term itself
        // is added.
        for (int k = 0; k < count; ++k) shifted[k] = b.twoTheta + out.delta[k];
        SinEach(shifted.data(), shifted.data(), count);
        for (int k = 0; k < count; ++k) out.delta[k] += b.shift * shifted[k] / out.S[k];
    }
    for (int k = 0; k < count; ++k) {
        // A delta that is not finite counts as 0 steps, which puts the ray at centre with u = 0,
        // while out.delta keeps the value it had.
        const double d = (std::isfinite(out.delta[k]) ? out.delta[k] : 0.0) / b.peakStep;
        // Rounding down, not towards zero, keeps u from going negative: d = -0.25 gives place
        // centre - 1 and u = 0.75.
        const double c = std::floor(d);
        out.place[k] = b.centre + c;
        out.u[k] = d - c;
    }
}

// Eight rays at a time, each step as the scalar form takes it.
__attribute__((target("avx512f"))) void PlaceRaysAvx512(const RayBeam& b, const RayArray& gammas,
                                                        int count, RayPlaces& out) {
    const __m512d alpha = _mm512_set1_pd(b.alpha);
    const __m512d two = _mm512_set1_pd(2.0);
    const __m512d zero = _mm512_setzero_pd();
    const __m512d sinTheta = _mm512_set1_pd(b.sinTheta);
    const __m512d cosTheta = _mm512_set1_pd(b.cosTheta);
    const __m512d sinOmega = _mm512_set1_pd(b.sinOmega);
    const __m512d twoTheta = _mm512_set1_pd(b.twoTheta);
    const __m512d shift = _mm512_set1_pd(b.shift);
    const __m512d peakStep = _mm512_set1_pd(b.peakStep);
    const __m512d centre = _mm512_set1_pd(b.centre);
    // A count of 41 takes six passes and writes 48 lanes, so the arrays need the full RayLanes,
    // and entries past count are written too.
    for (int k = 0; k < count; k += 8) {
        const __m512d g = _mm512_loadu_pd(gammas.data() + k);
        const __m512d incidence = _mm512_sub_pd(alpha, g);
        const __m512d S = Sleef_sind8_u10avx512f(incidence);
        const __m512d sinHalf = Sleef_sind8_u10avx512f(g);
        __m512d delta = _mm512_div_pd(_mm512_mul_pd(sinHalf, sinTheta), S);
        delta = _mm512_mul_pd(two, _mm512_sub_pd(delta, sinOmega));
        delta = _mm512_mul_pd(_mm512_mul_pd(delta, sinHalf), cosTheta);
        delta = _mm512_div_pd(delta, S);
        if (b.displaced) {
            const __m512d shifted = Sleef_sind8_u10avx512f(_mm512_add_pd(twoTheta, delta));
            delta = _mm512_add_pd(delta, _mm512_div_pd(_mm512_mul_pd(shift, shifted), S));
        }
        // A finite delta less itself is 0; infinities and NaN give NaN.
        const __mmask8 finite = _mm512_cmp_pd_mask(_mm512_sub_pd(delta, delta), zero, _CMP_EQ_OQ);
        const __m512d d = _mm512_div_pd(_mm512_maskz_mov_pd(finite, delta), peakStep);
        // (The masked form: GCC 12 warns of the plain one's unset source.)
        const __m512d c =
            _mm512_mask_roundscale_pd(zero, 0xFF, d, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
        _mm512_storeu_pd(out.incidence.data() + k, incidence);
        _mm512_storeu_pd(out.S.data() + k, S);
        _mm512_storeu_pd(out.delta.data() + k, delta);
        _mm512_storeu_pd(out.place.data() + k, _mm512_add_pd(centre, c));
        _mm512_storeu_pd(out.u.data() + k, _mm512_sub_pd(d, c));
    }
}

bool HasAvx512() {
    // The processor is asked once and the answer kept for later calls.
    static const bool has = __builtin_cpu_supports("avx512f");
    return has;
}

}  // namespace

void PlaceRays(const RayBeam& beam, const RayArray& gammas, int count, RayPlaces& out) {
    if (HasAvx512()) {
        PlaceRaysAvx512(beam, gammas, count, out);
    } else {
        PlaceRaysScalar(beam, gammas, count, out);
    }
}

}  // namespace orivane
