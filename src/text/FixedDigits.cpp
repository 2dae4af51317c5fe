#include "text/FixedDigits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace orivane {
namespace {

// GCC's 128-bit integer holds the exact product of a 53-bit significand and a power of five.
__extension__ typedef unsigned __int128 u128;

constexpr std::array<std::uint64_t, 20> Pow10 = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

constexpr std::array<std::uint64_t, 28> Pow5 = [] {
    std::array<std::uint64_t, 28> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
    return p;
}();

// The decimal exponents the quick route takes: 10^-13 <= magnitude < 10^15.
constexpr int LowestExponent = -13;
constexpr int HighestExponent = 14;

// round(m * 2^e * 10^k) with ties to even, exactly; k from 0 to 27.
std::uint64_t ScaledRound(std::uint64_t m, int e, int k) {
    const u128 product = static_cast<u128>(m) * Pow5[static_cast<std::size_t>(k)];
    const int shift = -(e + k);
    if (shift <= 0) return static_cast<std::uint64_t>(product << -shift);
    if (shift >= 127) return 0;
    const u128 kept = product >> shift;
    const u128 rest = product - (kept << shift);
    const u128 half = static_cast<u128>(1) << (shift - 1);
    const bool up = rest > half || (rest == half && (kept & 1) != 0);
    return static_cast<std::uint64_t>(kept + (up ? 1 : 0));
}

// 2 * 10^-k: twice the most by which rounding to k + 1 significant digits moves a value, relative
// to it.
constexpr std::array<double, 17> Slack = {2e0,   2e-1,  2e-2,  2e-3,  2e-4,  2e-5,
                                          2e-6,  2e-7,  2e-8,  2e-9,  2e-10, 2e-11,
                                          2e-12, 2e-13, 2e-14, 2e-15, 2e-16};
constexpr std::array<double, 10> ScaleOf = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Most values lie clearly off a half of the last place: then rounding first to the significant
// digits cannot carry them across it, and the magnitude times 10^places in double precision
// (within half an ulp of the exact product) rounds to the same whole number. Returns false for
// a value too close to a half to tell, or too large, for the exact route to decide.
bool ScaledClearOfHalf(double magnitude, int D, long places, std::uint64_t& Q) {
    const double x = magnitude * ScaleOf[static_cast<std::size_t>(places)];
    if (!(x < 9e15)) return false;
    const double whole = std::floor(x);
    const double f = x - whole;  // exact: below 2^53 a double's fraction is representable
    if (!(std::fabs(f - 0.5) > Slack[static_cast<std::size_t>(D - 1)] * x)) return false;
    Q = static_cast<std::uint64_t>(whole) + (f > 0.5 ? 1 : 0);
    return true;
}

void AppendDigits(std::uint64_t v, std::string& out) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    (void)ec;
    out.append(buffer, end);
}

// The value rounded to D significant digits, as M * 10^(E - D + 1) with 10^(D-1) <= M < 10^D;
// false when it lies outside the exponents the tables reach.
bool RoundedDigits(double magnitude, int D, std::uint64_t& M, int& E) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = biased - 1075;

    // The decimal exponent from the binary one, put right by the size of the rounded digits.
    E = static_cast<int>(((biased - 1023) * 1233) >> 12);
    for (int attempt = 0;; ++attempt) {
        if (attempt > 3 || E < LowestExponent - 1 || E > HighestExponent + 1) return false;
        const int k = D - 1 - E;
        if (k < 0 || k >= static_cast<int>(Pow5.size())) return false;
        M = ScaledRound(m, e, k);
        if (M < Pow10[static_cast<std::size_t>(D - 1)]) {
            --E;
        } else if (M > Pow10[static_cast<std::size_t>(D)]) {
            ++E;
        } else {
            break;
        }
    }
    // Rounding up past the last digit gives one digit more: 9.99...5 -> 10.0...
    if (M == Pow10[static_cast<std::size_t>(D)]) {
        M = Pow10[static_cast<std::size_t>(D - 1)];
        ++E;
    }
    return true;
}

// The value M * 10^(E - D + 1) as Q * 10^-places, rounded half up; false when Q overflows.
bool ToPlaces(std::uint64_t M, int E, int D, long places, std::uint64_t& Q) {
    const long keep = E + 1 + places;
    if (keep < 0) {
        Q = 0;
    } else if (keep < D) {
        const std::uint64_t div = Pow10[static_cast<std::size_t>(D - keep)];
        Q = M / div;
        if (M % div >= div / 2) ++Q;
    } else if (keep <= 19) {
        const u128 scaled = static_cast<u128>(M) * Pow10[static_cast<std::size_t>(keep - D)];
        if (scaled >> 64 != 0) return false;
        Q = static_cast<std::uint64_t>(scaled);
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool FixedScaled(double magnitude, int significantDigits, long places, std::uint64_t& Q) {
    const int D = significantDigits;
    if (D < 1 || D > 17 || places < 0 || places > 9) return false;
    if (magnitude == 0.0) {
        Q = 0;
        return true;
    }
    if (!(magnitude >= 1e-13 && magnitude < 1e15)) return false;
    if (ScaledClearOfHalf(magnitude, D, places, Q)) return true;
    std::uint64_t M = 0;
    int E = 0;
    return RoundedDigits(magnitude, D, M, E) && ToPlaces(M, E, D, places, Q);
}

bool FixedParts(double magnitude, int significantDigits, long places, std::uint64_t& whole,
                std::uint64_t& frac) {
    std::uint64_t Q = 0;
    if (!FixedScaled(magnitude, significantDigits, places, Q)) return false;
    const std::uint64_t unit = Pow10[static_cast<std::size_t>(places)];
    whole = Q / unit;
    frac = Q % unit;
    return true;
}

bool FixedDigits(double magnitude, int significantDigits, long places, std::string& whole,
                 std::string& frac) {
    std::uint64_t wholePart = 0, fracPart = 0;
    if (!FixedParts(magnitude, significantDigits, places, wholePart, fracPart)) return false;
    whole.clear();
    if (wholePart != 0) AppendDigits(wholePart, whole);
    frac.assign(static_cast<std::size_t>(places), '0');
    for (long i = places - 1; i >= 0 && fracPart != 0; --i, fracPart /= 10) {
        frac[static_cast<std::size_t>(i)] = static_cast<char>('0' + fracPart % 10);
    }
    return true;
}

}  // namespace orivane
