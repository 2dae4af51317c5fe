// The leading-number grammar that every entry box and header keyword is read by.
#include <cmath>
#include <cstring>

#include "FuzzCheck.h"
#include "text/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    using namespace orivane;
    const std::string_view text = fuzz::AsText(data, size);
    const std::optional<double> read = ReadLeadingNumber(text);
    const double leading = LeadingNumber(text);
    const double expected = read.value_or(0.0);
    // Comparing the bytes tells minus zero from plus zero, which == takes as equal.
    fuzz::Check(std::memcmp(&leading, &expected, sizeof leading) == 0,
                "LeadingNumber is ReadLeadingNumber with 0 for no number");
    fuzz::Check(std::isfinite(leading), "a leading number is finite");
    const std::optional<double> reference = ReadLeadingNumberDigitByDigit(text);
    // Either both find a number or neither does; the presence test comes first, so the values are
    // dereferenced only when both exist.
    fuzz::Check(read.has_value() == reference.has_value() &&
                    (!read || std::memcmp(&*read, &*reference, sizeof(double)) == 0),
                "the quick route reads as the digit-by-digit grammar");
    // The results are dropped: these calls only put whatever double the grammar gives, beyond the
    // integer ranges too, through the rounding.
    RoundToInt32(leading);
    RoundToInt16(leading);
    return 0;
}
