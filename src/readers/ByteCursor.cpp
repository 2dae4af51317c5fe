/*
 * Turns fixed offsets of a byte view into numbers and text. The numeric readers go through Take,
 * which checks the range, copies the bytes and puts them in the host's order; Text makes the same
 * range check itself. A failed read raises short_, which no later read lowers, so a caller can
 * read many fields and ask Short() once.
 */
#include "readers/ByteCursor.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace orivane {

bool ByteCursor::Take(std::size_t offset, std::size_t length, unsigned char* out) {
    if (!Has(offset, length)) {
        short_ = true;
        std::memset(out, 0, length);
        return false;
    }
    std::memcpy(out, bytes_.data() + offset, length);
    // The file's bytes are little-endian, so a big-endian host reverses them: for 4 bytes, 0 swaps
    // with 3 and 1 with 2.
    if constexpr (std::endian::native == std::endian::big) {
        for (std::size_t i = 0; i < length / 2; ++i) std::swap(out[i], out[length - 1 - i]);
    }
    return true;
}

std::uint32_t ByteCursor::U16(std::size_t offset) {
    std::uint16_t v = 0;
    Take(offset, 2, reinterpret_cast<unsigned char*>(&v));
    return v;
}

std::uint32_t ByteCursor::U32(std::size_t offset) {
    std::uint32_t v = 0;
    Take(offset, 4, reinterpret_cast<unsigned char*>(&v));
    return v;
}

float ByteCursor::F32(std::size_t offset) {
    float v = 0;
    Take(offset, 4, reinterpret_cast<unsigned char*>(&v));
    return v;
}

double FloatDecimal(float v) {
    // Infinities and NaN have no decimal digits to go through, so they pass as they are.
    if (!std::isfinite(v)) return v;
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, v);
    double d = v;
    std::from_chars(buffer, written.ptr, d);
    return d;
}

double ByteCursor::F64(std::size_t offset) {
    double v = 0;
    Take(offset, 8, reinterpret_cast<unsigned char*>(&v));
    return v;
}

std::string ByteCursor::Text(std::size_t offset, std::size_t width) {
    if (!Has(offset, width)) {
        short_ = true;
        return "";
    }
    std::string_view field = bytes_.substr(offset, width);
    const std::size_t nul = field.find('\0');
    if (nul != std::string_view::npos) field = field.substr(0, nul);
    return std::string(field);
}

}  // namespace orivane
