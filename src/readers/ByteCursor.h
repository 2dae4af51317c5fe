#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orivane {

// A 4-byte float as the shortest decimal that reads back to it: the value the instrument was
// given (0.1, not 0.10000000149011612). For header values, not for counts.
double FloatDecimal(float v);

// Little-endian fields of a binary file read at offsets that are checked against its length: a
// field beyond the end reads as 0 and marks the cursor short, so a file cut short is found
// without reading past its bytes.
class ByteCursor {
  public:
    explicit ByteCursor(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Size() const { return bytes_.size(); }
    bool Has(std::size_t offset, std::size_t length) const {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }
    bool Short() const { return short_; }

    std::uint32_t U16(std::size_t offset);
    std::uint32_t U32(std::size_t offset);
    float F32(std::size_t offset);
    double F32Decimal(std::size_t offset) { return FloatDecimal(F32(offset)); }
    double F64(std::size_t offset);
    // A fixed-width text field up to its first NUL.
    std::string Text(std::size_t offset, std::size_t width);

  private:
    bool Take(std::size_t offset, std::size_t length, unsigned char* out);
    std::string_view bytes_;
    bool short_ = false;
};

}  // namespace orivane
