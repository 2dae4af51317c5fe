#include "text/FixedDigits.h"

#include <array>
#include <bit>
#include <charconv>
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

void AppendDigits(std::uint64_t v, std::string& out) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    (void)ec;
    out.append(buffer, end);
}

}  // namespace

bool FixedDigits(double magnitude, int significantDigits, long places, std::string& whole,
                 std::string& frac) {
    const int D = significantDigits;
    if (D < 1 || D > 17 || places < 0 || places > 9) return false;
    if (magnitude == 0.0) {
        whole.clear();
        frac.assign(static_cast<std::size_t>(places), '0');
        return true;
    }
    if (!(magnitude >= 1e-13 && magnitude < 1e15)) return false;

    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = biased - 1075;

    // The decimal exponent from the binary one, put right by the size of the rounded digits.
    int E = static_cast<int>(((biased - 1023) * 1233) >> 12);
    std::uint64_t M = 0;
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

    // The value is M * 10^(E - D + 1); it is wanted as Q * 10^-places.
    const long keep = E + 1 + places;
    std::uint64_t Q = 0;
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

    const std::uint64_t unit = Pow10[static_cast<std::size_t>(places)];
    const std::uint64_t wholePart = Q / unit;
    const std::uint64_t fracPart = Q % unit;
    whole.clear();
    if (wholePart != 0) AppendDigits(wholePart, whole);
    frac.assign(static_cast<std::size_t>(places), '0');
    for (long i = places - 1, v = static_cast<long>(fracPart); i >= 0 && v != 0; --i, v /= 10) {
        frac[static_cast<std::size_t>(i)] = static_cast<char>('0' + v % 10);
    }
    return true;
}

}  // namespace orivane
